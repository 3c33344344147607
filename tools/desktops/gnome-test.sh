#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs PROGRAM under GNOME Shell 43 (Debian 12) or 48 (Debian 13) on
# Wayland (headless, inside its own
# D-Bus session and a private system bus; as an unprivileged user, with a
# private home) as a GNOME user starts it, by its desktop entry's command,
# through the desktop scenario (tools/desktops/desktop-scenario.sh), read from the
# shell's window list. Besides the scenario: the program runs through the
# desktop's X server (XWayland) with title bars the shell draws; the shell
# ties its windows to the desktop entry; no banner shows. With SHOTS=DIR,
# it also saves the screen with each window up there. With ON_WAYLAND=1,
# instead of the scenario, a smoke run on Wayland itself (Qt's wayland
# platform, as QT_QPA_PLATFORM=wayland chooses it): the main window opens
# with the keyboard, the word opens the result window, and closing the
# windows ends the program with status 0. On another Shell than 43 or 48 it
# stops at once, saying so.
# Usage: [SHOTS=DIR] [ON_WAYLAND=1] tools/desktops/gnome-test.sh PROGRAM tenselle|casora
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../packages.sh"
source "$here/session-lib.sh"
needs dbus-run-session dbus-daemon gnome-shell gdbus gsettings fusermount3 python3 setpriv
program=${1:-} which=${2:-}
program_or_usage "$which"
version=$(gnome-shell --version | sed -n 's/^GNOME Shell \([0-9]*\).*/\1/p')
[[ $version == 43 || $version == 48 ]] || {
  echo "tools/desktops/gnome-test.sh: GNOME Shell $version; this test knows Shell 43 (Debian 12) and 48 (Debian 13)" >&2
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

# What differs between the two Shells, all here:
# - how the shell is let answer Eval and Screenshot calls: Shell 43 has no
#   switch for it, and a test-only extension sets its unsafe mode; Shell 48
#   has --unsafe-mode (and loads extensions as modules);
# - how Eval reaches the shell's modules and GObject's libraries: Shell 43
#   evaluates in a script, with the importer `imports`; Shell 48 in its
#   D-Bus module, awaiting what the expression gives, so a dynamic import()
#   of the module's resource and of gi:// reaches them. Either way they are
#   put once in global.latin (main: the shell's ui/main.js; Shell, Meta,
#   Clutter, GLib), which every expression below uses;
# - the title bars' buttons: Shell 48 draws X11 title bars with a GTK 4
#   helper that takes them from GTK's settings (below).
# The rest is common to both: the overview (Shell 48 starts in it), the
# message tray's sources, the layout manager's start-up flag, the window
# actors and their frames.
shell_flags=()
mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
settings="[org/gnome/shell]\nwelcome-dialog-last-shown-version='999'\n"
case $version in
  43)
    uuid=latin-test@latinaids.example.org
    extension=$XDG_DATA_HOME/gnome-shell/extensions/$uuid
    mkdir -p "$extension"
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
    settings+="enabled-extensions=['$uuid']\n"
    libraries='global.latin = {main: imports.ui.main, Shell: imports.gi.Shell, Meta: imports.gi.Meta,
      Clutter: imports.gi.Clutter, GLib: imports.gi.GLib}; true'
    ;;
  48)
    shell_flags=(--unsafe-mode)
    # The title bars of X11 windows are drawn by a GTK 4 helper
    # (mutter-x11-frames), which takes their buttons from GTK's settings:
    # in a GNOME session the settings daemon hands it the desktop's
    # button-layout, which this session runs no daemon for.
    mkdir -p "$XDG_CONFIG_HOME/gtk-4.0"
    printf '[Settings]\ngtk-decoration-layout=%s\n' \
      "$(gsettings get org.gnome.desktop.wm.preferences button-layout | tr -d "'")" \
      >"$XDG_CONFIG_HOME/gtk-4.0/settings.ini"
    libraries="Promise.all(['resource:///org/gnome/shell/ui/main.js', 'gi://Shell', 'gi://Meta', 'gi://Clutter',
      'gi://GLib'].map(m => import(m))).then(([main, Shell, Meta, Clutter, GLib]) => {
        global.latin = {main, Shell: Shell.default, Meta: Meta.default, Clutter: Clutter.default,
          GLib: GLib.default};
        return true; })"
    ;;
esac
printf "$settings" >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
export GSETTINGS_BACKEND=keyfile

system_bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
pids=("$(sed -n 2p <<<"$system_bus")")
# The document portal that the shell starts mounts a file system in the
# runtime directory, which must go before the directory can.
trap 'kill -CONT "${pids[@]}" 2>/dev/null; kill "${pids[@]}" 2>/dev/null; fusermount3 -u -z "$XDG_RUNTIME_DIR/doc" 2>/dev/null || true' EXIT
DBUS_SYSTEM_BUS_ADDRESS=$(sed -n 1p <<<"$system_bus") \
  gnome-shell --headless --wayland ${shell_flags[@]+"${shell_flags[@]}"} --virtual-monitor 1280x800 \
  >"$DESKTOP_LOG" 2>&1 &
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
shell "$libraries" >/dev/null || fail "Eval does not reach GNOME Shell $version's modules"

# The adapter. The shell hands the keyboard to the window a program
# activates.
ACTIVATION=keyboard
# The program's windows, bottom to top (the shell's stacking), with, after
# the title: X11 (1/0), decorated by the shell (1/0) and the app id.
gnome_windows() {
  shell "global.display.sort_windows_by_stacking(
      global.get_window_actors().map(a => a.meta_window)).map(w => {
    const app = global.latin.Shell.WindowTracker.get_default().get_window_app(w);
    const r = w.get_frame_rect();
    return [w.get_id(), global.display.focus_window === w ? 1 : 0, w.demands_attention || w.urgent ? 1 : 0,
            w.get_transient_for() ? w.get_transient_for().get_id() : 0,
            r.x, r.y, r.width, r.height, w.get_title(),
            w.get_client_type() === global.latin.Meta.WindowClientType.X11 ? 1 : 0, w.decorated ? 1 : 0,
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
  local js="const C = global.latin.Clutter, G = global.latin.GLib, k = global.latinKeyboard;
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
  sources=$(shell "global.latin.main.messageTray.getSources().map(s => s.title).join(String.fromCharCode(10))" |
    python3 -c 'import json, sys; print(json.load(sys.stdin))')
  [[ -z $sources ]] || sed 's/^/a banner from /' <<<"$sources"
}
# Started by its desktop entry, as from the shell's launcher.
start_program() {
  shell "global.latin.Shell.AppSystem.get_default().lookup_app('$ENTRY.desktop').open_new_window(-1); true" \
    >/dev/null || fail "the shell knows no $ENTRY.desktop"
}

# The shell opens its overview when its start-up is complete, which can
# come after Eval answers; the overview would take the keys. (No public
# interface says when the start-up is over: the layout manager's
# startup-complete signal, which the shell's JavaScript has in every
# version, is emitted before any Eval could listen for it.)
started_up() { [[ $(shell 'global.latin.main.layoutManager._startingUp') == false ]]; }
poll 30 started_up || fail "GNOME Shell does not finish starting"
overview_closed() {
  [[ $(shell 'const o = global.latin.main.overview; if (o.visible) o.hide(); o.visible || o.animationInProgress') == false ]]
}
poll 10 overview_closed || fail "the shell's overview does not close"
# The shell's own notices (the unsafe mode the extension set) go, so that
# any banner later is the program's.
shell 'global.latin.main.messageTray.getSources().forEach(s => s.destroy()); true' >/dev/null
# One virtual keyboard for the whole run, made and used once before the
# program starts: the first keys of a keyboard just made can be lost.
shell "const C = global.latin.Clutter;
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
  shot "$which-gnome$version-main.png"
}
after_result() { shot "$which-gnome$version-second.png"; }
with_message_box() { shot "$which-gnome$version-message.png"; }

# on_wayland PROGRAM: the smoke run on Wayland itself.
on_wayland() {
  scenario_wrapper
  sed -i '1s/^/export QT_QPA_PLATFORM=wayland; /' "$RUN"
  start_program "$1"
  poll 10 test -s "$RUN.pid" || fail "the desktop did not start the program"
  PROGRAM_PID=$(<"$RUN.pid")
  MAIN=$(wait_focused "$NAME")
  [[ $(gnome_field "$MAIN" 10) == 0 ]] || fail "the program runs through XWayland, not on Wayland"
  ok "the main window opens on Wayland with the keyboard"
  type_word "$WORD"
  SECOND=$(wait_focused "$RESULT")
  ok "the word opens the $RESULT window with the keyboard"
  ask_close "$SECOND"
  poll 5 focused "$MAIN" || fail "closing the $RESULT window does not hand the keyboard back"
  closing_main_ends_program
  ok "closing the windows ends the program with status 0"
}

if [[ ${ON_WAYLAND:-} == 1 ]]; then
  on_wayland "$program"
else
  run_scenario "$program"
fi
