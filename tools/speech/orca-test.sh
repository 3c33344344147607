#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives PROGRAM with the Orca screen reader (Debian orca, speech-dispatcher,
# espeak-ng) listening, and checks what Orca says, read back from its debug
# log (lines "SPEECH OUTPUT:"): opening the result window for the program's
# word (tools/desktops/programs.ini) speaks every form with its person or case;
# then, with real key presses at a
# human pace (xdotool), the text box is read whole when the window over it
# closes, Shift+Tab names the selected option it lands on, and (Tenselle) an
# arrow selects the next option and reads the prompt it changed to, as does
# Space on an option that is not selected (the focus put there through
# AT-SPI, as a screen reader's own navigation can).
#
# Everything runs privately: its own home, runtime directory, D-Bus session
# and accessibility bus, its own Xvfb display, and speech-dispatcher set to
# libao's null driver (so no sound card is needed). Everything it starts is
# ended by PID. Orca runs once per user, so this test does not run beside
# another Orca (nor beside itself). Prints Orca's speech.
# Usage: tools/speech/orca-test.sh PROGRAM tenselle|casora
# (ORCA_DEBUG_COPY=FILE keeps Orca's whole debug log there.)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../packages.sh"
source "$here/../desktops/session-lib.sh"
needs dbus-run-session Xvfb xwininfo xdotool orca pgrep py:pyatspi
program=${1:-} which=${2:-}
program_or_usage "$which"
in_private_session --accessibility --home "$0" "$@"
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

# The result window's labels for WORD as Orca reads them, "what: form",
# one a line.
paradigm() {
  local labels forms i
  IFS=';' read -ra labels <<<"$(program_fact "$which" labels)"
  read -ra forms <<<"$(program_fact "$which" forms)"
  for i in "${!forms[@]}"; do
    echo "${labels[i]# }: ${forms[i]}"
  done
}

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
# group_named_once MARK GROUP WHAT [TIMES]: after MARK, GROUP's name was said
# as a line of its own TIMES times (once by default: on the way in, with the
# frame, "GROUP panel."). Orca 48 names the enclosing frame before every
# option whatever the program exposes: without a member-of relation, which
# Qt cannot give, it takes each option for the first of a new group. So the
# count is checked under Orca 43 only.
group_named_once() {
  local times=${4:-1} lines
  if ((orca_release >= 48)); then
    echo "ok: $3: the group's name is not counted under Orca $orca_release"
    return
  fi
  lines=$(speech "$(($1 + 1))" | grep -cxE "$2 panel\.?|$2\.?" || true)
  ((lines == times)) && { echo "ok: $3 names the group $times time(s)"; return; }
  fail_after "$1" "$3 names the group $times time(s), not $lines"
}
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

# The result is opened through AT-SPI (the word set, the button pressed);
# the keyboard flows after it use real key presses.
# On a busy machine Orca can take a while to announce a program's first
# window.
wait_speech "$NAME frame" 60
settle
/usr/bin/python3 "$here/drive.py" open-result "$which" "$WORD" >/dev/null
wait_speech "$RESULT dialog" 40
mapfile -t pairs < <(paradigm)
expect_all "$(speech | grep -F "$RESULT dialog")" "${pairs[@]}"
case $which in
  tenselle)
    at=$(mark)
    press Return  # Conjugate Another, back to the text box
    expect_after "$at" "(^|[ :])$WORD([ .]|$)" "the text box is read whole ($WORD) when the $RESULT window closes"
    at=$(mark)
    press shift+Tab
    # Orca 43 ends the option's name with a full stop ("1st. selected"),
    # Orca 48 does not ("1st selected radio button.").
    expect_after "$at" "(^| )1st\.? +selected" "Shift+Tab from the text box names the selected option, 1st"
    press Tab  # back to the text box, which selects its text
    at=$(mark)
    press Return
    expect_after "$at" "$RESULT dialog" "Enter in the text box opens the $RESULT window again"
    ! said_after "$at" "unselected" ||
      fail_after "$at" "leaving the text box for the $RESULT window says nothing of its selection"
    echo "ok: leaving the text box for the $RESULT window says nothing of its selection"
    press Return shift+Tab shift+Tab  # Conjugate Another, 1st, Active
    at=$(mark)
    press shift+Tab  # Active, then Present
    expect_after "$at" "Tense panel\.? +(Tense\. +)?Present" "Shift+Tab into the Tense group names the group, then Present"
    group_named_once "$at" Tense "entering the Tense group"
    at=$(mark)
    press Down
    expect_after "$at" "Past.*selected.*Enter the second part of the verb" \
      "Down selects Past and reads the prompt it changed to"
    group_named_once "$at" Tense "Down within the Tense group" 0
    settle
    /usr/bin/python3 "$here/drive.py" focus-option "$NAME" Perfect >/dev/null
    at=$(mark)
    press space
    expect_after "$at" "selected.*Enter the third part of the verb" \
      "Space on Perfect selects it and reads the prompt it changed to"
    ! said_after "$at" "$NAME (frame|dialog).*Enter the third part" ||
      fail_after "$at" "the prompt read after Space is the notice alone, not the window's name first"
    echo "ok: the prompt read after Space is the notice alone"
    ;;
  casora)
    press Return  # New Word
    type_text rex
    at=$(mark)
    press Return
    expect_after "$at" "Declension dialog To which declension does this noun belong\?" \
      "the Declension question is read with its window"
    press Tab  # on to its OK
    at=$(mark)
    press shift+Tab
    expect_after "$at" "(^| )3rd\.? +selected" "Shift+Tab from OK names the selected option, 3rd"
    group_named_once "$at" Declension "entering the Declension group"
    at=$(mark)
    press Return  # 3rd
    expect_after "$at" "Gender dialog What gender is this word\?" "the Gender question is read with its window"
    at=$(mark)
    press Return  # Masculine
    expect_after "$at" "Genitive Singular dialog Please enter the genitive singular:" \
      "the Genitive Singular question is read with its window"
    type_text regis
    press Return Return  # the genitive, New Word
    type_text "$WORD"
    press alt+h a
    expect_after "$at" "$ABOUT" "the About window opens"
    at=$(mark)
    press Return
    expect_after "$at" "(^|[ :])$WORD([ .]|$)" "the text box is read whole ($WORD) when the About window closes"
    ;;
esac
echo "Orca said:"
speech | sed 's/^/  /'
