#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts PROGRAM on a private Xvfb display inside its own D-Bus session and
# passes when a top-level window titled TITLE appears within 20 seconds and
# the program is still running. Usage: tools/desktops/xvfb-smoke.sh PROGRAM TITLE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../packages.sh"
source "$here/session-lib.sh"
needs dbus-run-session Xvfb xwininfo
(($# == 2)) || { echo "usage: tools/desktops/xvfb-smoke.sh PROGRAM TITLE" >&2; exit 2; }
in_private_session "$0" "$@"
program=$1 title=$2
start_xvfb
"$program" &
program_pid=$!
trap 'kill $program_pid $XVFB_PID 2>/dev/null' EXIT

# shown: the window is there, or the program has ended (which fails).
shown() {
  kill -0 $program_pid 2>/dev/null || { echo "$program exited before showing \"$title\""; exit 1; }
  xwininfo -root -tree 2>/dev/null | grep -F "\"$title\"" >/dev/null
}
poll 20 shown || { echo "no window \"$title\" within 20 s"; exit 1; }
kill -0 $program_pid || { echo "$program exited"; exit 1; }
echo "$program showed \"$title\" on $DISPLAY"
