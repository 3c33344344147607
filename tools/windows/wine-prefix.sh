# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Wine prefix that the Windows build's tests, its fit checks and its
# start-up probes share, and use_wine_prefix to make it whole before use.
# Source it (after packages.sh).

# The project's own prefix, under this machine's cache (kept across runs).
LATIN_WINE_PREFIX=${XDG_CACHE_HOME:-$HOME/.cache}/latin-study-aids/wine-prefix

# use_wine_prefix: exports WINEPREFIX, the one already named or else the
# project's own, and makes the project's own when it is not whole (12 to
# 18 s). It is made aside, under a lock, and moved into place only once
# Wine's server has ended and so written the registry (wineboot returns
# before that); one run at a time makes it, the others wait. A making cut
# short (a time limit, a killed build) leaves nothing that a later run
# takes for a whole prefix; the next run makes it anew. A prefix named by
# WINEPREFIX is the caller's, used as it is.
use_wine_prefix() {
  needs wineboot wineserver flock
  if [[ -n ${WINEPREFIX:-} ]]; then
    export WINEPREFIX
    return
  fi
  export WINEPREFIX=$LATIN_WINE_PREFIX
  [[ -f $WINEPREFIX/.whole ]] && return
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    [[ -f $WINEPREFIX/.whole ]] && exit
    echo "making the Wine prefix $WINEPREFIX" >&2
    local dir
    for dir in "$WINEPREFIX" "$WINEPREFIX.new"; do
      [[ -d $dir ]] && WINEPREFIX=$dir wineserver -k 2>/dev/null || true
      rm -rf "$dir"
    done
    WINEPREFIX=$WINEPREFIX.new WINEDEBUG=-all wineboot -i >/dev/null 2>&1
    WINEPREFIX=$WINEPREFIX.new wineserver -w
    touch "$WINEPREFIX.new/.whole"
    mv "$WINEPREFIX.new" "$WINEPREFIX"
  ) 9>"$WINEPREFIX.lock"
}
