#!/usr/bin/env bash
# Takes a PNG of every window of both programs, driven by keyboard under a
# private Xvfb display (xdotool, ImageMagick's import).
# Usage: tools/screenshots.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$1 out=$2
mkdir -p "$out"
unset QT_QPA_PLATFORM

exec 3< <(Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp 4>&1 2>/dev/null)
xvfb_pid=$!
read -r -t 20 display <&3
export DISPLAY=:$display
pids=()
trap 'kill "${pids[@]}" $xvfb_pid 2>/dev/null' EXIT

window() {  # TITLE: waits for the window and prints its id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) && [[ -n $id ]] &&
      { sleep 0.3; echo "$id"; return; }
    sleep 0.1
  done
  echo "no window \"$1\"" >&2
  return 1
}

shot() {  # TITLE FILE
  import -window "$(window "$1")" "$out/$2"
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
