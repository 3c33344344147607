#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes this checkout's Windows edition as a release makes it: Qt for
# Windows (tools/windows/windows-qt.sh, from its cache), both programs
# cross-built in build-windows-release/ without their tests, and the
# installer and the ZIP made from them under umask 022, every time in them
# the source commit's. The same commit gives the same bytes whoever builds
# it, wherever, whenever, under whichever umask, locale or time zone.
# Writes latin-study-aids-VERSION-setup.exe, …-windows-x64.zip and the
# edition's software bill of materials, …-windows-x64.spdx, to OUT_DIR.
# tools/windows/windows-build.sh builds and tests the same edition.
# Usage: tools/release/make-windows.sh OUT_DIR
set -euo pipefail
(($# == 1)) || { echo "usage: tools/release/make-windows.sh OUT_DIR" >&2; exit 2; }
out=$(realpath -m "$1")
cd "$(dirname "$0")/../.."
source tools/packages.sh
needs cmake ninja makensis python3
umask 022
build=$PWD/build-windows-release
qt=$(tools/windows/windows-qt.sh)
cmake -S . -B "$build/host" -G Ninja -DBUILD_TESTING=OFF -DLATIN_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build/host" --parallel "$(nproc)" --target icon-pixels >/dev/null
cmake -S . -B "$build/windows" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/MinGW-w64.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DBUILD_TESTING=OFF \
  -DLATIN_BUILD_BENCHMARKS=OFF -DLATIN_WINDOWS_QT="$qt" -DLATIN_HOST_ICON_PIXELS="$build/host/common/icon-pixels" \
  >/dev/null
cmake --build "$build/windows" --parallel "$(nproc)" >/dev/null
cmake --build "$build/windows" --target windows_packages >/dev/null
mkdir -p "$out"
cp "$build"/windows/latin-study-aids-*-setup.exe "$build"/windows/latin-study-aids-*-windows-x64.zip \
  "$build"/windows/latin-study-aids-*-windows-x64.spdx "$out"/
ls "$out"/latin-study-aids-*-setup.exe "$out"/latin-study-aids-*-windows-x64.zip "$out"/latin-study-aids-*-windows-x64.spdx
