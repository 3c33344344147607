#!/usr/bin/env bash
# Starts PROGRAM on a private Xvfb display inside its own D-Bus session and
# passes when a top-level window titled TITLE appears within 20 seconds and
# the program is still running. Usage: tools/xvfb-smoke.sh PROGRAM TITLE
set -euo pipefail
if [[ -z ${DBUS_SESSION_BUS_ADDRESS:-} && -z ${SMOKE_IN_SESSION:-} ]]; then
  SMOKE_IN_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
program=$1 title=$2
source "$(dirname "$0")/xvfb-lib.sh"
start_xvfb
"$program" &
program_pid=$!
trap 'kill $program_pid $XVFB_PID 2>/dev/null' EXIT

for _ in $(seq 200); do
  if xwininfo -root -tree 2>/dev/null | grep -q "\"$title\""; then
    kill -0 $program_pid || { echo "$program exited"; exit 1; }
    echo "$program showed \"$title\" on $DISPLAY"
    exit 0
  fi
  kill -0 $program_pid 2>/dev/null || { echo "$program exited before showing \"$title\""; exit 1; }
  sleep 0.1
done
echo "no window \"$title\" within 20 s"
exit 1
