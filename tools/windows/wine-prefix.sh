# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Wine prefix that the Windows build's tests, its fit checks and its
# start-up probes share, use_wine_prefix to make it whole before use, and
# start_wine_session and end_wine_session around a run of many programs.
# Source it (after packages.sh).

# Every wait on Wine's server (wineserver -w, which returns once the
# server has ended) and every start of a prefix (wineboot) has a limit,
# WINE_CALL_SECONDS (120 by default; making a prefix takes 12 to 18 s, the
# longest of them): a Wine program that never ends fails the step that
# waited for it, saying so.
for wine_command in wineserver wineboot; do
  eval "$wine_command() {
    local status=0
    timeout -k 2 \"\${WINE_CALL_SECONDS:-120}\" $wine_command \"\$@\" || status=\$?
    ((status != 124 && status != 137)) ||
      echo \"$wine_command \$* did not return within \${WINE_CALL_SECONDS:-120} s (WINEPREFIX=\$WINEPREFIX)\" >&2
    return \$status
  }"
done
unset wine_command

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
  needs wine wineboot wineserver flock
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

# start_wine_session: starts WINEPREFIX's Wine session ahead of the programs
# that will run in it: its server, kept until end_wine_session, and the
# session's own processes (services, devices, the desktop), with their
# output to nowhere. The first program of a session starts those processes,
# and they inherit its standard output and error and hold them open until
# the session ends: ctest waits for a test's output to end, and counted the
# test that happened to start the session as running until then (18 to 93 s
# on two cores, where the test took 2). The same holds for the desktop's
# own process: Wine's server closes a desktop one second after the last
# program on it has gone, and the next program starts a desktop process of
# its own, which held that program's output until the next pause of a
# second (a test of 1 s counted as 12 to 14 s on a loaded two-core
# machine). So a command interpreter, waiting for input that never comes,
# stays on the desktop for the whole session. Returns once the desktop
# runs. Call use_wine_prefix first.
start_wine_session() {
  wineserver -p </dev/null >/dev/null 2>&1
  WINEDEBUG=-all timeout -k 2 "${WINE_CALL_SECONDS:-120}" wine wineboot.exe --init </dev/null >/dev/null 2>&1 ||
    { echo "Wine's session did not start in $WINEPREFIX (wineboot --init: status $?, limit ${WINE_CALL_SECONDS:-120} s)" >&2
      return 1; }
  local deadline=$((SECONDS + 30))
  until session_runs 'explorer.exe /desktop'; do
    ((SECONDS < deadline)) || { echo "Wine's desktop did not start in $WINEPREFIX" >&2; return 1; }
    sleep 0.1
  done
  local input
  exec {input}< <(exec sleep infinity 2>/dev/null)
  WINE_SESSION_INPUT=$!
  WINEDEBUG=-all wine cmd.exe <&"$input" >/dev/null 2>&1 &
  exec {input}<&-
}

# session_runs COMMAND: whether a process of WINEPREFIX's session runs
# COMMAND (its Windows command line, in part).
session_runs() {
  local pid
  for pid in $(pgrep -f "$1"); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -Fx "WINEPREFIX=$WINEPREFIX" >/dev/null &&
      return 0
  done
  return 1
}

# end_wine_session: ends WINEPREFIX's session and its server, and returns
# once the server has written the prefix.
end_wine_session() {
  [[ -z ${WINE_SESSION_INPUT:-} ]] || kill "$WINE_SESSION_INPUT" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  wineserver -w
}
