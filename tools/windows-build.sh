#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows edition on Debian, from Debian's packages only, in
# build-windows/: Qt for Windows from Debian's own source
# (tools/windows-qt.sh, kept in a cache outside the tree), the icon tool
# for this machine (build-windows/host), then both programs cross-built
# with MinGW-w64 (cmake/MinGW-w64.cmake) with warnings as errors; runs
# every test under Wine (ctest), and the fit checks again under Windows'
# own style (Qt's windows platform, on Xvfb) at four scales; makes the installer and the portable ZIP
# (build-windows/windows/latin-study-aids-VERSION-setup.exe and
# …-windows-x64.zip); and tries the installer under Wine
# (tools/windows-installer-test.sh). Run as root, it first installs the
# Debian packages it needs; run as another user, it names the one apt-get
# line to run when any are missing. Prints each step's time.
# Usage: tools/windows-build.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
ensure_packages "${WINDOWS_PACKAGES[@]}"
needs cmake ctest ninja makensis
jobs=$(nproc)
out=$PWD/build-windows
step() { echo "== $1 ($SECONDS s so far)"; }

step "Qt for Windows"
qt=$(tools/windows-qt.sh)
step "the icon tool, for this machine"
cmake -S . -B "$out/host" -G Ninja -DBUILD_TESTING=OFF -DLATIN_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$out/host" --parallel "$jobs" --target icon-pixels >/dev/null
step "the programs and their tests, for Windows"
cmake -S . -B "$out/windows" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/MinGW-w64.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  -DLATIN_WINDOWS_QT="$qt" -DLATIN_HOST_ICON_PIXELS="$out/host/common/icon-pixels" \
  -DLATIN_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$out/windows" --parallel "$jobs"
step "the tests, under Wine"
(cd "$out/windows" && ctest --output-on-failure --parallel "$jobs")
step "the fit checks, under Windows' own style at 100% to 200%"
# Qt's windows platform draws with the windowsvista style; its windows are
# real ones on one display, so these run one at a time. (Wine hands on Qt's
# variables under the prefix WINE.)
# The Wine prefix is ctest's own, not one made anew in each private session.
fit='LaysOut|FutPerfect|Elided|AnyText|EveryRoad'
export WINEPREFIX=${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/latin-study-aids/wine-prefix}
for scale in 1 1.25 1.5 2; do
  WINEQT_QPA_PLATFORM=windows WINEQT_SCALE_FACTOR=$scale tools/xvfb-run.sh \
    ctest --test-dir "$out/windows" -R "$fit" --output-on-failure | grep -E "tests passed|tests failed" |
    sed "s/^/at $scale: /"
done
step "the installer and the ZIP"
cmake --build "$out/windows" --target windows_packages | tail -1
ls -l "$out"/windows/latin-study-aids-*
step "the installer, under Wine"
tools/windows-installer-test.sh "$out/windows"
step "done"
