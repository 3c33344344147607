#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web edition on Debian, from Debian's packages only, in
# build-web/: both engines compiled unchanged to WebAssembly with Debian's
# emscripten (cmake/Emscripten.cmake), with warnings as errors, and the
# pages assembled from them (tools/web/assemble.py): build-web/web/
# tenselle.html and casora.html, one self-contained file each, and
# build-web/web/site/, the folder for a web server. Then runs every test
# (ctest): the engines' own tests and fuzz replays under Node.js, engine
# parity against the native engines, and both programs' flows in Chromium,
# Firefox and WebKit, with the test tools from npm (tools/web/package.json
# and its lockfile; no browser is downloaded). Run as root, it first
# installs the Debian packages it needs; run as another user, it names the
# one apt-get line to run when any are missing. With --build-only it builds
# the pages alone, with what they need alone.
# Usage: tools/web/web-build.sh [--build-only]
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/packages.sh
build_only=false
case ${1:-} in
  --build-only) build_only=true ;;
  "") ;;
  *) echo "usage: tools/web/web-build.sh [--build-only]" >&2; exit 2 ;;
esac
testing=()
if $build_only; then
  # What the pages need, which the tests' needs below include.
  ensure_packages "${WEB_BUILD_PACKAGES[@]}"
  testing=(-DBUILD_TESTING=OFF)
else
  ensure_packages "${WEB_PACKAGES[@]}"
  # Node.js from elsewhere than Debian brings its own npm; Debian's comes apart.
  type -P npm >/dev/null || ensure_packages npm
  needs cmake ctest emcc node chromium firefox-esr WebKitWebDriver xvfb-run
  testing=(-DBUILD_TESTING=ON)
fi
# emscripten's optimiser finds Debian's acorn there, whichever Node.js runs it.
export NODE_PATH=/usr/share/nodejs
out=$PWD/build-web
step() { echo "== $1 ($SECONDS s so far)"; }

step "the engines for WebAssembly, and the pages"
cmake -S . -B "$out" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/Emscripten.cmake" -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DLATIN_BUILD_UI=OFF -DLATIN_BUILD_BENCHMARKS=OFF "${testing[@]}" >/dev/null
cmake --build "$out" --parallel "$(nproc)"
for page in "$out"/web/tenselle.html "$out"/web/casora.html; do
  echo "$(basename "$page"): $(stat -c %s "$page") bytes, $(gzip -9c "$page" | wc -c) gzipped"
done
$build_only && exit 0

step "the test tools"
npm ci --prefix tools/web --no-audit --no-fund --loglevel=error
step "the tests"
ctest --test-dir "$out" --output-on-failure --parallel "$(nproc)"
step "done"
