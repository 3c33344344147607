#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one scripted session of each real program under valgrind's memcheck
# on a private Xvfb display inside its own D-Bus session, driven by keyboard
# with xdotool, each key once the window it is meant for has the keyboard:
# type, conjugate
# or decline through every question, the warnings, the About windows, and
# File, Exit. Fails on any memcheck error not in tools/valgrind.supp.
# Usage: tools/valgrind-sessions.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/packages.sh"
source "$here/session-lib.sh"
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

tenselle_session() {
  local main
  main=$(wait_window Tenselle 60)
  xdotool type amo
  xdotool key Return
  wait_window Conjugation 30 >/dev/null
  xdotool key Return          # Conjugate Another
  wait_window Tenselle >/dev/null
  xdotool key ctrl+a BackSpace
  xdotool type a
  xdotool key Return          # one letter: the warning
  wait_box Tenselle "$main" 30
  xdotool key Return          # its OK
  wait_count Tenselle 1 30
  wait_window Tenselle >/dev/null
  xdotool key ctrl+a BackSpace
  xdotool type amavi
  xdotool key alt+h
  xdotool key a
  wait_window "About Tenselle" 30 >/dev/null
  xdotool key Return          # OK
  wait_window Tenselle 30 >/dev/null
  xdotool key alt+f
  xdotool key e
}

casora_session() {
  wait_window Casora 60 >/dev/null
  xdotool type rex
  xdotool key Return
  wait_window Declension 30 >/dev/null
  xdotool key Return          # 3rd
  wait_window Gender 30 >/dev/null
  xdotool key Return          # Masculine
  local genitive
  genitive=$(wait_window "Genitive Singular" 30)
  xdotool type is
  xdotool key Return          # too short: the warning
  wait_box Casora "$genitive" 30
  xdotool key Return          # its OK
  wait_count Casora 1 30
  wait_window "Genitive Singular" 30 >/dev/null
  xdotool key ctrl+a BackSpace
  xdotool type regis
  xdotool key Return
  wait_window "Here is rex declined:" 30 >/dev/null
  xdotool key Return          # New Word
  wait_window Casora 30 >/dev/null
  xdotool type puella
  xdotool key Return
  wait_window "Here is puella declined:" 30 >/dev/null
  xdotool key Return
  wait_window Casora 30 >/dev/null
  xdotool key alt+h
  xdotool key a
  wait_window "About Casora" 30 >/dev/null
  xdotool key Return
  wait_window Casora 30 >/dev/null
  xdotool key alt+f
  xdotool key e
}

run tenselle "$build/tenselle/ui/tenselle" tenselle_session
run casora "$build/casora/ui/casora" casora_session
