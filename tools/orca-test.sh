#!/usr/bin/env bash
# Drives PROGRAM by keyboard with the Orca screen reader (Debian orca,
# speech-dispatcher, espeak-ng) listening, and checks what Orca says, read
# back from its debug log (lines "SPEECH OUTPUT:"): opening Tenselle's
# Conjugation window for amo speaks all six forms with their persons;
# opening Casora's result for puella speaks all ten forms with their cases.
#
# Everything runs privately: its own home, runtime directory, D-Bus session
# and accessibility bus, its own Xvfb display, and speech-dispatcher set to
# libao's null driver (so no sound card is needed). Everything it starts is
# ended by PID. Orca runs once per user, so this test does not run beside
# another Orca (nor beside itself). Prints Orca's speech.
# Usage: tools/orca-test.sh PROGRAM tenselle|casora
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/packages.sh"
source "$here/session-lib.sh"
needs dbus-run-session Xvfb xwininfo orca pgrep py:pyatspi
in_private_session --accessibility --home "$0" "$@"
program=$1 which=$2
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

start_xvfb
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
speech() {
  sed -n "s/^.*SPEECH OUTPUT: '\(.*\)' *{'established.*$/\1/p" "$log" 2>/dev/null |
    tail -n +"${1:-1}"
}
said() { speech | grep -qF -- "$1"; }
# wait_speech TEXT [SECONDS]: waits until Orca has said a line holding TEXT.
wait_speech() {
  poll "${2:-20}" said "$1" && return
  echo "FAIL: Orca never said \"$1\". It said:"
  speech | sed 's/^/  /'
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

orca --debug-file="$log" >"$XDG_RUNTIME_DIR/orca.out" 2>&1 &
pids+=($!)
wait_speech "Screen reader on."
"$program" &
pids+=($!)

expect_all() {  # WINDOW_LINE PAIR...: each "what: form" was said in WINDOW_LINE
  local line=$1 pair
  shift
  for pair in "$@"; do
    grep -qF -- "$pair" <<<"$line" || { echo "FAIL: \"$pair\" was not said"; exit 1; }
  done
  echo "ok: said all $# forms with what they are"
}

# The word goes in and the button is pressed through AT-SPI, as the
# keyboard would do it: keys typed at the program while Orca is busy can be
# held back for Qt's 25-second wait on the screen reader's answer.
case $which in
  tenselle)
    wait_speech "Tenselle dialog"
    settle
    /usr/bin/python3 "$here/atspi/drive.py" open-result tenselle amo >/dev/null
    wait_speech "Conjugation dialog" 40
    expect_all "$(speech | grep -F "Conjugation dialog")" \
      "1st person singular: amo" "2nd person singular: amas" "3rd person singular: amat" \
      "1st person plural: amamus" "2nd person plural: amatis" "3rd person plural: amant"
    ;;
  casora)
    wait_speech "Casora dialog"
    settle
    /usr/bin/python3 "$here/atspi/drive.py" open-result casora puella >/dev/null
    wait_speech "Here is puella declined: dialog" 40
    expect_all "$(speech | grep -F "Here is puella declined: dialog")" \
      "nominative singular: puella" "genitive singular: puellae" "dative singular: puellae" \
      "accusative singular: puellam" "ablative singular: puella" \
      "nominative plural: puellae" "genitive plural: puellarum" "dative plural: puellis" \
      "accusative plural: puellas" "ablative plural: puellis"
    ;;
  *) echo "usage: tools/orca-test.sh PROGRAM tenselle|casora" >&2; exit 2 ;;
esac
echo "Orca said:"
speech | sed 's/^/  /'
