#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what Windows' screen readers are told through UI Automation about
# the programs of the Windows build in BUILD_DIR, as far as Wine answers:
# under Wine, on a private Xvfb display under openbox, each program is
# started and its window asked from another process (BUILD_DIR/uia-probe.exe)
# for its element: a window, named by its title, with the window's name as
# its automation id and the keyboard. Then the word (amo, puella) and Enter,
# typed with real key presses: the result window's element is named by its
# title and has the keyboard, and the main window's has it no longer. What
# Wine 8.0 does not answer (the elements inside a window, their values and
# texts) is checked by hand on a real Windows (CONTRIBUTING.md). QT_DIR is
# the Windows Qt the build uses. It runs in a copy of the Wine prefix: the
# project's own (tools/windows/wine-prefix.sh), unless WINEPREFIX names one.
# Usage: tools/windows/windows-uia-test.sh BUILD_DIR QT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../packages.sh"
source "$here/../desktops/session-lib.sh"
source "$here/wine-prefix.sh"
needs dbus-run-session Xvfb xwininfo xdotool openbox wine wineserver
usage="usage: tools/windows/windows-uia-test.sh BUILD_DIR QT_DIR"
build=$(cd "${1:?$usage}" && pwd)
export LATIN_WINE_DLLS=${2:?$usage}/bin
# The prefix is found before the private session, which has a cache of its
# own; the test runs in a copy of it, so that ending its Wine server ends
# nothing of another run's.
use_wine_prefix
in_private_session "$0" "$@"

copy=$(mktemp -d "$build/uia-prefix.XXXXXX")
trap 'rm -rf "$copy"' EXIT
cp -a "$WINEPREFIX" "$copy/wine"
export WINEPREFIX=$copy/wine
start_xvfb
start_openbox
trap 'wineserver -k 2>/dev/null || true; wineserver -w; kill $OPENBOX_PID $XVFB_PID 2>/dev/null || true
  rm -rf "$copy"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# expect_element TITLE LINE: the window TITLE's element is described as LINE.
# The probe runs with Wine's error messages on; a status other than 0 is
# told with what the probe and Wine said.
expect_element() {
  local told status=0
  told=$(WINEDEBUG=err+all "$here/wine-run.sh" "$build/uia-probe.exe" "$1" 2>"$copy/probe.err") ||
    status=$?
  told=${told//$'\r'/}
  ((status == 0)) || fail "uia-probe.exe under Wine (tools/windows/wine-run.sh) ended with status \
$status, having told '$told'; Wine said: $(tr -d '\r' <"$copy/probe.err")"
  [[ $told == "$2" ]] || fail "the window \"$1\" is told as '$told', not '$2'"
  echo "ok: $told"
}

# The result window's form in each program.
declare -A result_form=([tenselle]=Form2 [casora]=Form4)

# check PROGRAM: the main window, then the result window after the word.
check() {
  local name word result
  name=$(program_fact "$1" name) && word=$(program_fact "$1" word) &&
    result=$(result_title "$1" "$word") || exit 1
  ("$here/wine-run.sh" "$build/$1/ui/$1.exe" >/dev/null 2>&1 &)
  wait_window "$name" 30 >/dev/null || fail "$name did not start"
  expect_element "$name" "Window \"$name\" id=Form1 focused"
  xdotool type --delay 50 "$word"
  xdotool key Return
  wait_window "$result" 10 >/dev/null || fail "Enter after $word did not open \"$result\""
  expect_element "$result" "Window \"$result\" id=${result_form[$1]} focused"
  expect_element "$name" "Window \"$name\" id=Form1"
  wineserver -k
  wineserver -w
}

check tenselle
check casora
