#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one scripted session of each real program under valgrind's memcheck
# on a private Xvfb display inside its own D-Bus session, driven by keyboard
# with xdotool, each key once the window it is meant for has the keyboard:
# type, conjugate
# or decline through every question, the warnings, the About windows, and
# File, Exit. Fails on any memcheck error not in tools/checks/valgrind.supp.
# Usage: tools/checks/valgrind-sessions.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../packages.sh"
source "$here/../desktops/session-lib.sh"
needs dbus-run-session Xvfb xwininfo xdotool valgrind
in_private_session "$0" "$@"
build=${1:-build}
start_xvfb
logs=$(mktemp -d)
trap 'kill $XVFB_PID 2>/dev/null; rm -rf "$logs"' EXIT


run() {  # NAME PROGRAM SESSION-FUNCTION
  valgrind --tool=memcheck --error-exitcode=99 --track-origins=yes --trace-children=no \
    --suppressions="$here/valgrind.supp" --log-file="$logs/$1.log" "$2" &
  local pid=$!
  "$3"
  local status=0
  wait $pid || status=$?
  grep 'ERROR SUMMARY' "$logs/$1.log"
  if ((status != 0)); then
    cat "$logs/$1.log"
    echo "$1: exit status $status under memcheck"
    return 1
  fi
}

# The steps of the road to a warning, by keyboard (take_road).
type_enter() {
  xdotool key ctrl+a BackSpace
  xdotool type "$1"
  xdotool key Return
}
press() { xdotool key "$1"; }
await() { wait_window "$1" 30; }
road() { take_road "$TO_WARNING" "$(wait_window "$NAME" 30)" type_enter press await; }

tenselle_session() {
  load_program tenselle
  local main
  main=$(wait_window "$NAME" 60)
  xdotool type "$WORD"
  xdotool key Return
  wait_window "$RESULT" 30 >/dev/null
  xdotool key Return          # Conjugate Another
  wait_window "$NAME" >/dev/null
  road >/dev/null  # the warning
  wait_box "$NAME" "$main" 30
  xdotool key Return          # its OK
  wait_count "$NAME" 1 30
  wait_window "$NAME" >/dev/null
  xdotool key ctrl+a BackSpace
  xdotool type amavi
  xdotool key alt+h
  xdotool key a
  wait_window "$ABOUT" 30 >/dev/null
  xdotool key Return          # OK
  wait_window "$NAME" 30 >/dev/null
  xdotool key alt+f
  xdotool key e
}

casora_session() {
  load_program casora
  wait_window "$NAME" 60 >/dev/null
  local genitive
  genitive=$(road)  # rex, 3rd, Masculine, too short a genitive
  wait_box "$NAME" "$genitive" 30
  xdotool key Return          # its OK
  wait_count "$NAME" 1 30
  wait_window "Genitive Singular" 30 >/dev/null
  xdotool key ctrl+a BackSpace
  xdotool type regis
  xdotool key Return
  wait_window "$(result_title casora rex)" 30 >/dev/null
  xdotool key Return          # New Word
  wait_window "$NAME" 30 >/dev/null
  xdotool type "$WORD"
  xdotool key Return
  wait_window "$RESULT" 30 >/dev/null
  xdotool key Return
  wait_window "$NAME" 30 >/dev/null
  xdotool key alt+h
  xdotool key a
  wait_window "$ABOUT" 30 >/dev/null
  xdotool key Return
  wait_window "$NAME" 30 >/dev/null
  xdotool key alt+f
  xdotool key e
}

run tenselle "$build/$(program_fact tenselle binary)" tenselle_session
run casora "$build/$(program_fact casora binary)" casora_session
