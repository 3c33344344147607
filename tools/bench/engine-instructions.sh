#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts the instructions of each engine workload and of its floor with
# callgrind and prints engine/floor. Usage: tools/bench/engine-instructions.sh [BUILD_DIR]
set -euo pipefail
source "$(dirname "$0")/../packages.sh"
needs valgrind callgrind_annotate
build=${1:-build}
count=$build/bench/engine_count
passes_short=${PASSES:-200}
passes_long=${PASSES_LONG:-4}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

instructions() {  # WORKLOAD LENGTH PASSES
  valgrind --tool=callgrind --callgrind-out-file="$out/cg" --collect-atstart=no \
    --toggle-collect='*RunCounted*' "$count" "$1" "$2" "$3" >/dev/null 2>&1
  callgrind_annotate "$out/cg" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}'
}

for length in short long; do
  passes=passes_$length
  passes=${!passes}
  for pair in ConjugateVerb:ConjugateFloor DeclineNoun:DeclineFloor; do
    engine=${pair%%:*} floor=${pair##*:}
    e=$(instructions "$engine" "$length" "$passes")
    f=$(instructions "$floor" "$length" "$passes")
    awk -v n="$engine" -v l="$length" -v e="$e" -v f="$f" -v p="$passes" 'BEGIN {
      printf "%-13s %-5s %12.0f instr/pass  floor %12.0f  ratio %.2fx\n", n, l, e/p, f/p, e/f }'
  done
done
