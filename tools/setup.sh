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
case $what in
  test) ensure_packages "${SETUP_PACKAGES[@]}" ;;
  # The programs alone: only the packages they need, no tests, no benchmarks.
  run) ensure_packages "${RUN_PACKAGES[@]}" ;;
esac
needs cmake ctest

jobs=$(nproc)
case $what in
  test)
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
      -DBUILD_TESTING=ON -DLATIN_BUILD_BENCHMARKS=ON
    cmake --build build --parallel "$jobs"
    cd build && ctest --output-on-failure --parallel "$jobs"
    ;;
  run)
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
      -DBUILD_TESTING=OFF -DLATIN_BUILD_BENCHMARKS=OFF
    cmake --build build --parallel "$jobs"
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
