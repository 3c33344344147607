#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs PROGRAM under the sway Wayland compositor (headless, inside its own
# D-Bus session; as an unprivileged user, since sway refuses to run as root)
# and checks what sway's window tree shows: the program runs through the
# desktop's X server (XWayland) with its desktop entry's class and its whole
# title; the secondary window floats over the main window; focusing the
# disabled main window turns the user to the window that is up (sway's
# policy decides how); a close request to a window behind a secondary window or a message box
# leaves the program running; no window asks for attention unasked; closing the
# enabled main window ends the program with status 0.
# Usage: tools/sway-test.sh PROGRAM tenselle|casora
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/packages.sh"
source "$here/session-lib.sh"
needs dbus-run-session sway swaymsg wtype Xwayland python3 setpriv
as_unprivileged "$0" "$@"
in_private_session "$0" "$@"
program=$1 which=$2
trap 'echo "FAIL: sway-test.sh stopped at line $LINENO: $BASH_COMMAND"' ERR
case $which in
  tenselle) main_title=Tenselle second_title=Conjugation word=amo ;;
  casora) main_title=Casora second_title="Here is puella declined:" word=puella ;;
  *) echo "usage: tools/sway-test.sh PROGRAM tenselle|casora" >&2; exit 2 ;;
esac
class=$(sed -n 's/^StartupWMClass=//p' "$here/../packaging/org.latinaids.$main_title.desktop")

fail() { echo "FAIL: $*" >&2; exit 1; }
ok() { echo "ok: $*"; }

config=$XDG_RUNTIME_DIR/sway.config
printf 'output HEADLESS-1 resolution 1280x800\nxwayland enable\n' >"$config"
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  sway -c "$config" >"$XDG_RUNTIME_DIR/sway.log" 2>&1 &
pids=($!)
trap 'kill "${pids[@]}" 2>/dev/null' EXIT
socket() { compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*.sock"; }
poll 20 socket >/dev/null || { cat "$XDG_RUNTIME_DIR/sway.log"; fail "sway did not start"; }
export SWAYSOCK=$(socket)
poll 10 swaymsg -t get_version >/dev/null || fail "sway does not answer"
export WAYLAND_DISPLAY=$(cd "$XDG_RUNTIME_DIR" && compgen -G 'wayland-*[0-9]' | sed -n 1p)
# One virtual keyboard kept for the whole run: wtype loses the first key of
# every call that makes its own.
wtype -s 86400000 -k Shift_L &
pids+=($!)

# The windows in sway's tree, one a line: id, shell, class, floating (1/0),
# focused (1/0), urgent (1/0), title.
windows() {
  swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node, floating):
    if node.get("pid") is not None:
        cls = (node.get("window_properties") or {}).get("class") or node.get("app_id")
        print(node["id"], node.get("shell"), cls, int(floating), int(node["focused"]),
              int(bool(node.get("urgent"))), node.get("name") or "", sep="\t")
    for child in node.get("nodes", []): walk(child, floating)
    for child in node.get("floating_nodes", []): walk(child, True)
walk(json.load(sys.stdin), False)'
}
# The ids of the windows titled TITLE.
ids_titled() { windows | awk -F'\t' -v t="$1" '$7 == t {print $1}'; }
field() { windows | awk -F'\t' -v id="$1" -v f="$2" '$1 == id {print $f}'; }
focused() { [[ $(field "$1" 5) == 1 ]]; }
one_titled() { local ids; ids=$(ids_titled "$1"); [[ -n $ids && $ids != *$'\n'* ]] && echo "$ids"; }
# wait_focused TITLE: the id of the one window titled TITLE, once it has the keyboard.
wait_focused() {
  local id
  poll 20 one_titled "$1" >/dev/null || fail "no window \"$1\""
  id=$(one_titled "$1")
  poll 10 focused "$id" || fail "the \"$1\" window does not get the keyboard"
  echo "$id"
}
# wait_message_box OWNER: the id of the message box over window OWNER
# (titled like the program), once it has the keyboard.
box_up() { windows | awk -F'\t' -v t="$main_title" -v o="$1" '$7 == t && $1 != o && $5 == 1 {print $1}' | grep .; }
wait_message_box() { poll 10 box_up "$1" || fail "no message box over window $1 with the keyboard"; }
no_urgent() { ! windows | awk -F'\t' '$6 == 1' | grep . >/dev/null; }
running() { [[ ! -s $run.status ]] && kill -0 "$program_pid" 2>/dev/null; }
ended() { ! running; }
type_word() { wtype -M ctrl a -m ctrl -k BackSpace "$1" -k Return; }
# refuses ID WHAT: a close request to window ID leaves it and the program there.
refuses() {
  swaymsg "[con_id=$1] kill" >/dev/null
  ! poll 2 ended || fail "a close request to $2 ended the program"
  [[ -n $(field "$1" 1) ]] || fail "a close request to $2 closed it"
}

# Started by sway, as from a launcher: with the session's environment.
run=$XDG_RUNTIME_DIR/program
printf '%s\n' 'echo $$ >"$0.pid"; "$1" >"$0.log" 2>&1; echo $? >"$0.status"' >"$run"
swaymsg exec "sh $run $program" >/dev/null
poll 10 test -s "$run.pid" || fail "sway did not start the program"
program_pid=$(<"$run.pid")
main=$(wait_focused "$main_title")
[[ $(field "$main" 2) == xwayland ]] || fail "the program runs on $(field "$main" 2), not through XWayland"
ok "the program runs through XWayland"
[[ $(field "$main" 3) == "$class" ]] || fail "the main window's class is '$(field "$main" 3)', not '$class'"
ok "the main window's class $class matches its desktop entry, and its title is whole"

type_word "$word"
second=$(wait_focused "$second_title")
[[ $(field "$second" 4) == 1 ]] || fail "the $second_title window does not float over the main window"
ok "the $second_title window floats over the main window with the keyboard"

refuses "$main" "the main window behind the $second_title window"
ok "a close request to the main window behind the $second_title window is refused"
no_urgent || fail "a window asked for attention: $(windows | awk -F'\t' '$6 == 1')"

# Whether a program may take the keyboard is sway's choice
# (focus_on_window_activation): by default it only marks the window that
# asks as urgent, for the user to go to; where it lets programs, the window
# that is up takes the keyboard back from the disabled main window.
swaymsg "[con_id=$main] focus" >/dev/null
urgent() { [[ $(field "$second" 6) == 1 ]]; }
poll 5 urgent || fail "focusing the disabled main window left the $second_title window unmarked"
[[ $(field "$second" 4) == 1 ]] || fail "the $second_title window no longer floats over the main window"
ok "focusing the disabled main window marks the $second_title window, still over it, for the user"
swaymsg "[con_id=$second] focus" >/dev/null
swaymsg focus_on_window_activation smart >/dev/null
swaymsg "[con_id=$main] focus" >/dev/null
poll 5 focused "$second" || fail "focusing the main window left the keyboard there"
ok "where sway lets it, the $second_title window takes the keyboard back from the disabled main window"
swaymsg focus_on_window_activation urgent >/dev/null

swaymsg "[con_id=$second] kill" >/dev/null
poll 5 focused "$main" || fail "the main window does not get the keyboard back"
ok "closing the $second_title window hands the keyboard back"

case $which in
  tenselle)
    type_word a  # one letter: the warning
    owner=$main ;;
  casora)
    type_word rex
    wait_focused Declension >/dev/null
    wtype -k Return  # 3rd
    wait_focused Gender >/dev/null
    wtype -k Return  # Masculine
    owner=$(wait_focused "Genitive Singular")
    type_word is ;;  # too short: the warning
esac
wait_message_box "$owner" >/dev/null
refuses "$owner" "the window behind the message box"
poll 5 box_up "$owner" >/dev/null || fail "the message box lost the keyboard"
ok "a close request to the window behind the message box is refused"
wtype -k Return  # its OK
poll 5 focused "$owner" || fail "the window behind the message box does not get the keyboard back"
[[ $owner == "$main" ]] || swaymsg "[con_id=$owner] kill" >/dev/null

no_urgent || fail "a window asked for attention: $(windows | awk -F'\t' '$6 == 1')"
ok "no window asked for attention of its own"

poll 5 focused "$main" || fail "the main window does not get the keyboard back"
swaymsg "[con_id=$main] kill" >/dev/null
poll 5 ended || fail "closing the main window did not end the program"
poll 5 test -s "$run.status" || fail "the program's shell did not end"
status=$(<"$run.status")
((status == 0)) || fail "the program ended with status $status"
ok "closing the main window ends the program with status 0"

# A stale DISPLAY on a desktop that has only Wayland: the program falls back
# to Wayland itself and says nothing of the X server it could not reach. (No
# test starts an X server on display 4999: Xvfb -displayfd takes the lowest
# free number.)
DISPLAY=:4999 "$program" >"$run.stale.log" 2>&1 &
stale_pid=$!
on_wayland() { windows | awk -F'\t' -v t="$main_title" '$7 == t && $2 == "xdg_shell" {print $1}' | grep .; }
poll 20 on_wayland >/dev/null || fail "with a stale DISPLAY the program did not open on Wayland"
if grep -E 'qt\.qpa\.(xcb|plugin)|platform plugin|connect to display' "$run.stale.log"; then
  fail "with a stale DISPLAY the program printed the plug-in errors above"
fi
swaymsg "[con_id=$(on_wayland)] kill" >/dev/null
wait "$stale_pid" || fail "with a stale DISPLAY the program ended with status $?"
ok "with a stale DISPLAY the program opens on Wayland and prints no plug-in error"
