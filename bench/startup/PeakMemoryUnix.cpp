// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The peak resident set, as getrusage reports it (in KiB on Linux).
#include "bench/startup/PeakMemory.h"

#include <sys/resource.h>

namespace bench {

long PeakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace bench
