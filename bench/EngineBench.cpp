// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times each engine workload beside its floor and prints engine/floor.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "bench/EngineWorkloads.h"

namespace {

using bench::WordLength;
using bench::Workload;

void RunWorkload(benchmark::State &state, Workload workload, WordLength length) {
  bench::RunPass(workload, length);  // builds the inputs outside the timing
  // The loop variable only counts iterations.
  for (auto _ : state)  // NOLINT(clang-analyzer-deadcode.DeadStores)
    benchmark::DoNotOptimize(bench::RunPass(workload, length));
}

// Remembers each run's CPU time per iteration, by name, for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run> &runs) override {
    for (const Run &run : runs) cpuTime_[run.benchmark_name()] = run.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
  }
  double Time(const std::string &name) const {
    const auto it = cpuTime_.find(name);
    return it == cpuTime_.end() ? 0 : it->second;
  }

 private:
  std::map<std::string, double> cpuTime_;
};

std::string BenchName(Workload w, WordLength l) {
  return std::string(bench::Name(w)) + "/" + std::string(bench::Name(l));
}

}  // namespace

int main(int argc, char **argv) {
  const Workload workloads[] = {Workload::Conjugate, Workload::ConjugateFloor, Workload::Decline,
                                Workload::DeclineFloor};
  for (WordLength l : {WordLength::Short, WordLength::Long})
    for (Workload w : workloads)
      benchmark::RegisterBenchmark(BenchName(w, l).c_str(), RunWorkload, w, l);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (WordLength l : {WordLength::Short, WordLength::Long}) {
    const auto ratio = [&](Workload engine, Workload floor) {
      const double f = reporter.Time(BenchName(floor, l));
      return f > 0 ? reporter.Time(BenchName(engine, l)) / f : 0.0;
    };
    std::printf("%-5s words: ConjugateVerb/floor %.2fx, DeclineNoun/floor %.2fx (CPU time)\n",
                std::string(bench::Name(l)).c_str(),
                ratio(Workload::Conjugate, Workload::ConjugateFloor),
                ratio(Workload::Decline, Workload::DeclineFloor));
  }
  benchmark::Shutdown();
}
