// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs one engine workload a fixed number of times, for an instruction
// counter: engine_count WORKLOAD LENGTH PASSES, where WORKLOAD is one of
// ConjugateVerb, ConjugateFloor, DeclineNoun, DeclineFloor and LENGTH is short
// or long. Only RunCounted is meant to be counted (callgrind's
// --toggle-collect), so building the inputs is left out.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "bench/EngineWorkloads.h"

namespace {

using bench::WordLength;
using bench::Workload;

[[gnu::noinline]] size_t RunCounted(Workload workload, WordLength length, long passes) {
  size_t produced = 0;
  for (long i = 0; i < passes; ++i) produced += bench::RunPass(workload, length);
  return produced;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s WORKLOAD short|long PASSES\n", argv[0]);
    return 2;
  }
  const Workload all[] = {Workload::Conjugate, Workload::ConjugateFloor, Workload::Decline,
                          Workload::DeclineFloor};
  const Workload *workload = nullptr;
  for (const Workload &w : all)
    if (bench::Name(w) == argv[1]) workload = &w;
  const std::string_view lengthName = argv[2];
  if (!workload || (lengthName != "short" && lengthName != "long")) {
    std::fprintf(stderr, "%s: unknown workload or length\n", argv[0]);
    return 2;
  }
  const WordLength length = lengthName == "short" ? WordLength::Short : WordLength::Long;
  bench::RunPass(*workload, length);
  std::printf("%zu\n", RunCounted(*workload, length, std::atol(argv[3])));
}
