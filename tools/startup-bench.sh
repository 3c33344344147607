#!/usr/bin/env bash
# Times each program from process start to its main window's first paint
# beside a minimal Qt window (the floor), on a private Xvfb display, and
# prints the wall-time and peak-RSS ratios. Usage: tools/startup-bench.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}/bench
runs=${RUNS:-40}
out=$(mktemp -d)
source "$(dirname "$0")/xvfb-lib.sh"
start_xvfb
trap 'kill $XVFB_PID 2>/dev/null; rm -rf "$out"' EXIT

hyperfine --style basic --warmup 5 --runs "$runs" --export-json "$out/times.json" \
  -n floor "$build/startup_floor" -n tenselle "$build/startup_tenselle" \
  -n casora "$build/startup_casora" >/dev/null

rss() {  # PROBE: median peak RSS in KiB over 9 runs
  for _ in $(seq 9); do "$build/startup_$1"; done | sort -n | sed -n 5p
}
floor_rss=$(rss floor)
python3 - "$out/times.json" "$floor_rss" "$(rss tenselle)" "$(rss casora)" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
rss = dict(zip(["floor", "tenselle", "casora"], map(int, sys.argv[2:5])))
floor = results["floor"]["median"]
for name in ["floor", "tenselle", "casora"]:
    t = results[name]["median"]
    print(f"{name:9} start to first paint {t * 1000:7.1f} ms (median)  {t / floor:4.2f}x floor   "
          f"peak RSS {rss[name] / 1024:6.1f} MiB  {rss[name] / rss['floor']:4.2f}x floor")
PY
