// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up probes' one platform-bound figure, in one file for each
// platform (PeakMemoryUnix.cpp, PeakMemoryWindows.cpp), chosen at build
// time. Qt offers no interface for it.
#pragma once

namespace bench {

// The most memory this process has held resident so far, in KiB.
long PeakResidentKiB();

}  // namespace bench
