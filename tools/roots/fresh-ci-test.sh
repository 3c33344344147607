#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the whole of CI as a fresh machine meets it: builds a minimal
# Debian 12 root (debootstrap --variant=minbase, which has fewer packages
# than any machine CI is given), clones this repository's committed HEAD
# into it and runs `bash .ci/run` there, as root in a chroot, on the cores
# that CPUS names (taskset's list; every core unless given). Nothing of
# this machine's caches reaches the root: no packages, no Qt for Windows, no
# Wine prefix. Prints the run's time and status; its output goes to
# WORK_DIR's ci.log while it runs, and is kept as LOG when given.
# Usage: [CPUS=0,1] [LOG=FILE] tools/roots/fresh-ci-test.sh [WORK_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
((EUID == 0)) || { echo "fresh-ci-test.sh must run as root" >&2; exit 2; }
source tools/packages.sh
source tools/roots/fresh-root-lib.sh
needs debootstrap git
make_root bookworm "${1:-}"
git clone -q . "$ROOT/src"
# A machine that reaches the network through a certificate authority of its
# own names it in NODE_EXTRA_CA_CERTS; a CI machine of its kind has the same,
# so the root gets that file and that name (npm fetches over https).
if [[ -n ${NODE_EXTRA_CA_CERTS:-} && -f $NODE_EXTRA_CA_CERTS ]]; then
  install -D -m 644 "$NODE_EXTRA_CA_CERTS" "$ROOT/etc/ssl/host-ca.crt"
  FRESH_ENV=(NODE_EXTRA_CA_CERTS=/etc/ssl/host-ca.crt)
fi
echo "== .ci/run in the fresh root${CPUS:+ on cores $CPUS} (log: $FRESH_WORK/ci.log)"
start=$SECONDS
status=0
pin=()
[[ -z ${CPUS:-} ]] || pin=(taskset -c "$CPUS")
in_root ${pin[@]+"${pin[@]}"} /bin/bash -c 'cd /src && bash .ci/run' >"$FRESH_WORK/ci.log" 2>&1 </dev/null ||
  status=$?
elapsed=$((SECONDS - start))
[[ -z ${LOG:-} ]] || cp "$FRESH_WORK/ci.log" "$LOG"
((status == 0)) || tail -60 "$FRESH_WORK/ci.log"
echo "$( ((status == 0)) && echo ok || echo FAIL): .ci/run ended with status $status after $((elapsed / 60)) min $((elapsed % 60)) s"
exit "$status"
