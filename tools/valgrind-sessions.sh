#!/usr/bin/env bash
# Runs one scripted session of each real program under valgrind's memcheck
# on a private Xvfb display, driven by keyboard with xdotool: type, conjugate
# or decline through every question, the warnings, the About windows, and
# File, Exit. Fails on any memcheck error not in tools/valgrind.supp.
# Usage: tools/valgrind-sessions.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
here=$(dirname "$0")
source "$here/xvfb-lib.sh"
start_xvfb
logs=$(mktemp -d)
trap 'kill $XVFB_PID 2>/dev/null; rm -rf "$logs"' EXIT

keys() { xdotool "$@"; sleep 0.5; }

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
  wait_window Tenselle 60 >/dev/null
  keys type amo
  keys key Return
  wait_window Conjugation 30 >/dev/null
  keys key Return          # Conjugate Another
  wait_window Tenselle >/dev/null
  keys key ctrl+a BackSpace
  keys type a
  keys key Return          # one letter: the warning
  wait_count Tenselle 2 30
  keys key Return          # its OK
  wait_count Tenselle 1 30
  keys key ctrl+a BackSpace
  keys type amavi
  keys key alt+h
  keys key a
  wait_window "About Tenselle" 30 >/dev/null
  keys key Return          # OK
  keys key alt+f
  keys key e
}

casora_session() {
  wait_window Casora 60 >/dev/null
  keys type rex
  keys key Return
  wait_window Declension 30 >/dev/null
  keys key Return          # 3rd
  wait_window Gender 30 >/dev/null
  keys key Return          # Masculine
  wait_window "Genitive Singular" 30 >/dev/null
  keys type is
  keys key Return          # too short: the warning
  wait_count Casora 2 30
  keys key Return          # its OK
  wait_count Casora 1 30
  keys key ctrl+a BackSpace
  keys type regis
  keys key Return
  wait_window "Here is rex declined:" 30 >/dev/null
  keys key Return          # New Word
  keys type puella
  keys key Return
  wait_window "Here is puella declined:" 30 >/dev/null
  keys key Return
  keys key alt+h
  keys key a
  wait_window "About Casora" 30 >/dev/null
  keys key Return
  keys key alt+f
  keys key e
}

run tenselle "$build/tenselle/ui/tenselle" tenselle_session
run casora "$build/casora/ui/casora" casora_session
