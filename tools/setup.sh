#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Tenselle and Casora in build/ and then runs the test suite
# (`tools/setup.sh test`) or starts both programs (`tools/setup.sh run`).
# Run as root, it first installs the Debian packages it needs (for `run`
# only those of building and running the programs); run as another user, it
# names the one apt-get line to run when any are missing. `run` ends with
# the programs' status: 0 once both are closed.
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-}
if [[ $what != test && $what != run ]]; then
  echo "usage: tools/setup.sh test|run" >&2
  exit 2
fi

source tools/packages.sh
# `run` builds the programs alone: only the packages they need, no tests, no
# benchmarks.
if [[ $what == test ]]; then
  ensure_packages "${SETUP_PACKAGES[@]}"
  extras=ON
else
  ensure_packages "${RUN_PACKAGES[@]}"
  extras=OFF
fi
needs cmake ctest

jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  -DBUILD_TESTING="$extras" -DLATIN_BUILD_BENCHMARKS="$extras"
cmake --build build --parallel "$jobs"

case $what in
  test)
    cd build && ctest --output-on-failure --parallel "$jobs"
    ;;
  run)
    build/tenselle/ui/tenselle &
    tenselle=$!
    build/casora/ui/casora &
    casora=$!
    status=0
    wait "$tenselle" || status=$?
    wait "$casora" || status=$?
    exit "$status"
    ;;
esac
