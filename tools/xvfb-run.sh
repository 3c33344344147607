#!/usr/bin/env bash
# Runs COMMAND with Qt's X11 platform on a private Xvfb display, inside its
# own D-Bus session, and exits with its status. The environment passes
# through, so a caller can choose a platform theme (QT_QPA_PLATFORMTHEME,
# GTK_THEME) for it. Usage: tools/xvfb-run.sh COMMAND [ARG...]
set -euo pipefail
if [[ -z ${XVFB_RUN_IN_SESSION:-} ]]; then
  # A private runtime and cache directory, so that nothing is shared with
  # tests running beside it; and no accessibility bus, which would outlive
  # the session and hold the test's output open.
  private=$(mktemp -d)
  chmod 700 "$private"
  status=0
  XVFB_RUN_IN_SESSION=1 XDG_RUNTIME_DIR=$private XDG_CACHE_HOME=$private/cache NO_AT_BRIDGE=1 \
    QT_ACCESSIBILITY=0 dbus-run-session -- "$0" "$@" || status=$?
  rm -rf "$private"
  exit $status
fi
source "$(dirname "$0")/xvfb-lib.sh"
start_xvfb
trap 'kill $XVFB_PID 2>/dev/null' EXIT
export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
exit $status
