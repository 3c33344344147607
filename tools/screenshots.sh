#!/usr/bin/env bash
# Takes a PNG of every window of both programs, with its title bar, driven
# by keyboard on a private Xvfb display under the openbox window manager
# (xdotool, ImageMagick's import), and one of the main windows under the
# GTK platform theme with a dark GTK theme, as a GNOME desktop gives them.
# Usage: tools/screenshots.sh BUILD_DIR OUT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/packages.sh"
source "$here/session-lib.sh"
needs dbus-run-session Xvfb xwininfo xdotool openbox import
in_private_session "$0" "$@"
build=$1 out=$2
mkdir -p "$out"
start_xvfb
pids=($XVFB_PID)
trap 'kill "${pids[@]}" 2>/dev/null' EXIT
start_openbox
pids+=($OPENBOX_PID)

shot() {  # TITLE FILE
  import -frame -window "$(wait_window "$1")" "$out/$2"
  echo "$out/$2"
}

"$build/tenselle/ui/tenselle" &
pids+=($!)
shot Tenselle tenselle-main.png
xdotool type amo
xdotool key Return
shot Conjugation tenselle-conjugation.png
xdotool key Return
wait_window Tenselle >/dev/null
xdotool key alt+h a
shot "About Tenselle" tenselle-about.png
xdotool key Return
wait_window Tenselle >/dev/null
xdotool key alt+f e

"$build/casora/ui/casora" &
pids+=($!)
shot Casora casora-main.png
xdotool type rex
xdotool key Return
shot Declension casora-declension.png
xdotool key Return
shot Gender casora-gender.png
xdotool key Return
shot "Genitive Singular" casora-genitive.png
xdotool type regis
xdotool key Return
shot "Here is rex declined:" casora-declined.png
xdotool key Return
wait_window Casora >/dev/null
xdotool key alt+h a
shot "About Casora" casora-about.png
xdotool key Return
wait_window Casora >/dev/null
xdotool key alt+f e

XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark \
  "$build/tenselle/ui/tenselle" &
pids+=($!)
shot Tenselle tenselle-main-dark.png
xdotool key alt+f e
