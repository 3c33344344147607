#!/usr/bin/env bash
# Times each program from process start to its main window's first paint
# beside a minimal Qt window (the floor) and the same window showing one
# line of text (floor_text, which pays the font set-up any text costs), on a
# private Xvfb display, and prints the wall-time and peak-RSS ratios. Usage: tools/startup-bench.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}/bench
runs=${RUNS:-40}
out=$(mktemp -d)
source "$(dirname "$0")/xvfb-lib.sh"
start_xvfb
trap 'kill $XVFB_PID 2>/dev/null; rm -rf "$out"' EXIT

hyperfine --style basic --warmup 5 --runs "$runs" --export-json "$out/times.json" \
  -n floor "$build/startup_floor" -n floor_text "$build/startup_floor_text" \
  -n tenselle "$build/startup_tenselle" \
  -n casora "$build/startup_casora" >/dev/null

rss() {  # PROBE: median peak RSS in KiB over 9 runs
  for _ in $(seq 9); do "$build/startup_$1"; done | sort -n | sed -n 5p
}
floor_rss=$(rss floor)
python3 - "$out/times.json" "$floor_rss" "$(rss floor_text)" "$(rss tenselle)" "$(rss casora)" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
names = ["floor", "floor_text", "tenselle", "casora"]
rss = dict(zip(names, map(int, sys.argv[2:6])))
floor = results["floor"]["median"]
text = results["floor_text"]["median"]
for name in names:
    t = results[name]["median"]
    print(f"{name:10} start to first paint {t * 1000:7.1f} ms (median)  {t / floor:4.2f}x floor  {t / text:4.2f}x floor_text  "
          f"peak RSS {rss[name] / 1024:6.1f} MiB  {rss[name] / rss['floor']:4.2f}x floor")
PY
