#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A desktop that stops answering fails its test fast, with the report: runs
# the desktop test ADAPTER (sway-test.sh or wm-test.sh, beside this script)
# for PROGRAM with the desktop stopped (SIGSTOP) once the result window is
# up, and passes when that run ends with status 1 within LIMIT seconds (60
# unless given), having printed the scenario's report: the windows, the
# desktop's log and the program's log.
# Usage: [LIMIT=SECONDS] tools/desktops/stopped-desktop-test.sh ADAPTER PROGRAM tenselle|casora
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../packages.sh"
needs
usage="usage: [LIMIT=SECONDS] tools/desktops/stopped-desktop-test.sh sway-test.sh|wm-test.sh PROGRAM tenselle|casora"
(($# == 3)) && [[ $1 == sway-test.sh || $1 == wm-test.sh ]] || { echo "$usage" >&2; exit 2; }
limit=${LIMIT:-60}
output=$(mktemp)
trap 'rm -f "$output"' EXIT
start=$SECONDS
status=0
STOP_DESKTOP_AT=after_result timeout -k 5 "$limit" "$here/$1" "$2" "$3" >"$output" 2>&1 || status=$?
took=$((SECONDS - start))
fail() {
  echo "FAIL: $*" >&2
  sed 's/^/  | /' "$output" >&2
  exit 1
}
((status != 124 && status != 137)) || fail "with the desktop stopped, $1 was still running after $limit s"
((status == 1)) || fail "with the desktop stopped, $1 ended with status $status, not 1"
for part in "the windows, bottom to top" "the desktop's log:" "the program's log:"; do
  grep -F -- "$part" "$output" >/dev/null || fail "its report holds no \"$part\""
done
echo "ok: with the desktop stopped after the result window opened, $1 failed in $took s, with the report:"
sed 's/^/  | /' "$output"
