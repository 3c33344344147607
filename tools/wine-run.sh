#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows PROGRAM built here under Wine, as ctest's emulator for the
# Windows build: with MinGW-w64's own run-time libraries (libstdc++,
# libgcc, winpthread) and any directories in LATIN_WINE_DLLS (Qt's, say,
# separated by colons) on Wine's search path, in WINEPREFIX (unless one is
# named, a prefix of the project's own under ~/.cache, made on first use,
# one run at a time), with Wine's own messages off unless WINEDEBUG asks
# for them. Status: PROGRAM's.
# Usage: tools/wine-run.sh PROGRAM [ARGUMENT...]
set -euo pipefail
source "$(dirname "$0")/packages.sh"
needs wine winepath wineboot flock
(($#)) || { echo "usage: tools/wine-run.sh PROGRAM [ARGUMENT...]" >&2; exit 2; }
export WINEPREFIX=${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/latin-study-aids/wine-prefix}
if [[ ! -f $WINEPREFIX/system.reg ]]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  flock "$WINEPREFIX.lock" sh -c '[ -f "$WINEPREFIX/system.reg" ] || WINEDEBUG=-all wineboot -i >/dev/null 2>&1'
fi
to_windows() { winepath -w "$1" 2>/dev/null; }
dirs=(/usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib)
IFS=: read -ra extra <<<"${LATIN_WINE_DLLS:-}"
path=
for dir in "${dirs[@]}" "${extra[@]}"; do
  [[ -n $dir ]] && path+="${path:+;}$(to_windows "$dir")"
done
export WINEPATH=$path WINEDEBUG=${WINEDEBUG:--all}
exec wine "$@"
