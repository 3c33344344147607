#!/usr/bin/env bash
# Runs PROGRAM on a private Xvfb display with Qt's AT-SPI bridge on, inside
# its own D-Bus session, drives it end to end with tools/atspi/drive.py
# (Debian python3-pyatspi, system Python) and passes when every check holds
# and the program ends with status 0 from its Exit button.
# Usage: tools/atspi-test.sh PROGRAM tenselle|casora
set -euo pipefail
if [[ -z ${ATSPI_IN_SESSION:-} ]]; then
  # A private runtime and cache directory each, so that tests running side
  # by side get an accessibility bus each.
  private=$(mktemp -d)
  trap 'rm -rf "$private"' EXIT
  chmod 700 "$private"
  status=0
  ATSPI_IN_SESSION=1 XDG_RUNTIME_DIR=$private XDG_CACHE_HOME=$private/cache \
    dbus-run-session -- "$0" "$@" || status=$?
  exit $status
fi
program=$1 which=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb-lib.sh"
start_xvfb
trap 'kill $XVFB_PID 2>/dev/null' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
# Bring up the accessibility bus and its registry first, so that the
# program finds them when it starts.
/usr/bin/python3 -c 'import pyatspi; pyatspi.Registry.getDesktop(0).childCount'
"$program" &
pid=$!
/usr/bin/python3 "$here/atspi/drive.py" "$which" || { kill $pid 2>/dev/null; exit 1; }
status=0
wait $pid || status=$?
((status == 0)) || { echo "FAIL: $which ended with status $status"; exit 1; }
echo "ok: $which ended from its Exit button"
