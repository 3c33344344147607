#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs PROGRAM under a real window manager (openbox) on a private Xvfb
# display, inside its own D-Bus session, through the desktop scenario
# (tools/desktops/desktop-scenario.sh), read from what the window manager publishes
# (EWMH) with xprop and xdotool. Besides the scenario: the main window
# carries the program's icon and the class its desktop entry names; the
# result window is a dialog to the window manager; the main window stays
# below it when clicked where the result window does not cover it;
# a minimised main window comes back when the result window hands back to
# it, and the result window reappears where it was hidden.
# Usage: tools/desktops/wm-test.sh PROGRAM tenselle|casora
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../packages.sh"
source "$here/session-lib.sh"
needs dbus-run-session Xvfb xwininfo xdotool xprop wmctrl openbox
in_private_session "$0" "$@"
program=${1:-} which=${2:-}
program_or_usage "$which"
start_xvfb
pids=($XVFB_PID)
# A stopped desktop takes its SIGTERM only once it is let go on.
trap 'kill -CONT "${pids[@]}" 2>/dev/null; kill "${pids[@]}" 2>/dev/null' EXIT
DESKTOP_LOG=$XDG_RUNTIME_DIR/openbox.log
OPENBOX_LOG=$DESKTOP_LOG start_openbox
pids+=($OPENBOX_PID)
DESKTOP_PID=$OPENBOX_PID
source "$here/desktop-scenario.sh"

# The adapter. Openbox lets a program take the keyboard back.
ACTIVATION=keyboard
hex() { printf '0x%x' "$1"; }
# The windows openbox manages, bottom to top, that are on the screen.
windows() {
  local focus id title transient attention left right top bottom X Y WIDTH HEIGHT SCREEN WINDOW
  focus=$(xdotool getwindowfocus 2>/dev/null || echo 0)
  for id in $(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed -n 's/.*# //p' | sed 's/,//g'); do
    id=$((id))
    viewable "$id" || continue
    title=$(xdotool getwindowname "$id" 2>/dev/null) || continue
    transient=$(xprop -id "$id" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*# //p')
    attention=0
    [[ $(xprop -id "$id" _NET_WM_STATE 2>/dev/null) != *_NET_WM_STATE_DEMANDS_ATTENTION* ]] ||
      attention=1
    IFS=', ' read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null |
      sed -n 's/.*= //p')
    eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)"
    printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$id" "$((id == focus))" "$attention" \
      "$((${transient:-0}))" "$((X - ${left:-0}))" "$((Y - ${top:-0}))" \
      "$((WIDTH + ${left:-0} + ${right:-0}))" "$((HEIGHT + ${top:-0} + ${bottom:-0}))" "$title"
  done
}
viewable() { xwininfo -id "$1" 2>/dev/null | grep 'Map State: IsViewable' >/dev/null; }
send_keys() {
  local key
  for key; do
    case $key in
      Return | BackSpace | ctrl+a) xdotool key "$key" ;;
      *) xdotool type "$key" ;;
    esac
  done
}
ask_close() { wmctrl -i -c "$1"; }
# A click on a point of the window that no window above it covers (a click
# on the result window's Exit would end the program); where it is covered
# whole, as Casora's result window covers the main window, openbox is asked
# to activate it, as its task-bar entry would.
activate() {
  local id X Y WIDTH HEIGHT SCREEN WINDOW point px py
  eval "$(xdotool getwindowgeometry --shell "$1")"
  local covers=()
  for id in $(windows | awk -F'\t' -v w="$1" 'found {print $1} $1 == w {found = 1}'); do
    covers+=("$(xdotool getwindowgeometry --shell "$id" | tr '\n' ' ')")
  done
  for point in "$((X + 4)) $((Y + 4))" "$((X + WIDTH - 5)) $((Y + 4))" \
    "$((X + 4)) $((Y + HEIGHT - 5))" "$((X + WIDTH - 5)) $((Y + HEIGHT - 5))"; do
    read -r px py <<<"$point"
    covered "$px" "$py" "${covers[@]}" && continue
    xdotool mousemove "$px" "$py" click 1
    return
  done
  xdotool windowactivate "$1" 2>/dev/null || true
}
# covered X Y GEOMETRY...: whether the point lies in one of the windows
# whose geometries (xdotool's --shell lines) are given.
covered() {
  local x=$1 y=$2 geometry
  shift 2
  for geometry; do
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$geometry"
    ((x >= X && x < X + WIDTH && y >= Y && y < Y + HEIGHT)) && return 0
  done
  return 1
}
start_program() { sh "$RUN" "$1" & pids+=($!); }

# Openbox's own steps.
has_icon() {
  local icon
  icon=$(xprop -id "$MAIN" _NET_WM_ICON 2>/dev/null) || return 1
  [[ $icon == "_NET_WM_ICON(CARDINAL) = "* ]]
}
after_main() {
  poll 5 has_icon || fail "the main window $MAIN has no icon"
  ok "the main window has the program's icon"
  # The desktop ties a window to its entry by the class in WM_CLASS.
  local class entry
  class=$(xprop -id "$MAIN" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
  entry=$(sed -n 's/^StartupWMClass=//p' "$here/../../packaging/$ENTRY.desktop")
  [[ -n $class && $class == "$entry" ]] ||
    fail "the main window's class '$class' is not the desktop entry's StartupWMClass '$entry'"
  ok "the main window's class $class matches its desktop entry"
}
after_result() {
  xprop -id "$SECOND" _NET_WM_WINDOW_TYPE | grep _NET_WM_WINDOW_TYPE_DIALOG >/dev/null ||
    fail "the $RESULT window is no dialog to the window manager"
  ok "it is a dialog to the window manager, which keeps it off the task bar"
}
position() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x "," y}'; }
before_closing_result() {
  local before after
  before=$(position "$SECOND")
  xdotool windowminimize --sync "$MAIN"
  xdotool windowactivate --sync "$SECOND" 2>/dev/null || true
  poll 10 focused "$SECOND" || fail "the $RESULT window does not take the keyboard"
  send_keys Return # Conjugate Another or New Word has the keyboard
  back() { viewable "$MAIN" && ! viewable "$SECOND"; }
  poll 10 back || fail "the minimised main window stayed minimised"
  ok "the minimised main window comes back with the keyboard"
  poll 10 focused "$MAIN" || fail "the main window does not get the keyboard back"
  type_word "$WORD"
  SECOND=$(wait_focused "$RESULT")
  after=$(position "$SECOND")
  [[ $before == "$after" ]] || fail "the $RESULT window came back at $after, not at $before"
  ok "the $RESULT window comes back where it was ($after)"
}

run_scenario "$program"
