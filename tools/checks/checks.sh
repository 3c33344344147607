#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The robustness checks, run after tools/setup.sh has built build/:
#   1. the whole test suite, window tests included, built with AddressSanitizer
#      and UndefinedBehaviorSanitizer (no recovery, leak detection on);
#   2. the fuzz targets built with libFuzzer (clang): the seed corpus replayed
#      whole (the 32,767-unit seeds included), then each target fuzzed for
#      FUZZ_SECONDS (default 60) on inputs of up to FUZZ_MAX_LEN bytes
#      (default 256), where it runs fast enough to reach depth; prints each
#      target's executions per second;
#   3. clang-tidy (.clang-tidy) and cppcheck over the project's own code;
#   4. reuse lint: every file states its copyright and licence;
#   5. one scripted session of each real program under valgrind's memcheck;
#   6. what the Orca screen reader says as each program's result window opens.
# Any finding fails the run. Like tools/setup.sh, it installs the Debian
# packages it needs when run as root.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/packages.sh
ensure_packages "${SETUP_PACKAGES[@]}" "${CHECK_PACKAGES[@]}"
needs cmake ctest clang++ clang-tidy cppcheck git reuse python3
jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-60}
fuzz_max_len=${FUZZ_MAX_LEN:-256}
[[ -f build/compile_commands.json ]] || { echo "run tools/setup.sh test first" >&2; exit 1; }
step() { echo "== $1 ($SECONDS s so far)"; }

step "sanitizers"
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DLATIN_BUILD_BENCHMARKS=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  "-DCMAKE_CXX_FLAGS=$sanitize" "-DCMAKE_EXE_LINKER_FLAGS=$sanitize"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tools/checks/lsan.supp:print_suppressions=0
cmake --build build-asan --parallel "$jobs"
(cd build-asan && ctest --output-on-failure --parallel "$jobs")

step "fuzzing"
fuzz="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  -DLATIN_BUILD_UI=OFF -DLATIN_BUILD_BENCHMARKS=OFF -DLATIN_BUILD_FUZZERS=ON \
  "-DCMAKE_CXX_FLAGS=$fuzz" "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined"
cmake --build build-fuzz --parallel "$jobs"
(cd build-fuzz && ctest --output-on-failure --parallel "$jobs")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
summary=()
for target in common/text/fuzz/text_fuzz tenselle/engine/fuzz/conjugate_fuzz \
  casora/engine/fuzz/decline_flow_fuzz; do
  name=$(basename "$target")
  mkdir -p "$work/$name"
  echo "-- $name for ${fuzz_seconds}s, inputs up to $fuzz_max_len bytes"
  status=0
  "build-fuzz/$target" -max_total_time="$fuzz_seconds" -max_len="$fuzz_max_len" -print_final_stats=1 \
    -dict=common/fuzzing/endings.dict -artifact_prefix="$work/$name-" \
    "$work/$name" "$(dirname "$target")/corpus" >"$work/$name.log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name.log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/$name.log")
  summary+=("$(printf '%-20s %12s execs %8s execs/s' "$name" "${runs:-?}" "${rate:-?}")")
  if ((status != 0)); then
    tail -40 "$work/$name.log"
    for crash in "$work/$name"-*; do [[ -e $crash ]] && base64 "$crash"; done
    echo "$name failed (status $status)"
    exit 1
  fi
done
printf '%s\n' "${summary[@]}"

step "clang-tidy"
tidy_status=0
# The project's own files that this build compiles (another platform's
# files, such as *Windows.cpp, need that platform's headers).
/usr/bin/python3 -c '
import json, os, sys
built = {os.path.realpath(e["file"]) for e in json.load(open("build/compile_commands.json"))}
for f in sys.stdin.read().split():
    if os.path.realpath(f) in built:
        print(f)' < <(git ls-files '*.cpp') >"$work/tidy-files"
xargs -P "$jobs" -n 4 clang-tidy -p build --quiet <"$work/tidy-files" >"$work/tidy.log" 2>&1 ||
  tidy_status=$?
echo "$(wc -l <"$work/tidy-files") files checked"

grep -v 'warnings generated' "$work/tidy.log" || true
((tidy_status == 0)) || { echo "clang-tidy found problems"; exit 1; }

step "cppcheck"
# cppcheck 2.17 (Debian 13) reports where it limited its branch analysis as
# an error-level "information"; that says nothing about the code.
cppcheck --project=build/compile_commands.json --enable=warning,performance,portability \
  --library=qt --library=googletest --inline-suppr --error-exitcode=1 -q -j "$jobs" \
  --suppress='*:/usr/*' --suppress=normalCheckLevelMaxBranches -i build/

step "licences"
reuse lint >"$work/reuse.log" 2>&1 || { cat "$work/reuse.log"; echo "reuse lint found files without a licence"; exit 1; }
tail -1 "$work/reuse.log"

step "valgrind"
tools/checks/valgrind-sessions.sh build

step "screen reader"
timeout -k 10 600 tools/speech/orca-test.sh build/tenselle/ui/tenselle tenselle
timeout -k 10 600 tools/speech/orca-test.sh build/casora/ui/casora casora
