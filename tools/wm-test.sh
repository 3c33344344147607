#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs PROGRAM under a real window manager (openbox) on a private Xvfb
# display, inside its own D-Bus session, and checks what only a window
# manager shows: the secondary window is a dialog transient for the main
# window, opens centred over it (frames included) and stays above it when the
# main window is clicked (or activated, where the secondary window covers
# it); a close request
# to the disabled main window leaves the program running; a minimised main
# window comes back when the secondary window hands back to it; the
# secondary window reappears where it was hidden; the main window carries
# the program's icon and the class its desktop entry names; closing the
# enabled main window ends the program with status 0.
# Usage: tools/wm-test.sh PROGRAM tenselle|casora
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/packages.sh"
source "$here/session-lib.sh"
needs dbus-run-session Xvfb xwininfo xdotool xprop wmctrl openbox
in_private_session "$0" "$@"
program=$1 which=$2
trap 'echo "FAIL: wm-test.sh stopped at line $LINENO: $BASH_COMMAND"' ERR
start_xvfb
pids=($XVFB_PID)
trap 'kill "${pids[@]}" 2>/dev/null' EXIT
OPENBOX_LOG=$XDG_RUNTIME_DIR/openbox.log
start_openbox
pids+=($OPENBOX_PID)

case $which in
  tenselle) main_title=Tenselle second_title=Conjugation word=amo ;;
  casora) main_title=Casora second_title="Here is puella declined:" word=puella ;;
  *) echo "usage: tools/wm-test.sh PROGRAM tenselle|casora" >&2; exit 2 ;;
esac

# A failure shows what was on the display then, and the last words of the
# window manager and of the program.
fail() {
  echo "FAIL: $*"
  local id
  for id in $(xdotool search --name . 2>/dev/null); do
    echo "  window $id: \"$(xdotool getwindowname "$id" 2>/dev/null)\"$(viewable "$id" && echo ", shown")"
  done
  echo "  active: $(xdotool getactivewindow 2>/dev/null || echo none); stacking: $(stacking)"
  echo "  openbox's log:"
  tail -n 20 "$OPENBOX_LOG" 2>/dev/null | sed 's/^/    /'
  echo "  the program's log:"
  tail -n 20 "$XDG_RUNTIME_DIR/program.log" 2>/dev/null | sed 's/^/    /'
  exit 1
}
ok() { echo "ok: $*"; }
hex() { printf '0x%x' "$1"; }
stacking() { xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed -n 's/.*# //p' | sed 's/,//g'; }
# stacked A B: whether the window manager stacks both windows, and window
# A above window B.
stacked() {
  awk -v a="$(hex "$1")" -v b="$(hex "$2")" \
    '{for (i = 1; i <= NF; ++i) { if ($i == a) ai = i; if ($i == b) bi = i }}
     END {exit !(ai && bi && ai > bi)}' <<<"$(stacking)"
}
# The position of the window's top-left corner on the screen.
position() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x "," y}'; }
viewable() { xwininfo -id "$1" | grep 'Map State: IsViewable' >/dev/null; }
running() { kill -0 "$program_pid" 2>/dev/null; }
ended() { ! running; }
# activate WINDOW: asks the window manager to activate WINDOW and whether
# the window is active and has the keyboard.
activate() {
  xdotool windowactivate "$1" 2>/dev/null || true
  [[ $(xdotool getactivewindow 2>/dev/null) == "$1" && $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]
}
# Shows the secondary window from the main one: the word and Enter.
open_second() {
  poll 10 activate "$main" || fail "the main window does not take the keyboard"
  xdotool key ctrl+a BackSpace
  xdotool type "$word"
  xdotool key Return
  second=$(wait_window "$second_title" 20) || {
    echo "active window: $(xdotool getactivewindow 2>/dev/null || true) (main $main)"
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
      echo "visible window $id: $(xdotool getwindowname "$id")"
    done
    return 1
  }
}

"$program" 2>"$XDG_RUNTIME_DIR/program.log" &
program_pid=$!
pids+=($program_pid)
main=$(wait_window "$main_title")
# (The property is read whole before it is searched: grep -q leaving early
# would end xprop with SIGPIPE, a failure under pipefail.)
has_icon() {
  local icon
  icon=$(xprop -id "$1" _NET_WM_ICON 2>/dev/null) || return 1
  grep -q '^_NET_WM_ICON(CARDINAL) = ' <<<"$icon"
}
poll 5 has_icon "$main" || {
  xprop -id "$main" | cut -c1-100
  fail "the main window $main has no icon"
}
ok "the main window has the program's icon"
# The desktop ties a window to its entry by the class in WM_CLASS.
class=$(xprop -id "$main" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
entry=$(sed -n 's/^StartupWMClass=//p' "$here/../packaging/org.latinaids.$main_title.desktop")
[[ -n $class && $class == "$entry" ]] ||
  fail "the main window's class '$class' is not the desktop entry's StartupWMClass '$entry'"
ok "the main window's class $class matches its desktop entry"

open_second
transient=$(xprop -id "$second" WM_TRANSIENT_FOR | sed -n 's/.*# //p')
[[ $transient == $(hex "$main") ]] ||
  fail "the $second_title window is transient for '$transient', not the main window $(hex "$main")"
ok "the $second_title window is transient for the main window"
xprop -id "$second" _NET_WM_WINDOW_TYPE | grep _NET_WM_WINDOW_TYPE_DIALOG >/dev/null ||
  fail "the $second_title window is no dialog to the window manager"
ok "it is a dialog to the window manager, which keeps it off the task bar"
# centre WINDOW: the centre of the window with its frame, "X Y".
centre() {
  local left right top bottom X Y WIDTH HEIGHT SCREEN WINDOW
  IFS=', ' read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //')
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$((X - left + (left + WIDTH + right) / 2)) $((Y - top + (top + HEIGHT + bottom) / 2))"
}
read -r mx my < <(centre "$main")
read -r sx sy < <(centre "$second")
((sx - mx <= 2 && mx - sx <= 2 && sy - my <= 2 && my - sy <= 2)) ||
  fail "the $second_title window opened centred on $sx,$sy, not over the main window's centre $mx,$my"
ok "it opens centred over the main window"

# A click on a point of the main window that the secondary window does not
# cover (a click on the secondary window's Exit would end the program); where
# it covers the whole main window, as Casora's result window does, the
# window manager is asked to activate the main window, as its task-bar entry
# would.
eval "$(xdotool getwindowgeometry --shell "$second" | sed 's/^/SECOND_/')"
eval "$(xdotool getwindowgeometry --shell "$main")"
click=
for point in "$((X + 4)) $((Y + 4))" "$((X + WIDTH - 5)) $((Y + 4))" \
  "$((X + 4)) $((Y + HEIGHT - 5))" "$((X + WIDTH - 5)) $((Y + HEIGHT - 5))"; do
  read -r px py <<<"$point"
  if ((px < SECOND_X || px >= SECOND_X + SECOND_WIDTH || py < SECOND_Y ||
    py >= SECOND_Y + SECOND_HEIGHT)); then
    click=$point
    break
  fi
done
how=clicked
if [[ -n $click ]]; then
  read -r px py <<<"$click"
  xdotool mousemove "$px" "$py" click 1
else
  how=activated
  xdotool windowactivate "$main" 2>/dev/null || true
fi
# The window that is up has the keyboard again once the window manager has
# dealt with the click or the activation.
poll 5 has_focus "$second_title" && stacked "$second" "$main" || {
  kill -0 "$OPENBOX_PID" 2>/dev/null || echo "openbox has ended"
  cat "$OPENBOX_LOG"
  echo "on $DISPLAY: $(xprop -root _NET_CLIENT_LIST); main window: $(xprop -id "$main" WM_STATE 2>&1)"
  if ! running; then
    ended=0
    wait "$program_pid" || ended=$?
    echo "the program has ended with status $ended"
  fi
  cat "$XDG_RUNTIME_DIR/program.log"
  fail "clicking the disabled main window put it above the $second_title window ($(stacking))"
}
ok "the $second_title window stays above the main window when that is $how"

# A refusal shows only as nothing happening: the program is given two
# seconds to end, ten times what ending takes it here under load.
wmctrl -i -c "$main"
! poll 2 ended || fail "a close request to the disabled main window ended the program"
viewable "$main" && viewable "$second" || fail "a close request to the disabled main window closed a window"
ok "a close request to the disabled main window is refused"

before=$(position "$second")
xdotool windowminimize --sync "$main"
xdotool windowactivate --sync "$second" 2>/dev/null || true
poll 10 has_focus "$second_title" || fail "the secondary window does not take the keyboard"
xdotool key Return  # Conjugate Another or New Word has the keyboard
back() { viewable "$main" && ! viewable "$second"; }
poll 10 back || fail "the minimised main window stayed minimised"
ok "the minimised main window comes back with the focus"

open_second
after=$(position "$second")
[[ $before == "$after" ]] || fail "the $second_title window came back at $after, not at $before"
ok "the $second_title window comes back where it was ($after)"

poll 10 activate "$second" || fail "the secondary window does not take the keyboard"
xdotool key Return
hidden() { ! viewable "$second"; }
poll 10 hidden || fail "the $second_title window stayed up"
poll 10 activate "$main" || fail "the main window does not take the keyboard"
wmctrl -i -c "$main"
status=0
poll 10 ended || fail "closing the enabled main window did not end the program"
wait "$program_pid" || status=$?
((status == 0)) || fail "the program ended with status $status"
ok "closing the enabled main window ends the program"
