#!/usr/bin/env bash
# Takes a PNG of every window of both programs, driven by keyboard on a
# private Xvfb display (xdotool, ImageMagick's import).
# Usage: tools/screenshots.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$1 out=$2
mkdir -p "$out"
source "$(dirname "$0")/xvfb-lib.sh"
start_xvfb
pids=()
trap 'kill "${pids[@]}" $XVFB_PID 2>/dev/null' EXIT

shot() {  # TITLE FILE
  import -window "$(wait_window "$1")" "$out/$2"
  echo "$out/$2"
}

keys() { xdotool "$@"; sleep 0.2; }

"$build/tenselle/ui/tenselle" &
pids+=($!)
shot Tenselle tenselle-main.png
keys type amo
keys key Return
shot Conjugation tenselle-conjugation.png
keys key Return
keys key alt+h a
shot "About Tenselle" tenselle-about.png
kill "${pids[@]}"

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
