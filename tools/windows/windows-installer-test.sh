#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the Windows installer of BUILD_DIR (made by its windows_packages
# target) as a student and a lab would, under Wine, in a Wine prefix and
# home of its own on its own Xvfb display under openbox: installs silently for the user
# (/S /CurrentUser), checks the files, the Start-menu shortcuts and the
# Apps & features entry, starts each program from its shortcut's target and
# walks one flow in each with real key presses (Tenselle: amo and Enter
# gives the Conjugation window with amo, amas, amat; Casora: puella and
# Enter gives "Here is puella declined:"), the forms read back from the
# clipboard (Ctrl+C), and uninstalls silently, checking that nothing is
# left. Then the same for all users (Wine's user is an administrator) into
# a folder named with /D=. With OUT_DIR, keeps a screenshot of each result
# window there. Wine gives every program a Windows desktop of its own
# making; its menu-entry builder is off, so nothing reaches this machine's
# own menus. With LATIN_SIGN_CA=CERT.pem, the installed programs and the
# uninstaller must carry signatures that verify against that certificate.
# Usage: [LATIN_SIGN_CA=CERT.pem] tools/windows/windows-installer-test.sh BUILD_DIR [OUT_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../packages.sh"
source "$here/../desktops/session-lib.sh"
source "$here/wine-prefix.sh"
needs dbus-run-session wine wineboot wineserver winepath Xvfb xwininfo xdotool xclip import openbox python3 osslsigncode
build=$(cd "${1:?usage: tools/windows/windows-installer-test.sh BUILD_DIR [OUT_DIR]}" && pwd)
out=${2:+$(mkdir -p "$2" && cd "$2" && pwd)}
installer=$(ls "$build"/latin-study-aids-*-setup.exe)
version=$(basename "$installer" | sed 's/^latin-study-aids-\(.*\)-setup\.exe$/\1/')
in_private_session --home "$0" "$@"

export WINEPREFIX=$HOME/wine WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
start_xvfb
start_openbox
trap 'wineserver -k 2>/dev/null || true; kill $OPENBOX_PID $XVFB_PID 2>/dev/null || true' EXIT
wineboot -i >/dev/null 2>&1
# A Windows path as this machine sees it; and a folder Windows names.
unix() { winepath -u "$1" 2>/dev/null; }
folder() { unix "$(wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')"; }
fail() { echo "FAIL: $*"; exit 1; }

key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\LatinStudyAids'
files=(COPYING.txt Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll THIRD-PARTY-NOTICES.txt Uninstall.exe casora.exe
  libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll platforms/qwindows.dll
  styles/qwindowsvistastyle.dll tenselle.exe)

# check_installed DIR MENU ROOT: the files in DIR are exactly those above,
# MENU holds both shortcuts, each naming its program in DIR, and ROOT's
# uninstall entry has every value Apps & features shows.
check_installed() {
  local dir=$1 menu=$2 root=$3 listed expected app target values name
  listed=$(cd "$dir" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
  expected=$(printf '%s\n' "${files[@]}" | LC_ALL=C sort)
  [[ $listed == "$expected" ]] || fail "$dir holds:"$'\n'"$listed"
  for app in Tenselle Casora; do
    [[ -f $menu/$app.lnk ]] || fail "no Start-menu entry $menu/$app.lnk"
    target=$(unix "$(python3 "$here/lnk-target.py" "$menu/$app.lnk")")
    [[ $target -ef $dir/${app,,}.exe ]] || fail "$app.lnk leads to $target"
  done
  values=$(wine reg query "${key/HKCU/$root}" 2>/dev/null | tr -d '\r') || fail "no $root uninstall entry"
  for name in DisplayName DisplayVersion Publisher DisplayIcon EstimatedSize UninstallString \
    QuietUninstallString; do
    grep -q "^ *$name " <<<"$values" || fail "the uninstall entry lacks $name:"$'\n'"$values"
  done
  grep -qE "^ *DisplayVersion +REG_SZ +$version\$" <<<"$values" || fail "DisplayVersion is not $version"
  grep -qE '^ *DisplayName +REG_SZ +Tenselle and Casora$' <<<"$values" || fail "DisplayName"
  if [[ -n ${LATIN_SIGN_CA:-} ]]; then
    for name in tenselle.exe casora.exe Uninstall.exe; do
      osslsigncode verify -CAfile "$LATIN_SIGN_CA" -in "$dir/$name" >/dev/null 2>&1 ||
        fail "the installed $name is not signed by $LATIN_SIGN_CA's certificate"
    done
    echo "ok: the installed programs and the uninstaller are signed"
  fi
  echo "ok: installed in $(wine winepath -w "$dir" 2>/dev/null | tr -d '\r'): ${#files[@]} files, two Start-menu entries, the uninstall entry in $root"
}

# clipboard_has WORD...: whether the clipboard holds every WORD, each whole.
clipboard_has() {
  local text word
  text=$(xclip -selection clipboard -o 2>/dev/null) || return 1
  for word; do grep -qw -- "$word" <<<"$text" || return 1; done
}

# walk PROGRAM TITLE WORD RESULT FORM...: starts PROGRAM, types WORD in the
# window TITLE and presses Enter; the window RESULT comes up, and Ctrl+C
# there copies every FORM.
walk() {
  local program=$1 title=$2 word=$3 result=$4 id
  shift 4
  wine "$program" >/dev/null 2>&1 &
  wait_window "$title" 30 >/dev/null || fail "$title did not start from $program"
  xdotool type --delay 50 "$word"
  xdotool key Return
  id=$(wait_window "$result" 10) || fail "Enter after $word did not open \"$result\""
  xdotool key ctrl+c
  poll 5 clipboard_has "$@" || fail "\"$result\" copied: $(xclip -selection clipboard -o 2>/dev/null)"
  echo "ok: $title from its shortcut: $word and Enter give \"$result\" with $*"
  [[ -z $out ]] || import -frame -window "$id" "$out/${title,,}-wine.png"
  wineserver -k
  wineserver -w
}

# uninstall DIR MENU ROOT: the silent uninstall leaves nothing behind.
uninstall() {
  local dir=$1 menu=$2 root=$3
  wine "$dir/Uninstall.exe" /S
  wineserver -w  # the uninstaller runs on from a copy of itself
  [[ ! -e $dir ]] || fail "the uninstall left $(cd "$dir" && find . | tr '\n' ' ')"
  [[ ! -e $menu/Tenselle.lnk && ! -e $menu/Casora.lnk ]] || fail "the uninstall left a shortcut"
  ! wine reg query "${key/HKCU/$root}" >/dev/null 2>&1 || fail "the uninstall left the $root entry"
  echo "ok: the silent uninstall left no file, shortcut or registry entry"
}

# flows DIR MENU ROOT: everything after an install.
flows() {
  check_installed "$@"
  walk "$(unix "$(python3 "$here/lnk-target.py" "$2/Tenselle.lnk")")" Tenselle amo Conjugation amo amas amat
  walk "$(unix "$(python3 "$here/lnk-target.py" "$2/Casora.lnk")")" Casora puella \
    "Here is puella declined:" puella puellae puellam
  uninstall "$@"
}

echo "== for the user alone: /S /CurrentUser"
wine "$installer" /S /CurrentUser || fail "the installer failed"
flows "$(folder LOCALAPPDATA)/Programs/Tenselle and Casora" \
  "$(folder APPDATA)/Microsoft/Windows/Start Menu/Programs" HKCU
echo "== for all users, elevated: /S /D=C:\\Lab\\Latin"
wine "$installer" /S '/D=C:\Lab\Latin' || fail "the installer failed"
flows "$(unix 'C:\Lab\Latin')" "$(folder ProgramData)/Microsoft/Windows/Start Menu/Programs" HKLM
