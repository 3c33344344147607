#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows edition on Debian, from Debian's packages only, in
# build-windows/: Qt for Windows from Debian's own source
# (tools/windows/windows-qt.sh, kept in a cache outside the tree), the icon tool
# for this machine (build-windows/host), then both programs cross-built
# with MinGW-w64 (cmake/MinGW-w64.cmake) with warnings as errors; makes
# the Wine prefix whole (tools/windows/wine-prefix.sh); runs every test under Wine
# on a private Xvfb display (ctest), and the fit checks again under
# Windows' own style (Qt's windows platform) at four scales; checks what
# Windows' screen readers are told, as far as Wine answers
# (tools/windows/windows-uia-test.sh); makes the installer and the portable ZIP
# (build-windows/windows/latin-study-aids-VERSION-setup.exe and
# …-windows-x64.zip) and checks that their notices cover every DLL and
# every part of Qt's from others compiled in (tools/windows/notices-test.py);
# and tries the installer under Wine
# (tools/windows/windows-installer-test.sh). Run as root, it first installs the
# Debian packages it needs; run as another user, it names the one apt-get
# line to run when any are missing. Prints each step's time. With
# --build-only it stops once the programs and their tests are built.
# Usage: tools/windows/windows-build.sh [--build-only]
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/packages.sh
source tools/windows/wine-prefix.sh
build_only=false
case ${1:-} in
  --build-only) build_only=true ;;
  "") ;;
  *) echo "usage: tools/windows/windows-build.sh [--build-only]" >&2; exit 2 ;;
esac
ensure_packages "${WINDOWS_PACKAGES[@]}"
needs cmake ctest ninja makensis python3
jobs=$(nproc)
out=$PWD/build-windows
step() { echo "== $1 ($SECONDS s so far)"; }

step "Qt for Windows"
qt=$(tools/windows/windows-qt.sh)
step "the icon tool, for this machine"
cmake -S . -B "$out/host" -G Ninja -DBUILD_TESTING=OFF -DLATIN_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$out/host" --parallel "$jobs" --target icon-pixels >/dev/null
step "the programs and their tests, for Windows"
# A build made against another Qt for Windows is configured anew, so that
# nothing CMake found in that one stays in its cache (the build folder's
# link to Qt, cmake/MinGW-w64.cmake's, keeps one path for both).
fresh=()
if [[ -f $out/windows/CMakeCache.txt ]] &&
  ! grep -qx "LATIN_WINDOWS_QT:[A-Z]*=$qt" "$out/windows/CMakeCache.txt"; then
  fresh=(--fresh)
fi
cmake "${fresh[@]}" -S . -B "$out/windows" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/MinGW-w64.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  -DLATIN_WINDOWS_QT="$qt" -DLATIN_HOST_ICON_PIXELS="$out/host/common/icon-pixels" \
  -DLATIN_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$out/windows" --parallel "$jobs"
step "the Wine prefix"
# Exported, so that every run below shares it, also inside the private
# sessions (which have a home of their own).
use_wine_prefix
if $build_only; then
  # Configuring started Wine's server, which would otherwise serve the next
  # Wine program, whoever starts it, with this run's scheduling (CI builds
  # at SCHED_IDLE and tests at the normal policy).
  wineserver -w
  step "built"
  exit 0
fi
step "the tests, under Wine"
# With a display, as on Windows: without one, Wine's desktop process fails
# to start and every window program runs without a window system. In one
# Wine session started before the tests: no test is the first program of a
# session, whose processes would hold its output open.
tools/desktops/xvfb-run.sh tools/windows/in-wine-session.sh \
  ctest --test-dir "$out/windows" --output-on-failure --parallel "$jobs"
step "the fit checks, under Windows' own style at 100% to 200%"
# Qt's windows platform draws with the windowsvista style. Its windows are
# real ones, so each scale has a display and a Wine prefix of its own (a
# copy of the whole one), and the scales run side by side: the checks wait
# mostly on Wine, not on the processor. (Wine hands on Qt's variables under
# the prefix WINE.) Each scale's whole output is shown when one of its
# checks fails.
fit='LaysOut|FutPerfect|Elided|AnyText|EveryRoad'
scales=(1 1.25 1.5 2)
prefixes=$(mktemp -d "$out/fit-prefixes.XXXXXX")
trap 'rm -rf "$prefixes"' EXIT
wineserver -w
declare -A fitting
for scale in "${scales[@]}"; do
  cp -a "$WINEPREFIX" "$prefixes/$scale"
  WINEPREFIX=$prefixes/$scale WINEQT_QPA_PLATFORM=windows WINEQT_SCALE_FACTOR=$scale \
    tools/desktops/xvfb-run.sh tools/windows/in-wine-session.sh \
    ctest --test-dir "$out/windows" -R "$fit" --output-on-failure \
    >"$out/fit-checks-at-$scale.log" 2>&1 &
  fitting[$scale]=$!
done
failed=0
for scale in "${scales[@]}"; do
  log=$out/fit-checks-at-$scale.log
  status=0
  wait "${fitting[$scale]}" || status=$?
  WINEPREFIX=$prefixes/$scale wineserver -w  # done with the copy before it goes
  if ((status == 0)); then
    echo "at $scale: $(grep -E "tests passed" "$log")"
  else
    cat "$log"
    echo "the fit checks failed at $scale" >&2
    failed=1
  fi
done
((failed == 0)) || exit 1
rm -rf "$prefixes"
step "what UI Automation tells, under Wine"
tools/windows/windows-uia-test.sh "$out/windows" "$qt"
step "the installer and the ZIP"
cmake --build "$out/windows" --target windows_packages | tail -1
python3 tools/windows/notices-test.py "$(ls "$out"/windows/latin-study-aids-*-windows-x64.zip)" \
  "$qt/share/qt-attributions.json"
ls -l "$out"/windows/latin-study-aids-*
step "the installer, under Wine"
tools/windows/windows-installer-test.sh "$out/windows"
step "done"
