#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of each program from process start to its main window's first
# paint, beside a minimal Qt window (floor) and the same window showing one
# line of text (floor_text, which pays the font set-up that any window with
# text pays; the reference to beat). Runs on a private Xvfb display inside
# its own D-Bus session (as on a desktop: no dbus-launch per start).
#   time:          wall time and peak RSS, medians over RUNS rounds (40),
#                  each round running every probe once, in turn;
#   instructions:  callgrind's instruction count of each whole probe run;
#   presses:       callgrind's count from a press in the started main window
#                  (Conjugate for amo, OK for puella) to the first paint of
#                  the window it shows, the first time and for the next word,
#                  beside a prebuilt hidden window with six (ten) labels that
#                  is given new texts and shown.
# Prints each program's ratio to its floor.
# Usage: tools/bench/startup-bench.sh [BUILD_DIR] [time|instructions|both|presses]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../packages.sh"
source "$here/../desktops/session-lib.sh"
needs dbus-run-session Xvfb xwininfo python3 valgrind
in_private_session "$0" "$@"
build=$(cd "${1:-build}" && pwd)/bench
mode=${2:-both}
runs=${RUNS:-40}
start_xvfb
out=$(mktemp -d)
trap 'kill $XVFB_PID 2>/dev/null; rm -rf "$out"' EXIT
probes=(floor floor_text tenselle casora)

if [[ $mode == time || $mode == both ]]; then
  python3 - "$build" "$runs" "${probes[@]}" <<'PY'
import statistics, subprocess, sys, time
build, runs, names = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
wall = {n: [] for n in names}
rss = {n: [] for n in names}
for round in range(runs + 3):
    for n in names:
        start = time.perf_counter()
        out = subprocess.run([f"{build}/startup_{n}"], capture_output=True, text=True, check=True)
        if round >= 3:  # the first rounds warm the caches
            wall[n].append(time.perf_counter() - start)
            rss[n].append(int(out.stdout.split()[-1]))
text_wall = statistics.median(wall["floor_text"])
text_rss = statistics.median(rss["floor_text"])
for n in names:
    w, r = statistics.median(wall[n]), statistics.median(rss[n])
    print(f"{n:10} {w * 1000:6.1f} ms  {w / text_wall:5.3f}x floor_text   "
          f"peak RSS {r / 1024:5.1f} MiB  {r / text_rss:5.3f}x floor_text")
PY
fi

if [[ $mode == instructions || $mode == both ]]; then
  declare -A count
  for n in "${probes[@]}"; do
    valgrind --tool=callgrind --callgrind-out-file="$out/$n.cg" "$build/startup_$n" \
      >/dev/null 2>"$out/$n.log"
    count[$n]=$(sed -n 's/.*Collected : *//p' "$out/$n.log")
  done
  for n in "${probes[@]}"; do
    awk -v n="$n" -v c="${count[$n]}" -v t="${count[floor_text]}" 'BEGIN {
      printf "%-10s %8.1f M instructions  %5.3fx floor_text\n", n, c / 1e6, c / t }'
  done
fi

if [[ $mode == presses ]]; then
  press() {  # PROBE ARG: instructions from the press to the next window's first paint
    valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/press.cg" \
      "$build/$1" "$2" >/dev/null 2>"$out/press.log"
    sed -n 's/.*Collected : *//p' "$out/press.log"
  }
  for pair in tenselle:6 casora:10; do
    program=${pair%%:*} labels=${pair##*:}
    floor=$(press press_floor "$labels")
    first=$(press "press_$program" first)
    again=$(press "press_$program" again)
    awk -v p="$program" -v l="$labels" -v f="$floor" -v a="$first" -v b="$again" 'BEGIN {
      printf "%-9s floor (%2d labels) %6.2f M   first press %6.2f M (%4.1fx)   next press %6.2f M (%4.1fx)\n",
        p, l, f / 1e6, a / 1e6, a / f, b / 1e6, b / f }'
  done
fi
