#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs COMMAND with Qt's X11 platform on a private Xvfb display, inside its
# own D-Bus session, and exits with its status. The environment passes
# through, so a caller can choose a platform theme (QT_QPA_PLATFORMTHEME,
# GTK_THEME) for it. Usage: tools/desktops/xvfb-run.sh COMMAND [ARG...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../packages.sh"
source "$here/session-lib.sh"
needs dbus-run-session Xvfb xwininfo
(($#)) || { echo "usage: tools/desktops/xvfb-run.sh COMMAND [ARG...]" >&2; exit 2; }
in_private_session "$0" "$@"
start_xvfb
trap 'kill $XVFB_PID 2>/dev/null' EXIT
export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
exit $status
