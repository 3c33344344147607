#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows PROGRAM built here under Wine, as ctest's emulator for the
# Windows build: with MinGW-w64's own run-time libraries (libstdc++,
# libgcc, winpthread) and any directories in LATIN_WINE_DLLS (Qt's, say,
# separated by colons) on Wine's search path, in WINEPREFIX (unless one is
# named, the project's own, made whole on first use: tools/windows/wine-prefix.sh),
# with Wine's own messages off unless WINEDEBUG asks for them, and the
# folder of this machine's Liberation fonts as Qt's font folder.
# Status: PROGRAM's.
# Usage: tools/windows/wine-run.sh PROGRAM [ARGUMENT...]
set -euo pipefail
source "$(dirname "$0")/../packages.sh"
source "$(dirname "$0")/wine-prefix.sh"
needs wine fc-match
(($#)) || { echo "usage: tools/windows/wine-run.sh PROGRAM [ARGUMENT...]" >&2; exit 2; }
use_wine_prefix
# A path of this machine as Windows programs see it, through the drive Z:
# that every new prefix maps to the root (worked out here: winepath would
# start Wine once more for every path, and every test).
to_windows() { local unix=${1//\//\\}; echo "Z:$unix"; }
dirs=(/usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib)
IFS=: read -ra extra <<<"${LATIN_WINE_DLLS:-}"
path=
for dir in "${dirs[@]}" "${extra[@]}"; do
  [[ -n $dir ]] && path+="${path:+;}$(to_windows "$dir")"
done
# Qt's offscreen platform, which the window tests use, reads its fonts from
# one folder: the one that holds Liberation Sans, the font the windows are
# laid out in where the design's is missing. (Wine hands a Windows program
# no QT_ variable of this machine's, except one named with WINE before it.)
if [[ -z ${WINEQT_QPA_FONTDIR:-} ]] && font=$(fc-match -f '%{file}' 'Liberation Sans:bold' 2>/dev/null); then
  WINEQT_QPA_FONTDIR=$(to_windows "$(dirname "$font")")
  export WINEQT_QPA_FONTDIR
fi
export WINEPATH=$path WINEDEBUG=${WINEDEBUG:--all}
exec wine "$@"
