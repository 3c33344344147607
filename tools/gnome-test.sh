#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs PROGRAM under GNOME Shell on Wayland (headless, inside its own D-Bus
# session and a private system bus; as an unprivileged user, with a private
# home) as a GNOME user starts it, by its desktop entry's command, and checks
# what the shell's window list shows: the program runs through the
# desktop's X server (XWayland) with title bars the shell draws; the shell
# ties its windows to the desktop entry; the secondary window opens centred
# over the main window and stays above it; activating the disabled main
# window gives the keyboard back to the window that is up; a close request
# to a window behind a secondary window or a message box leaves the program
# running; no window asks for attention and no banner shows; closing the
# enabled main window ends the program with status 0. With SHOTS=DIR, it
# also saves the screen with each window up there.
# Usage: tools/gnome-test.sh PROGRAM tenselle|casora
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/packages.sh"
source "$here/session-lib.sh"
needs dbus-run-session dbus-daemon gnome-shell gdbus fusermount3 python3 setpriv
as_unprivileged "$0" "$@"
in_private_session --home "$0" "$@"
program=$1 which=$2
trap 'echo "FAIL: gnome-test.sh stopped at line $LINENO: $BASH_COMMAND"' ERR
case $which in
  tenselle) main_title=Tenselle second_title=Conjugation word=amo entry=org.latinaids.Tenselle ;;
  casora) main_title=Casora second_title="Here is puella declined:" word=puella entry=org.latinaids.Casora ;;
  *) echo "usage: tools/gnome-test.sh PROGRAM tenselle|casora" >&2; exit 2 ;;
esac

fail() { echo "FAIL: $*" >&2; exit 1; }
ok() { echo "ok: $*"; }

# The program on PATH under its own name, with its desktop entry: GNOME
# ignores an entry whose command it cannot find. The command keeps the
# program's process id and exit status.
bin=$HOME/bin run=$XDG_RUNTIME_DIR/program
mkdir -p "$bin" "$XDG_DATA_HOME/applications"
command=$(sed -n 's/^Exec=//p' "$here/../packaging/$entry.desktop")
printf '#!/bin/sh\n"%s" >"%s.log" 2>&1 &\necho $! >"%s.pid"\nwait $!\necho $? >"%s.status"\n' \
  "$program" "$run" "$run" "$run" >"$bin/$command"
chmod +x "$bin/$command"
export PATH=$bin:$PATH
cp "$here/../packaging/$entry.desktop" "$XDG_DATA_HOME/applications/"

# A test-only extension lets the shell answer Eval and Screenshot calls.
uuid=latin-test@latinaids.example.org
extension=$XDG_DATA_HOME/gnome-shell/extensions/$uuid
mkdir -p "$extension" "$XDG_CONFIG_HOME/glib-2.0/settings"
printf '{"uuid": "%s", "name": "Test access", "description": "Eval for tests", "shell-version": ["43"]}\n' \
  "$uuid" >"$extension/metadata.json"
cat >"$extension/extension.js" <<'JS'
function init() {
  return {
    enable() { global.context.unsafe_mode = true; },
    disable() { global.context.unsafe_mode = false; },
  };
}
JS
printf "[org/gnome/shell]\nenabled-extensions=['%s']\nwelcome-dialog-last-shown-version='999'\n" \
  "$uuid" >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
export GSETTINGS_BACKEND=keyfile

system_bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
pids=("$(tail -1 <<<"$system_bus")")
# The document portal that the shell starts mounts a file system in the
# runtime directory, which must go before the directory can.
trap 'kill "${pids[@]}" 2>/dev/null; fusermount3 -u -z "$XDG_RUNTIME_DIR/doc" 2>/dev/null || true' EXIT
DBUS_SYSTEM_BUS_ADDRESS=$(head -1 <<<"$system_bus") \
  gnome-shell --headless --wayland --virtual-monitor 1280x800 >"$XDG_RUNTIME_DIR/shell.log" 2>&1 &
pids+=($!)

# shell JS: what the shell's JavaScript expression JS gives, as JSON text.
shell() {
  local reply
  reply=$(gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
    --method org.gnome.Shell.Eval "$1" 2>/dev/null) || return 1
  # The reply is (true, 'JSON') when the expression gave a value.
  [[ $reply == "(true, "* ]] || { echo "shell: $reply" >&2; return 1; }
  python3 -c 'import ast, sys; print(ast.literal_eval(sys.argv[1][len("(true, "):-1]))' "$reply"
}
poll 30 shell 'global.context.unsafe_mode === true' >/dev/null 2>&1 ||
  { tail -20 "$XDG_RUNTIME_DIR/shell.log"; fail "GNOME Shell did not start"; }

# The program's windows, bottom to top, one a line: id, X11 (1/0),
# decorated by the shell (1/0), focused, wants attention, app id,
# transient-for id, frame x, y, width, height, title.
windows() {
  shell "global.display.sort_windows_by_stacking(
      global.get_window_actors().map(a => a.meta_window)).map(w => {
    const app = imports.gi.Shell.WindowTracker.get_default().get_window_app(w);
    const r = w.get_frame_rect();
    return [w.get_id(), w.get_client_type() === imports.gi.Meta.WindowClientType.X11 ? 1 : 0,
            w.decorated ? 1 : 0, global.display.focus_window === w ? 1 : 0, w.demands_attention || w.urgent ? 1 : 0,
            app ? app.get_id() : '', w.get_transient_for() ? w.get_transient_for().get_id() : 0,
            r.x, r.y, r.width, r.height, w.get_title()].join(String.fromCharCode(9));
  }).join(String.fromCharCode(10))" | python3 -c 'import json, sys; print(json.load(sys.stdin))'
}
ids_titled() { windows | awk -F'\t' -v t="$1" '$12 == t {print $1}'; }
field() { windows | awk -F'\t' -v id="$1" -v f="$2" '$1 == id {print $f}'; }
focused() { [[ $(field "$1" 4) == 1 ]]; }
one_titled() { local ids; ids=$(ids_titled "$1"); [[ -n $ids && $ids != *$'\n'* ]] && echo "$ids"; }
# wait_focused TITLE: the id of the one window titled TITLE, once it has the keyboard.
wait_focused() {
  local id
  poll 20 one_titled "$1" >/dev/null || fail "no window \"$1\""
  id=$(one_titled "$1")
  poll 10 focused "$id" || fail "the \"$1\" window does not get the keyboard"
  echo "$id"
}
box_up() { windows | awk -F'\t' -v t="$main_title" -v o="$1" '$12 == t && $1 != o && $4 == 1 {print $1}' | grep .; }
above() { windows | awk -F'\t' -v a="$1" -v b="$2" '$1 == a {ai = NR} $1 == b {bi = NR} END {exit !(ai > bi && bi)}'; }
# No window wants attention, and the shell shows no banner.
calm() {
  ! windows | awk -F'\t' '$5 == 1' | grep . >/dev/null &&
    [[ $(shell "imports.ui.main.messageTray.getSources().length") == 0 ]]
}
act() { shell "global.display.list_all_windows().filter(w => w.get_id() == $1)[0].$2(global.get_current_time()); true" >/dev/null; }
# Keys as the user types them, through a virtual keyboard of the shell's
# own (made once, below): KEY names a keysym (Return, BackSpace, ctrl+a), and
# any other word is typed letter by letter.
keys() {
  local js="const C = imports.gi.Clutter, G = imports.gi.GLib, k = global.latinKeyboard;
    const tap = (v, s) => k.notify_keyval(G.get_monotonic_time(), v, s);
    const press = v => { tap(v, C.KeyState.PRESSED); tap(v, C.KeyState.RELEASED); };"
  local key
  for key in "$@"; do
    case $key in
      Return | BackSpace | Shift_L) js+="press(C.KEY_$key);" ;;
      ctrl+a) js+="tap(C.KEY_Control_L, C.KeyState.PRESSED); press(C.KEY_a);
        tap(C.KEY_Control_L, C.KeyState.RELEASED);" ;;
      *) js+="for (const c of '$key') press(C.unicode_to_keysym(c.charCodeAt(0)));" ;;
    esac
  done
  shell "$js true" >/dev/null
}
# The shell opens its overview when its start-up is complete, which can
# come after Eval answers; the overview would take the keys.
started_up() { [[ $(shell 'imports.ui.main.layoutManager._startingUp') == false ]]; }
poll 30 started_up || fail "GNOME Shell does not finish starting"
overview_closed() {
  [[ $(shell 'const o = imports.ui.main.overview; if (o.visible) o.hide(); o.visible || o.animationInProgress') == false ]]
}
poll 10 overview_closed || fail "the shell's overview does not close"
# The shell's own notices (the unsafe mode the extension set) go, so that
# any banner later is the program's.
shell 'imports.ui.main.messageTray.getSources().forEach(s => s.destroy()); true' >/dev/null
# One virtual keyboard for the whole run, made and used once before the
# program starts: the first keys of a keyboard just made can be lost.
shell "const C = imports.gi.Clutter;
  global.latinKeyboard = C.get_default_backend().get_default_seat()
      .create_virtual_device(C.InputDeviceType.KEYBOARD_DEVICE); true" >/dev/null
keys Shift_L

type_word() { keys ctrl+a BackSpace "$1" Return; }
running() { [[ ! -s $run.status ]] && kill -0 "$program_pid" 2>/dev/null; }
ended() { ! running; }
refuses() {
  act "$1" delete
  ! poll 2 ended || fail "a close request to $2 ended the program"
  [[ -n $(field "$1" 1) ]] || fail "a close request to $2 closed it"
}
shot() {
  [[ -n ${SHOTS:-} ]] || return 0
  gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell/Screenshot \
    --method org.gnome.Shell.Screenshot.Screenshot false false "$SHOTS/$1" >/dev/null
}

# Started by its desktop entry, as from the shell's launcher.
shell "imports.gi.Shell.AppSystem.get_default().lookup_app('$entry.desktop').open_new_window(-1); true" \
  >/dev/null || fail "the shell knows no $entry.desktop"
poll 10 test -s "$run.pid" || fail "the shell did not start the program"
program_pid=$(<"$run.pid")

main=$(wait_focused "$main_title")
[[ $(field "$main" 2) == 1 ]] || fail "the program runs on Wayland, not through XWayland"
[[ $(field "$main" 3) == 1 ]] || fail "the shell draws no title bar for the main window"
ok "the program runs through XWayland, in title bars the shell draws"
[[ $(field "$main" 6) == "$entry.desktop" ]] || fail "the shell ties the main window to '$(field "$main" 6)'"
ok "the shell ties the main window to $entry.desktop"
shot "$which-gnome-main.png"

type_word "$word"
second=$(wait_focused "$second_title")
[[ $(field "$second" 7) == "$main" ]] || fail "the $second_title window is not transient for the main window"
above "$second" "$main" || fail "the $second_title window opens below the main window"
read -r mx my mw mh <<<"$(field "$main" 8) $(field "$main" 9) $(field "$main" 10) $(field "$main" 11)"
read -r sx sy sw sh <<<"$(field "$second" 8) $(field "$second" 9) $(field "$second" 10) $(field "$second" 11)"
((2 * sx + sw - 2 * mx - mw <= 2 && 2 * mx + mw - 2 * sx - sw <= 2 &&
  2 * sy + sh - 2 * my - mh <= 2 && 2 * my + mh - 2 * sy - sh <= 2)) ||
  fail "the $second_title window ($sx,$sy ${sw}x$sh) is not centred over the main window ($mx,$my ${mw}x$mh)"
ok "the $second_title window opens centred over the main window with the keyboard"
shot "$which-gnome-second.png"

act "$main" activate
poll 5 focused "$second" || fail "activating the main window left the keyboard there"
above "$second" "$main" || fail "activating the main window raised it over the $second_title window"
ok "activating the disabled main window gives the keyboard back to the $second_title window"

refuses "$main" "the main window behind the $second_title window"
ok "a close request to the main window behind the $second_title window is refused"

act "$second" delete
poll 5 focused "$main" || fail "the main window does not get the keyboard back"
ok "closing the $second_title window hands the keyboard back"

case $which in
  tenselle)
    type_word a  # one letter: the warning
    owner=$main ;;
  casora)
    type_word rex
    wait_focused Declension >/dev/null
    keys Return  # 3rd
    wait_focused Gender >/dev/null
    keys Return  # Masculine
    owner=$(wait_focused "Genitive Singular")
    type_word is ;;  # too short: the warning
esac
poll 10 box_up "$owner" >/dev/null || fail "no message box over window $owner with the keyboard"
box=$(box_up "$owner")
above "$box" "$owner" || fail "the message box is below its window"
shot "$which-gnome-message.png"
refuses "$owner" "the window behind the message box"
poll 5 box_up "$owner" >/dev/null || fail "the message box lost the keyboard"
ok "a close request to the window behind the message box is refused"
keys Return  # its OK
poll 5 focused "$owner" || fail "the window behind the message box does not get the keyboard back"
[[ $owner == "$main" ]] || act "$owner" delete

calm || fail "a window asked for attention: $(windows | awk -F'\t' '$5 == 1')"
ok "no window asked for attention and no banner showed"

poll 5 focused "$main" || fail "the main window does not get the keyboard back"
act "$main" delete
poll 5 ended || fail "closing the main window did not end the program"
poll 5 test -s "$run.status" || fail "the program's shell did not end"
status=$(<"$run.status")
((status == 0)) || fail "the program ended with status $status"
ok "closing the main window ends the program with status 0"
