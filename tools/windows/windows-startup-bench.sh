#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the Windows build's programs under Wine, from the start of
# the Windows process to its main window's first paint, beside the same
# one-label Qt window that tools/bench/startup-bench.sh measures on Linux
# (floor_text), built and started the same way: each probe started
# through tools/windows/wine-run.sh with Qt's windows platform on a private Xvfb
# display, RUNS rounds (20), each round starting every probe once, in turn,
# after three rounds that warm the caches. Prints each probe's median wall
# time and peak working set, and its ratio to floor_text's.
# Usage: tools/windows/windows-startup-bench.sh WINDOWS_BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../packages.sh"
source "$here/../desktops/session-lib.sh"
source "$here/wine-prefix.sh"
needs dbus-run-session Xvfb xwininfo python3 wine
# The Wine prefix that ctest uses, not one of the private session's own,
# which would be made anew for every run.
use_wine_prefix
in_private_session "$0" "$@"
build=$(cd "${1:?usage: tools/windows/windows-startup-bench.sh WINDOWS_BUILD_DIR}" && pwd)
qt=$(sed -n 's/^LATIN_WINDOWS_QT:[A-Z]*=//p' "$build/CMakeCache.txt")
start_xvfb
trap 'kill $XVFB_PID 2>/dev/null' EXIT
LATIN_WINE_DLLS=$qt/bin python3 - "$here/wine-run.sh" "$build/bench" "${RUNS:-20}" <<'PY'
import statistics, subprocess, sys, time
run, build, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
names = ["floor_text", "tenselle", "casora"]
wall = {n: [] for n in names}
peak = {n: [] for n in names}
for round in range(runs + 3):
    for n in names:
        start = time.perf_counter()
        out = subprocess.run([run, f"{build}/startup_{n}.exe"], capture_output=True, text=True, check=True)
        if round >= 3:
            wall[n].append(time.perf_counter() - start)
            peak[n].append(int(out.stdout.split()[-1]))
base_wall, base_peak = statistics.median(wall["floor_text"]), statistics.median(peak["floor_text"])
for n in names:
    w, p = statistics.median(wall[n]), statistics.median(peak[n])
    print(f"{n:10} {w * 1000:6.1f} ms  {w / base_wall:5.3f}x floor_text   "
          f"peak working set {p / 1024:5.1f} MiB  {p / base_peak:5.3f}x floor_text")
PY
