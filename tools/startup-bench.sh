#!/usr/bin/env bash
# Start-up of each program from process start to its main window's first
# paint, beside a minimal Qt window (floor) and the same window showing one
# line of text (floor_text, which pays the font set-up that any window with
# text pays; the reference to beat). Runs on a private Xvfb display inside
# its own D-Bus session (as on a desktop: no dbus-launch per start).
#   time:          wall time and peak RSS, medians over RUNS rounds (40),
#                  each round running every probe once, in turn;
#   instructions:  callgrind's instruction count of each whole probe run.
# Prints each program's ratio to floor_text.
# Usage: tools/startup-bench.sh [BUILD_DIR] [time|instructions|both]
set -euo pipefail
if [[ -z ${BENCH_IN_SESSION:-} ]]; then
  BENCH_IN_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
build=$(cd "${1:-build}" && pwd)/bench
mode=${2:-both}
runs=${RUNS:-40}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb-lib.sh"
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
    print(f"{n:10} {w * 1000:6.1f} ms  {w / text_wall:4.2f}x floor_text   "
          f"peak RSS {r / 1024:5.1f} MiB  {r / text_rss:4.2f}x floor_text")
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
      printf "%-10s %8.1f M instructions  %4.2fx floor_text\n", n, c / 1e6, c / t }'
  done
fi
