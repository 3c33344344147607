#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes this checkout's Debian package for the Debian release it runs on, as
# a release makes it: built as the README builds it (tools/setup.sh run's
# build, in build-release/), packaged by cpack under umask 022 (as
# dpkg-buildpackage packages), every time in it the source commit's. The
# same commit gives the same bytes whoever builds it, wherever, whenever,
# under whichever umask, locale or time zone. Writes the .deb to OUT_DIR.
# Usage: tools/release/make-deb.sh OUT_DIR
set -euo pipefail
(($# == 1)) || { echo "usage: tools/release/make-deb.sh OUT_DIR" >&2; exit 2; }
out=$(realpath -m "$1")
cd "$(dirname "$0")/../.."
source tools/packages.sh
needs cmake cpack
umask 022
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  -DBUILD_TESTING=OFF -DLATIN_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-release --parallel "$(nproc)" >/dev/null
mkdir -p "$out"
cpack --config build-release/CPackConfig.cmake -B build-release/packages >/dev/null
cp build-release/packages/latin-study-aids_*.deb "$out"/
ls "$out"/latin-study-aids_*.deb
