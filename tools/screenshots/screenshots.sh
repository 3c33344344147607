#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a PNG of every window of both programs, with its title bar, driven
# by keyboard on a private Xvfb display under the openbox window manager
# (xdotool, ImageMagick's import), one of the main windows under the GTK
# platform theme with a dark GTK theme, as a GNOME desktop gives them, and
# Tenselle's main window, focused option and File menu under GNOME's two
# high-contrast themes.
# Each is taken once the window has the keyboard and two captures a tenth
# of a second apart are the same. The desktop's font, which menus and menu
# bars take, is pinned to Liberation Sans (tools/screenshots/screenshot-fonts.conf), so
# that pictures from two machines agree.
#   BUILD_DIR     the programs of that build tree;
#   --root ROOT   the programs installed in the Debian root ROOT, started
#                 there (chroot) from their desktop entries' Exec lines;
#   --no-cursor   windows with a text box are taken with the focus moved on
#                 to the next control (Tab), so that no blinking text cursor
#                 makes two runs' pictures differ;
#   --machine-fonts  the desktop's font is left as the machine's fontconfig
#                 gives it, not pinned.
# Usage: tools/screenshots/screenshots.sh [--no-cursor] [--machine-fonts] BUILD_DIR|--root ROOT OUT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../packages.sh"
source "$here/../desktops/session-lib.sh"
needs dbus-run-session Xvfb xwininfo xdotool xprop openbox import convert
(($# >= 2)) || { echo "usage: tools/screenshots/screenshots.sh [--no-cursor] [--machine-fonts] BUILD_DIR|--root ROOT OUT_DIR" >&2; exit 2; }
in_private_session "$0" "$@"
no_cursor=0 root= fonts=pinned
[[ ${1:-} == --no-cursor ]] && { no_cursor=1; shift; }
[[ ${1:-} == --machine-fonts ]] && { fonts=machine; shift; }
if [[ ${1:-} == --root ]]; then
  root=$2
  shift 2
else
  build=$1
  shift
fi
out=$1
mkdir -p "$out"
[[ -z $root ]] || cp "$here/screenshot-fonts.conf" "$root/tmp/"
root_fonts=() build_fonts=()
if [[ $fonts == pinned ]]; then
  root_fonts=(FONTCONFIG_FILE=/tmp/screenshot-fonts.conf)
  build_fonts=(FONTCONFIG_FILE="$here/screenshot-fonts.conf")
fi
start_xvfb
pids=($XVFB_PID)
capture=$(mktemp -d)
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$capture"' EXIT
start_openbox
pids+=($OPENBOX_PID)

# start PROGRAM [NAME=VALUE...]: starts tenselle or casora with the settings.
start() {
  local program=$1
  shift
  if [[ -n $root ]]; then
    local exec
    exec=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$(program_fact "$program" entry).desktop")
    chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/bin:/bin LANG=C.UTF-8 \
      DISPLAY="$DISPLAY" DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" \
      NO_AT_BRIDGE=1 QT_ACCESSIBILITY=0 "${root_fonts[@]}" "$@" \
      /bin/sh -c "$exec" &
  else
    env "${build_fonts[@]}" "$@" "$build/$(program_fact "$program" binary)" &
  fi
  pids+=($!)
}

# steady WINDOW [CROP]: whether two captures of WINDOW (cut to CROP, an
# ImageMagick geometry) in a row are the same.
steady() {
  import -frame -window "$1" ${2:+-crop "$2"} "ppm:$capture/new" 2>/dev/null || return 1
  if [[ -f $capture/last ]] && cmp -s "$capture/new" "$capture/last"; then return 0; fi
  mv "$capture/new" "$capture/last"
  return 1
}

shot() {  # TITLE FILE [text]: the window titled TITLE, which may hold a text box
  local id
  id=$(wait_window "$1")
  if ((no_cursor)) && [[ ${3:-} == text ]]; then
    xdotool key Tab
  fi
  rm -f "$capture/last"
  poll 10 steady "$id" || { echo "the window \"$1\" does not hold still" >&2; exit 1; }
  convert "ppm:$capture/last" -define png:exclude-chunks=date,time "$out/$2"
  if ((no_cursor)) && [[ ${3:-} == text ]]; then
    xdotool key shift+Tab
  fi
  echo "$out/$2"
}

# menu_shot WINDOW FILE: WINDOW with its frame, and the menu open over it.
menu_shot() {
  local x y width height left right top bottom
  read -r x y width height < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF}
    /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
  IFS=', ' read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //')
  rm -f "$capture/last"
  poll 10 steady root \
    "$((width + left + right))x$((height + top + bottom))+$((x - left))+$((y - top))" ||
    { echo "the menu does not hold still" >&2; exit 1; }
  convert "ppm:$capture/last" -define png:exclude-chunks=date,time "$out/$2"
  echo "$out/$2"
}

load_program tenselle
start tenselle
shot "$NAME" tenselle-main.png text
xdotool key shift+Tab  # to the selected conjugation, 1st
shot "$NAME" tenselle-focused-option.png
xdotool key alt+f
menu_shot "$(wait_window "$NAME")" tenselle-menu.png
xdotool key Escape Escape Tab  # the menu closed, back to the text box
wait_window "$NAME" >/dev/null
xdotool type "$WORD"
xdotool key Return
shot "$RESULT" tenselle-conjugation.png
xdotool key Return
wait_window "$NAME" >/dev/null
xdotool key alt+h a
shot "$ABOUT" tenselle-about.png
xdotool key Return
wait_window "$NAME" >/dev/null
xdotool key alt+f e

load_program casora
start casora
shot "$NAME" casora-main.png text
xdotool type rex
xdotool key Return
shot Declension casora-declension.png
xdotool key Return
shot Gender casora-gender.png
xdotool key Return
shot "Genitive Singular" casora-genitive.png text
xdotool type regis
xdotool key Return
shot "$(result_title casora rex)" casora-declined.png
xdotool key Return
wait_window "$NAME" >/dev/null
xdotool key alt+h a
shot "$ABOUT" casora-about.png
xdotool key Return
wait_window "$NAME" >/dev/null
xdotool key alt+f e

load_program tenselle
start tenselle XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
shot "$NAME" tenselle-main-dark.png text
xdotool key alt+f e

# Under GNOME's high-contrast themes: the focus in the text box, then on an
# option, then the File menu open, then the focus on Exit, a button that is
# not the default one.
for pair in HighContrast:high-contrast HighContrastInverse:high-contrast-inverse; do
  theme=${pair%%:*} name=${pair#*:}
  start tenselle XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=$theme
  shot "$NAME" "tenselle-$name.png" text
  xdotool key shift+Tab  # to the selected conjugation, 1st
  shot "$NAME" "tenselle-$name-focused-option.png"
  xdotool key alt+f
  menu_shot "$(wait_window "$NAME")" "tenselle-$name-menu.png"
  xdotool key Escape Escape
  wait_window "$NAME" >/dev/null
  xdotool key Tab Tab Tab  # from 1st through the text box and Conjugate to Exit
  shot "$NAME" "tenselle-$name-focused-button.png"
  xdotool key alt+f e
  poll 10 count_is "$NAME" 0 || { echo "$NAME did not end" >&2; exit 1; }
done

# At twice the size, as a 2x desktop scale gives it, under the design's look
# and both high-contrast themes: every option indicator, Fut. Perfect's
# among them, drawn whole.
for pair in :main HighContrast:high-contrast HighContrastInverse:high-contrast-inverse; do
  theme=${pair%%:*} name=${pair#*:}
  settings=(QT_SCALE_FACTOR=2)
  [[ -z $theme ]] || settings+=(XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=$theme)
  start tenselle "${settings[@]}"
  # (Without its title bar: on this 768-pixel screen the window is placed at
  # its top, the title bar above it.)
  shot "$NAME" "tenselle-$name-2x.png" text
  xdotool key alt+f e
  poll 10 count_is "$NAME" 0 || { echo "$NAME did not end" >&2; exit 1; }
done
