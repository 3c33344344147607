#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves the README's test command on a Debian with nothing preinstalled:
# builds a minimal root of RELEASE (bookworm, Debian 12, unless named; or
# trixie, Debian 13) with debootstrap --variant=minbase from this machine's
# own Debian mirror, copies the tracked files of the working tree into it,
# and runs `tools/setup.sh test` there as root, in a chroot with /proc, /sys and /dev bound. The mounts and
# what it made are removed afterwards, however the run ends: it works in a
# directory of its own, made inside WORK_DIR when one is given (or in
# /var/tmp), and removes that directory and nothing else of WORK_DIR. Needs
# root and Debian debootstrap. With CHECKS=1 it runs tools/checks.sh there
# too, after the test command.
# Usage: [CHECKS=1] tools/fresh-root-test.sh [RELEASE [WORK_DIR]]
set -euo pipefail
cd "$(dirname "$0")/.."
((EUID == 0)) || { echo "fresh-root-test.sh must run as root" >&2; exit 2; }
source tools/packages.sh
source tools/fresh-root-lib.sh
needs debootstrap git
make_root "${1:-bookworm}" "${2:-}"

mkdir -p "$ROOT/src"
git ls-files -z | tar --null -T - -cf - | tar -xf - -C "$ROOT/src"

echo "== tools/setup.sh test in the fresh root"
start=$SECONDS
in_root /bin/bash -c 'cd /src && tools/setup.sh test'
echo "   $((SECONDS - start)) s"

if [[ ${CHECKS:-0} == 1 ]]; then
  echo "== tools/checks.sh in the fresh root"
  start=$SECONDS
  # The checks take the project's sources from git's index.
  git -C "$ROOT/src" init -q
  git -C "$ROOT/src" add -A
  in_root /bin/bash -c 'cd /src && tools/checks.sh'
  echo "   $((SECONDS - start)) s"
fi
