#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs PROGRAM under the sway Wayland compositor (headless, inside its own
# D-Bus session; as an unprivileged user, since sway refuses to run as root)
# through the desktop scenario (tools/desktops/desktop-scenario.sh), read from sway's
# window tree. Besides the scenario: the program runs through the desktop's
# X server (XWayland) with its desktop entry's class and its whole title; the
# result window floats; where sway lets programs take the keyboard
# (focus_on_window_activation smart), the result window takes it back from
# the disabled main window; with a stale DISPLAY the program falls back to
# Wayland and prints no plug-in error.
# Usage: tools/desktops/sway-test.sh PROGRAM tenselle|casora
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../packages.sh"
source "$here/session-lib.sh"
needs dbus-run-session sway swaymsg wtype Xwayland python3 setpriv
program=${1:-} which=${2:-}
program_or_usage "$which"
as_unprivileged "$0" "$@"
in_private_session "$0" "$@"
source "$here/desktop-scenario.sh"

DESKTOP_LOG=$XDG_RUNTIME_DIR/sway.log
config=$XDG_RUNTIME_DIR/sway.config
printf 'output HEADLESS-1 resolution 1280x800\nxwayland enable\n' >"$config"
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  sway -c "$config" >"$DESKTOP_LOG" 2>&1 &
DESKTOP_PID=$!
pids=($!)
# A stopped sway takes its SIGTERM only once it is let go on.
trap 'kill -CONT "${pids[@]}" 2>/dev/null; kill "${pids[@]}" 2>/dev/null' EXIT
socket() { compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*.sock"; }
poll 20 socket >/dev/null || fail "sway did not start"
export SWAYSOCK=$(socket)
poll 10 swaymsg -t get_version >/dev/null || fail "sway does not answer"
export WAYLAND_DISPLAY=$(cd "$XDG_RUNTIME_DIR" && compgen -G 'wayland-*[0-9]' | sed -n 1p)
# One virtual keyboard kept for the whole run: wtype loses the first key of
# every call that makes its own.
command wtype -s 86400000 -k Shift_L &
pids+=($!)

# The adapter. Whether a program may take the keyboard is sway's choice
# (focus_on_window_activation): by default it only marks the window that
# asks as urgent, for the user to go to.
ACTIVATION=urgent
# sway's tree, walked as sway stacks it: the tiled windows of a workspace
# below its floating ones, and these in their order, the last on top. sway
# does not say which window a dialog is transient for, and it places every
# floating window at the centre of the output, wherever the program asks
# for it: the frames are left to sway's own step below.
windows() {
  sway_windows | cut -f1-9
}
# The same lines, with the window's shell (xwayland, xdg_shell), its class,
# whether it floats (1/0) and its x, y, width and height after the title.
sway_windows() {
  local tree
  tree=$(swaymsg -t get_tree) || { echo "sway did not give its tree" >&2; return 1; }
  python3 -c '
import json, sys
def walk(node, floating):
    if node.get("pid") is not None:
        r = node["rect"]
        cls = (node.get("window_properties") or {}).get("class") or node.get("app_id")
        print(node["id"], int(node["focused"]), int(bool(node.get("urgent"))), "-", "-", "-", "-",
              "-", node.get("name") or "", node.get("shell"), cls, int(floating),
              r["x"], r["y"], r["width"], r["height"], sep="\t")
    for child in node.get("nodes", []): walk(child, floating)
    for child in node.get("floating_nodes", []): walk(child, True)
walk(json.load(sys.stdin), False)' <<<"$tree"
}
sway_field() { sway_windows | awk -F'\t' -v id="$1" -v f="$2" '$1 == id {print $f}'; }
send_keys() {
  local key args=()
  for key; do
    case $key in
      Return | BackSpace) args+=(-k "$key") ;;
      ctrl+a) args+=(-M ctrl a -m ctrl) ;;
      *) args+=("$key") ;;
    esac
  done
  wtype "${args[@]}"
}
ask_close() { swaymsg "[con_id=$1] kill" >/dev/null; }
activate() { swaymsg "[con_id=$1] focus" >/dev/null; }
# Started by sway, as from a launcher: with the session's environment.
start_program() { swaymsg exec "sh $RUN $1" >/dev/null; }

# sway's own steps.
after_main() {
  [[ $(sway_field "$MAIN" 10) == xwayland ]] ||
    fail "the program runs on $(sway_field "$MAIN" 10), not through XWayland"
  ok "the program runs through XWayland"
  local class
  class=$(sed -n 's/^StartupWMClass=//p' "$here/../../packaging/$ENTRY.desktop")
  [[ $(sway_field "$MAIN" 11) == "$class" ]] ||
    fail "the main window's class is '$(sway_field "$MAIN" 11)', not '$class'"
  ok "the main window's class $class matches its desktop entry, and its title is whole"
}
after_result() {
  [[ $(sway_field "$SECOND" 12) == 1 ]] || fail "the $RESULT window does not float over the main window"
  ok "the $RESULT window floats over the main window"
}
# Where sway lets it, the window that is up takes the keyboard back from
# the disabled main window (sway gives it the keyboard without raising it
# over the window the user raised).
after_activation() {
  [[ $(sway_field "$SECOND" 12) == 1 ]] || fail "the $RESULT window no longer floats"
  activate "$SECOND"
  swaymsg focus_on_window_activation smart >/dev/null
  activate "$MAIN"
  poll 5 focused "$SECOND" || fail "focusing the main window left the keyboard there"
  ok "where sway lets it, the $RESULT window takes the keyboard back from the disabled main window"
  swaymsg focus_on_window_activation urgent >/dev/null
}
# centred_on_output ID: whether window ID stands at the centre of the
# output; says where it stands otherwise.
centred_on_output() {
  local width height x y w h
  read -r width height < <(swaymsg -t get_outputs |
    python3 -c 'import json, sys; r = json.load(sys.stdin)[0]["rect"]; print(r["width"], r["height"])')
  read -r x y w h <<<"$(sway_field "$1" 13) $(sway_field "$1" 14) $(sway_field "$1" 15) $(sway_field "$1" 16)"
  ((2 * x + w - width <= 2 && width - 2 * x - w <= 2 && 2 * y + h - height <= 2 &&
    height - 2 * y - h <= 2)) && return
  echo "window $1 stands at $x,$y ${w}x$h on the ${width}x$height output" >&2
  return 1
}
# sway puts a floating window at the centre of the output, not over the
# main window once that has been moved, whatever place the program asks
# for (Qt asks for the place over the main window, as on X11 and GNOME).
before_closing_result() {
  ask_close "$SECOND"
  poll 5 focused "$MAIN" || fail "closing the $RESULT window does not hand the keyboard back"
  swaymsg "[con_id=$MAIN] move position 40 40" >/dev/null
  moved() { [[ $(sway_field "$MAIN" 13) == 40 ]]; }
  poll 5 moved || fail "sway did not move the main window"
  type_word "$WORD"
  SECOND=$(wait_focused "$RESULT")
  centred_on_output "$SECOND" || fail "the $RESULT window opened away from the centre of the output"
  ok "sway opens the $RESULT window at the centre of the output, not over the moved main window"
}

# The message box too, over the main window moved away from the centre.
with_message_box() {
  centred_on_output "$BOX" ||
    fail "the message box opened away from the centre of the output"
  ok "sway opens the message box at the centre of the output"
}

# A stale DISPLAY on a desktop that has only Wayland: the program falls back
# to Wayland itself and says nothing of the X server it could not reach. (No
# test starts an X server on display 4999: Xvfb -displayfd takes the lowest
# free number.)
after_end() {
  (DISPLAY=:4999 "$program" >"$RUN.stale.log" 2>&1; echo $? >"$RUN.stale.status") &
  on_wayland() {
    sway_windows | awk -F'\t' -v t="$NAME" '$9 == t && $10 == "xdg_shell" {print $1; found = 1}
      END {exit !found}'
  }
  poll 20 on_wayland >/dev/null || fail "with a stale DISPLAY the program did not open on Wayland"
  if grep -E 'qt\.qpa\.(xcb|plugin)|platform plugin|connect to display' "$RUN.stale.log"; then
    fail "with a stale DISPLAY the program printed the plug-in errors above"
  fi
  ask_close "$(on_wayland)"
  poll 10 test -s "$RUN.stale.status" || fail "with a stale DISPLAY the program did not end when closed"
  (($(<"$RUN.stale.status") == 0)) ||
    fail "with a stale DISPLAY the program ended with status $(<"$RUN.stale.status")"
  ok "with a stale DISPLAY the program opens on Wayland and prints no plug-in error"
}

run_scenario "$program"
