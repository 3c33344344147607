# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The screen reader's session of the Orca tests (tools/speech/orca-test.sh
# for the desktop programs, tools/web/web-orca-test.sh for the web pages).
# Sourced inside a private session with its accessibility bus
# (in_private_session --accessibility), it starts a private Xvfb display,
# speech-dispatcher on libao's null driver and Orca, waits until Orca has
# spoken and gone quiet, and ends everything it started (and what its
# caller adds to `pids`) on exit. Then it gives what Orca said
# (speech, said, wait_speech, mark, said_after, expect_after, fail_after),
# waiting for Orca to be quiet (settle), real keys at a human pace (press,
# type_text) and Orca's release (orca_release). Orca runs once per user, so
# no two of these sessions run side by side.
# Orca allows one instance per user; a screen reader in use is not replaced.
if pgrep -x orca >/dev/null || pgrep -f '^/usr/bin/python3 /usr/bin/orca' >/dev/null; then
  echo "FAIL: Orca is already running for this user; this test starts its own" >&2
  exit 1
fi
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher"
echo "default_driver=null" >"$HOME/.libao"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "/etc/speech-dispatcher/modules/espeak-ng.conf"
DefaultModule espeak-ng
CONF
log=$XDG_RUNTIME_DIR/orca.log

# A key is held down while the program answers it (press, below), and the
# server repeats no key held for less than a minute.
start_xvfb -ardelay 60000
pids=($XVFB_PID)
# running PID...: true while any PID is a process that has not ended (a
# zombie has ended).
running() {
  local pid state
  for pid; do
    state=$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null) || continue
    [[ $state != Z ]] && return 0
  done
  return 1
}
ended() { ! running "$@"; }
# Ends everything started here and reaps this shell's own children: where
# nothing reaps orphans (some containers' first process), an unreaped Orca
# would stay in the process table, and the next Orca would refuse to start.
cleanup() {
  local children=("${pids[@]}")
  [[ -z ${ORCA_DEBUG_COPY:-} ]] || cp "$log" "$ORCA_DEBUG_COPY" 2>/dev/null || true
  local pidfile=$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid
  [[ -f $pidfile ]] && pids+=("$(<"$pidfile")")
  kill "${pids[@]}" 2>/dev/null || true
  poll 2 ended "${pids[@]}" || true
  kill -KILL "${pids[@]}" 2>/dev/null || true
  wait "${children[@]}" 2>/dev/null || true
}
trap cleanup EXIT
/usr/bin/python3 -c 'import pyatspi; pyatspi.Registry.getDesktop(0).childCount'

# speech [FROM]: what Orca has said, one utterance a line, from line FROM.
# (Orca's debug log is its own, and its format changes between releases;
# no public interface reports what a screen reader said. Speech
# dispatcher's modules hear the same text, but through a module of one's
# own, which is more than this test needs.)
speech() {
  sed -n "s/^.*SPEECH OUTPUT: '\(.*\)' *{'established.*$/\1/p" "$log" 2>/dev/null |
    tail -n +"${1:-1}"
}
said() { speech | grep -F -- "$1" >/dev/null; }
# wait_speech TEXT [SECONDS]: waits until Orca has said a line holding TEXT.
# On failure it shows what Orca said and the end of its debug log.
wait_speech() {
  poll "${2:-20}" said "$1" && return
  echo "FAIL: Orca never said \"$1\". It said:"
  speech | sed 's/^/  /'
  echo "The end of Orca's debug log:"
  tail -n 40 "$log" | sed 's/^/  /'
  exit 1
}
# quiet: whether Orca's log has not grown for the last eight calls, a tenth
# of a second apart under poll.
log_size=-1 quiet_calls=0
quiet() {
  local size
  size=$(stat -c %s "$log" 2>/dev/null || echo 0)
  if ((size == log_size)); then ((++quiet_calls)); else quiet_calls=0; fi
  log_size=$size
  ((quiet_calls >= 8))
}
# settle: waits (up to ten seconds) until Orca has been quiet for a while, so
# that the program is not driven while Orca is busy.
settle() {
  log_size=-1 quiet_calls=0
  poll 10 quiet || true
}

# Orca's debug log is written line by line (Orca itself buffers it, and the
# last things said could sit in the buffer): its customisation module, which
# it loads from the user's data directory once the log is open, says so.
mkdir -p "$XDG_DATA_HOME/orca"
cat >"$XDG_DATA_HOME/orca/orca-customizations.py" <<'PY'
from orca import debug
if debug.debugFile:
    debug.debugFile.reconfigure(line_buffering=True)
PY
orca --debug-file="$log" >"$XDG_RUNTIME_DIR/orca.out" 2>&1 &
pids+=($!)
wait_speech "Screen reader on."
# Orca says so before it starts taking events; the program starts once it
# has gone quiet.
settle

# mark: the number of lines Orca has said so far.
mark() { speech | wc -l; }
# said_after MARK REGEX: whether what Orca said after MARK, its lines joined
# by spaces, matches REGEX.
said_after() { speech "$(($1 + 1))" | tr '\n' ' ' | grep -E -- "$2" >/dev/null; }
# expect_after MARK REGEX WHAT: waits until Orca says a line matching REGEX
# after MARK, and fails naming WHAT otherwise.
expect_after() {
  if poll 20 said_after "$1" "$2"; then
    echo "ok: $3"
    return
  fi
  echo "FAIL: $3: Orca said, after the key:"
  speech "$(($1 + 1))" | sed 's/^/  /'
  exit 1
}
# fail_after MARK WHAT: fails naming WHAT, with what Orca said after MARK.
fail_after() {
  echo "FAIL: $2: Orca said, after the key:"
  speech "$(($1 + 1))" | sed 's/^/  /'
  exit 1
}
# The release of Orca that speaks, 43 on Debian 12 and 48 on Debian 13.
orca_release=$(orca --version 2>/dev/null | sed -n 's/^Orca version \([0-9]*\).*/\1/p')
# press KEY...: real key presses, each once Orca is quiet. A single key is
# held down until Orca is quiet again: Orca 43 takes a key event that
# reaches it after one window has gone and before it has announced the next
# for a sign of where the keyboard is, and then announces nothing of the new
# window, and a key let go in the few tens of milliseconds between (as
# xdotool's own key presses are, once in a dozen runs) would leave the
# check to chance. A chord (alt+h) is pressed and let go at once: held, the
# menu it opens closed again at once now and then (twice in two dozen runs).
press() {
  local key
  for key; do
    settle
    if [[ $key == *+* ]]; then
      xdotool key --delay 150 "$key"
      continue
    fi
    xdotool keydown "$key"
    settle
    xdotool keyup "$key"
  done
}
# type_text TEXT: typed key by key at a human pace.
type_text() {
  settle
  xdotool type --delay 150 "$1"
}
