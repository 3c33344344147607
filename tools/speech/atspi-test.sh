#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs PROGRAM on a private Xvfb display with Qt's AT-SPI bridge on, inside
# its own D-Bus session with an accessibility bus, drives it end to end with
# tools/speech/drive.py (Debian python3-pyatspi, system Python) and passes
# when every check holds and the program ends with status 0 from its Exit
# button. Usage: tools/speech/atspi-test.sh PROGRAM tenselle|casora
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../packages.sh"
source "$here/../desktops/session-lib.sh"
needs dbus-run-session Xvfb xwininfo py:pyatspi
(($# == 2)) || { echo "usage: tools/speech/atspi-test.sh PROGRAM tenselle|casora" >&2; exit 2; }
in_private_session --accessibility "$0" "$@"
program=$1 which=$2
start_xvfb
trap 'kill $XVFB_PID 2>/dev/null' EXIT
# Bring up the accessibility bus and its registry first, so that the
# program finds them when it starts.
/usr/bin/python3 -c 'import pyatspi; pyatspi.Registry.getDesktop(0).childCount'
"$program" &
pid=$!
/usr/bin/python3 "$here/drive.py" "$which" || { kill $pid 2>/dev/null; exit 1; }
status=0
wait $pid || status=$?
((status == 0)) || { echo "FAIL: $which ended with status $status"; exit 1; }
echo "ok: $which ended from its Exit button"
