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
source "$here/orca-lib.sh"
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
