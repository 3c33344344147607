#!/usr/bin/env bash
# Takes a PNG of every window of both programs, with its title bar, driven
# by keyboard on a private Xvfb display under the openbox window manager
# (xdotool, ImageMagick's import), and one of the main windows under the
# GTK platform theme with a dark GTK theme, as a GNOME desktop gives them.
# Usage: tools/screenshots.sh BUILD_DIR OUT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb-lib.sh"
in_private_session "$0" "$@"
build=$1 out=$2
mkdir -p "$out"
source "$here/packages.sh"
ensure_packages imagemagick
start_xvfb
pids=($XVFB_PID)
trap 'kill "${pids[@]}" 2>/dev/null' EXIT
start_openbox
pids+=($OPENBOX_PID)

shot() {  # TITLE FILE
  import -frame -window "$(wait_window "$1")" "$out/$2"
  echo "$out/$2"
}

keys() { xdotool "$@"; sleep 0.3; }

"$build/tenselle/ui/tenselle" &
pids+=($!)
shot Tenselle tenselle-main.png
keys type amo
keys key Return
shot Conjugation tenselle-conjugation.png
keys key Return
keys key alt+h a
shot "About Tenselle" tenselle-about.png
keys key Return
keys key alt+f e

"$build/casora/ui/casora" &
pids+=($!)
shot Casora casora-main.png
keys type rex
keys key Return
shot Declension casora-declension.png
keys key Return
shot Gender casora-gender.png
keys key Return
shot "Genitive Singular" casora-genitive.png
keys type regis
keys key Return
shot "Here is rex declined:" casora-declined.png
keys key Return
keys key alt+h a
shot "About Casora" casora-about.png
keys key Return
keys key alt+f e

XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark \
  "$build/tenselle/ui/tenselle" &
pids+=($!)
keys key --delay 0 Tab  # nothing: lets the window come up
shot Tenselle tenselle-main-dark.png
keys key alt+f e
