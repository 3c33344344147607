#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs PROGRAM under GNOME Shell 43 on Wayland (headless, inside its own
# D-Bus session and a private system bus; as an unprivileged user, with a
# private home) as a GNOME user starts it, by its desktop entry's command,
# through the desktop scenario (tools/desktops/desktop-scenario.sh), read from the
# shell's window list. Besides the scenario: the program runs through the
# desktop's X server (XWayland) with title bars the shell draws; the shell
# ties its windows to the desktop entry; no banner shows. With SHOTS=DIR,
# it also saves the screen with each window up there. On another Shell
# than 43 it stops at once, saying so.
# Usage: tools/desktops/gnome-test.sh PROGRAM tenselle|casora
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../packages.sh"
source "$here/session-lib.sh"
needs dbus-run-session dbus-daemon gnome-shell gdbus fusermount3 python3 setpriv
program=${1:-} which=${2:-}
program_or_usage "$which"
# The test extension and the shell's JavaScript read below are Shell 43's
# (Debian 12); Shell 45 and later load extensions as modules and give Eval
# no access to the shell's own modules.
version=$(gnome-shell --version | sed -n 's/^GNOME Shell \([0-9]*\).*/\1/p')
[[ $version == 43 ]] || {
  echo "tools/desktops/gnome-test.sh: GNOME Shell $version; this test is written for Shell 43 (Debian 12)" >&2
  exit 2
}
as_unprivileged "$0" "$@"
in_private_session --home "$0" "$@"
source "$here/desktop-scenario.sh"
DESKTOP_LOG=$XDG_RUNTIME_DIR/shell.log

# The program on PATH under its own name, with its desktop entry: GNOME
# ignores an entry whose command it cannot find. The command runs the
# program through the scenario's wrapper.
bin=$HOME/bin
mkdir -p "$bin" "$XDG_DATA_HOME/applications"
command=$(sed -n 's/^Exec=//p' "$here/../../packaging/$ENTRY.desktop")
printf '#!/bin/sh\nexec sh "%s" "%s"\n' "$RUN" "$program" >"$bin/$command"
chmod +x "$bin/$command"
export PATH=$bin:$PATH
cp "$here/../../packaging/$ENTRY.desktop" "$XDG_DATA_HOME/applications/"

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
pids=("$(sed -n 2p <<<"$system_bus")")
# The document portal that the shell starts mounts a file system in the
# runtime directory, which must go before the directory can.
trap 'kill -CONT "${pids[@]}" 2>/dev/null; kill "${pids[@]}" 2>/dev/null; fusermount3 -u -z "$XDG_RUNTIME_DIR/doc" 2>/dev/null || true' EXIT
DBUS_SYSTEM_BUS_ADDRESS=$(sed -n 1p <<<"$system_bus") \
  gnome-shell --headless --wayland --virtual-monitor 1280x800 >"$DESKTOP_LOG" 2>&1 &
pids+=($!)
DESKTOP_PID=$!

# shell JS: what the shell's JavaScript expression JS gives, as JSON text.
shell() {
  local reply
  reply=$(gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
    --method org.gnome.Shell.Eval "$1" 2>/dev/null) || return 1
  # The reply is (true, 'JSON') when the expression gave a value.
  [[ $reply == "(true, "* ]] || { echo "shell: $reply" >&2; return 1; }
  python3 -c 'import ast, sys; print(ast.literal_eval(sys.argv[1][len("(true, "):-1]))' "$reply"
}
poll 30 shell 'global.context.unsafe_mode === true' >/dev/null 2>&1 || fail "GNOME Shell did not start"

# The adapter. The shell hands the keyboard to the window a program
# activates.
ACTIVATION=keyboard
# The program's windows, bottom to top (the shell's stacking), with, after
# the title: X11 (1/0), decorated by the shell (1/0) and the app id.
gnome_windows() {
  shell "global.display.sort_windows_by_stacking(
      global.get_window_actors().map(a => a.meta_window)).map(w => {
    const app = imports.gi.Shell.WindowTracker.get_default().get_window_app(w);
    const r = w.get_frame_rect();
    return [w.get_id(), global.display.focus_window === w ? 1 : 0, w.demands_attention || w.urgent ? 1 : 0,
            w.get_transient_for() ? w.get_transient_for().get_id() : 0,
            r.x, r.y, r.width, r.height, w.get_title(),
            w.get_client_type() === imports.gi.Meta.WindowClientType.X11 ? 1 : 0, w.decorated ? 1 : 0,
            app ? app.get_id() : ''].join(String.fromCharCode(9));
  }).join(String.fromCharCode(10))" | python3 -c 'import json, sys; print(json.load(sys.stdin))'
}
windows() { gnome_windows | cut -f1-9; }
gnome_field() { gnome_windows | awk -F'\t' -v id="$1" -v f="$2" '$1 == id {print $f}'; }
act() { shell "global.display.list_all_windows().filter(w => w.get_id() == $1)[0].$2(global.get_current_time()); true" >/dev/null; }
ask_close() { act "$1" delete; }
activate() { act "$1" activate; }
# Keys as the user types them, through a virtual keyboard of the shell's
# own (made once, below).
send_keys() {
  local js="const C = imports.gi.Clutter, G = imports.gi.GLib, k = global.latinKeyboard;
    const tap = (v, s) => k.notify_keyval(G.get_monotonic_time(), v, s);
    const press = v => { tap(v, C.KeyState.PRESSED); tap(v, C.KeyState.RELEASED); };"
  local key
  for key; do
    case $key in
      Return | BackSpace | Shift_L) js+="press(C.KEY_$key);" ;;
      ctrl+a) js+="tap(C.KEY_Control_L, C.KeyState.PRESSED); press(C.KEY_a);
        tap(C.KEY_Control_L, C.KeyState.RELEASED);" ;;
      *) js+="for (const c of '$key') press(C.unicode_to_keysym(c.charCodeAt(0)));" ;;
    esac
  done
  shell "$js true" >/dev/null
}
# The banners the shell shows. (The message tray's sources are the shell's
# own JavaScript; the public way, from any version, would be to watch the
# session bus for org.freedesktop.Notifications calls, which misses the
# shell's own notices.)
desktop_notices() {
  local sources
  sources=$(shell "imports.ui.main.messageTray.getSources().map(s => s.title).join(String.fromCharCode(10))" |
    python3 -c 'import json, sys; print(json.load(sys.stdin))')
  [[ -z $sources ]] || sed 's/^/a banner from /' <<<"$sources"
}
# Started by its desktop entry, as from the shell's launcher.
start_program() {
  shell "imports.gi.Shell.AppSystem.get_default().lookup_app('$ENTRY.desktop').open_new_window(-1); true" \
    >/dev/null || fail "the shell knows no $ENTRY.desktop"
}

# The shell opens its overview when its start-up is complete, which can
# come after Eval answers; the overview would take the keys. (No public
# interface says when the start-up is over: the layout manager's
# startup-complete signal, which the shell's JavaScript has in every
# version, is emitted before any Eval could listen for it.)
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
send_keys Shift_L

# GNOME's own steps.
# shot FILE: the screen, once the shell shows no banner (its own, raised by
# the test bed, would be in the picture otherwise).
tray_empty() { [[ -z $(desktop_notices) ]]; }
shot() {
  [[ -n ${SHOTS:-} ]] || return 0
  poll 10 tray_empty || fail "a banner stays up for the picture: $(desktop_notices)"
  gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell/Screenshot \
    --method org.gnome.Shell.Screenshot.Screenshot false false "$SHOTS/$1" >/dev/null
}
after_main() {
  [[ $(gnome_field "$MAIN" 10) == 1 ]] || fail "the program runs on Wayland, not through XWayland"
  [[ $(gnome_field "$MAIN" 11) == 1 ]] || fail "the shell draws no title bar for the main window"
  ok "the program runs through XWayland, in title bars the shell draws"
  [[ $(gnome_field "$MAIN" 12) == "$ENTRY.desktop" ]] ||
    fail "the shell ties the main window to '$(gnome_field "$MAIN" 12)'"
  ok "the shell ties the main window to $ENTRY.desktop"
  shot "$which-gnome-main.png"
}
after_result() { shot "$which-gnome-second.png"; }
with_message_box() { shot "$which-gnome-message.png"; }

run_scenario "$program"
