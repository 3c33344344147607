# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One scenario of a program on a desktop, written once over a small adapter
# for each desktop (tools/desktops/wm-test.sh for openbox, tools/desktops/sway-test.sh,
# tools/desktops/gnome-test.sh). Source it after tools/desktops/session-lib.sh, once the
# desktop runs, with the adapter defined, then call run_scenario PROGRAM.
#
# The scenario: the program starts and its main window has the keyboard;
# the word opens the result window, transient for the main window, above it
# and centred over it; activating the disabled main window leaves the
# keyboard with the window that is up (or, where the desktop only marks it,
# marks it); a close request to the main window behind it is refused; closing
# the result window hands the keyboard back; on the road to the warning, a
# close request to the window behind the message box is refused and the box
# keeps the keyboard; no window asks for attention of its own; closing the
# main window ends the program with status 0. A failure prints the windows
# then on the desktop and the last lines of the desktop's and the program's
# logs.
#
# The adapter defines:
#   windows         the program's windows, bottom to top, one a line, the
#                   fields tab-separated: id, has the keyboard (1/0), asks for
#                   attention (1/0), the id it is transient for (0 for none,
#                   - where the desktop does not say), its frame's x, y,
#                   width and height (each - where the desktop does not say),
#                   and its title;
#   send_keys KEY...  Return, BackSpace, ctrl+a, or a word typed letter by
#                   letter, as the user types them;
#   ask_close ID    a close request, as from the title bar;
#   activate ID     activation, as the user asks for it (a click on the
#                   window, its task-bar entry);
#   start_program PROGRAM  starts PROGRAM as the desktop does, through
#                   "sh $RUN PROGRAM" (scenario_wrapper writes $RUN);
#   ACTIVATION      what activating the disabled main window gives: keyboard
#                   (the window that is up takes the keyboard back and stays
#                   above it) or urgent (the desktop lets no program take the
#                   keyboard, raises the window the user asked for and marks
#                   the window that asks);
#   DESKTOP_LOG     the desktop's log file.
# and may define these steps of its own, which run where their names say:
#   after_main, after_result, after_activation, before_closing_result,
#   with_message_box, after_end; and desktop_notices, which prints what the
#   desktop shows of its own accord (a banner), one a line. The steps find
#   the windows' ids in MAIN, SECOND (the result window), and, with the
#   message box up, OWNER (the window under it) and BOX.
#
# Every call the adapter makes to the desktop has a time limit
# (tools/desktops/session-lib.sh), so a desktop that stops answering fails
# the run, with the report, within the limits of the steps. To show it,
# STOP_DESKTOP_AT=STEP stops the desktop's process (DESKTOP_PID, which the
# adapter sets) with SIGSTOP once step STEP has run.

trap 'echo "FAIL: $(basename "$0") stopped at line $LINENO: $BASH_COMMAND" >&2; report' ERR

# The program's wrapper: its process id, its output and its exit status
# land beside RUN.
RUN=$XDG_RUNTIME_DIR/program
scenario_wrapper() {
  printf '%s\n' 'echo $$ >"$0.pid"; "$1" >"$0.log" 2>&1; echo $? >"$0.status"' >"$RUN"
}

# report: the windows on the desktop, and the last lines of the desktop's
# and the program's logs.
report() {
  {
    echo "  the windows, bottom to top (id, keyboard, attention, transient for, x, y, width, height, title):"
    windows 2>&1 | sed 's/^/    /'
    echo "  the desktop's log:"
    tail -n 20 "$DESKTOP_LOG" 2>/dev/null | sed 's/^/    /'
    echo "  the program's log:"
    tail -n 20 "$RUN.log" 2>/dev/null | sed 's/^/    /'
  } >&2
}
fail() {
  echo "FAIL: $*" >&2
  report
  exit 1
}
ok() { echo "ok: $*"; }

# field ID N: field N of window ID's line.
field() { windows | awk -F'\t' -v id="$1" -v f="$2" '$1 == id {print $f}'; }
ids_titled() { windows | awk -F'\t' -v t="$1" '$9 == t {print $1}'; }
one_titled() {
  local ids
  ids=$(ids_titled "$1")
  [[ -n $ids && $ids != *$'\n'* ]] && echo "$ids"
}
focused() { [[ $(field "$1" 2) == 1 ]]; }
# above A B: whether the desktop stacks window A above window B.
above() {
  windows | awk -F'\t' -v a="$1" -v b="$2" '$1 == a {ai = NR} $1 == b {bi = NR} END {exit !(ai > bi && bi)}'
}
# wait_focused TITLE: the id of the one window titled TITLE, once it has the
# keyboard.
wait_focused() {
  local id
  poll 20 one_titled "$1" >/dev/null || fail "no window \"$1\""
  id=$(one_titled "$1")
  poll 10 focused "$id" || fail "the \"$1\" window does not get the keyboard"
  echo "$id"
}
# box_up OWNER: the id of the message box over window OWNER (titled like
# the program), while it has the keyboard.
box_up() {
  windows | awk -F'\t' -v t="$NAME" -v o="$1" '$9 == t && $1 != o && $2 == 1 {print $1; found = 1}
    END {exit !found}'
}
running() { [[ ! -s $RUN.status ]] && kill -0 "$PROGRAM_PID" 2>/dev/null; }
ended() { ! running; }
type_word() { send_keys ctrl+a BackSpace "$1" Return; }
# refuses ID WHAT: a close request to window ID leaves it and the program
# there. A refusal shows only as nothing happening: the program is given two
# seconds to end, ten times what ending takes it under load.
refuses() {
  ask_close "$1"
  ! poll 2 ended || fail "a close request to $2 ended the program"
  [[ -n $(field "$1" 1) ]] || fail "a close request to $2 closed it"
}
# The windows that ask for attention, and what the desktop shows unasked.
attention() {
  windows | awk -F'\t' '$3 == 1' && desktop_notices
}
desktop_notices() { :; }
calm() {
  local asking
  asking=$(attention) || fail "the desktop did not say which windows ask for attention"
  [[ -z $asking ]]
}
# closing_main_ends_program: a close request to the main window ends the
# program, and its shell, with status 0.
closing_main_ends_program() {
  ask_close "$MAIN"
  poll 5 ended || fail "closing the main window did not end the program"
  poll 5 test -s "$RUN.status" || fail "the program's shell did not end"
  local status
  status=$(<"$RUN.status")
  ((status == 0)) || fail "the program ended with status $status"
}
# step NAME: runs the scenario's step NAME, then stops the desktop where
# STOP_DESKTOP_AT names it.
step() {
  "$1"
  [[ ${STOP_DESKTOP_AT:-} != "$1" ]] || kill -STOP "$DESKTOP_PID"
}

# run_scenario PROGRAM: the scenario above for PROGRAM, whose facts
# (load_program) are loaded.
run_scenario() {
  local step
  for step in after_main after_result after_activation before_closing_result with_message_box \
    after_end; do
    declare -F "$step" >/dev/null || eval "$step() { :; }"
  done
  scenario_wrapper
  start_program "$1"
  poll 10 test -s "$RUN.pid" || fail "the desktop did not start the program"
  PROGRAM_PID=$(<"$RUN.pid")
  MAIN=$(wait_focused "$NAME")
  step after_main

  type_word "$WORD"
  SECOND=$(wait_focused "$RESULT")
  local transient
  transient=$(field "$SECOND" 4)
  [[ $transient == - || $transient == "$MAIN" ]] ||
    fail "the $RESULT window is transient for '$transient', not for the main window $MAIN"
  [[ $transient == - ]] || ok "the $RESULT window is transient for the main window"
  above "$SECOND" "$MAIN" || fail "the $RESULT window opens below the main window"
  local mx my mw mh sx sy sw sh
  read -r mx my mw mh <<<"$(field "$MAIN" 5) $(field "$MAIN" 6) $(field "$MAIN" 7) $(field "$MAIN" 8)"
  read -r sx sy sw sh <<<"$(field "$SECOND" 5) $(field "$SECOND" 6) $(field "$SECOND" 7) $(field "$SECOND" 8)"
  if [[ $mx != - && $sx != - ]]; then
    ((2 * sx + sw - 2 * mx - mw <= 2 && 2 * mx + mw - 2 * sx - sw <= 2 &&
      2 * sy + sh - 2 * my - mh <= 2 && 2 * my + mh - 2 * sy - sh <= 2)) ||
      fail "the $RESULT window ($sx,$sy ${sw}x$sh) is not centred over the main window ($mx,$my ${mw}x$mh)"
    ok "the $RESULT window opens above the main window, centred over it, with the keyboard"
  else
    ok "the $RESULT window opens above the main window with the keyboard"
  fi
  step after_result
  calm || fail "something asked for attention as the $RESULT window opened: $(attention)"

  activate "$MAIN"
  case $ACTIVATION in
    keyboard)
      poll 5 focused "$SECOND" || fail "activating the disabled main window left the keyboard there"
      above "$SECOND" "$MAIN" || fail "activating the disabled main window raised it over the $RESULT window"
      ok "activating the disabled main window gives the keyboard back to the $RESULT window, still above it"
      ;;
    urgent)
      urgent() { [[ $(field "$SECOND" 3) == 1 ]]; }
      poll 5 urgent || fail "activating the disabled main window left the $RESULT window unmarked"
      ok "activating the disabled main window marks the $RESULT window for the user"
      ;;
    *) fail "the adapter's ACTIVATION is '$ACTIVATION', not keyboard or urgent" ;;
  esac
  step after_activation

  refuses "$MAIN" "the main window behind the $RESULT window"
  ok "a close request to the main window behind the $RESULT window is refused"
  step before_closing_result
  ask_close "$SECOND"
  poll 5 focused "$MAIN" || fail "closing the $RESULT window does not hand the keyboard back"
  ok "closing the $RESULT window hands the keyboard back"

  OWNER=$(take_road "$TO_WARNING" "$MAIN" type_word send_keys wait_focused) ||
    fail "the road to the warning stopped"
  poll 10 box_up "$OWNER" >/dev/null || fail "no message box over window $OWNER with the keyboard"
  BOX=$(box_up "$OWNER")
  above "$BOX" "$OWNER" || fail "the message box is below its window"
  step with_message_box
  refuses "$OWNER" "the window behind the message box"
  poll 5 box_up "$OWNER" >/dev/null || fail "the message box lost the keyboard"
  ok "a close request to the window behind the message box is refused"
  send_keys Return # its OK
  poll 5 focused "$OWNER" || fail "the window behind the message box does not get the keyboard back"
  [[ $OWNER == "$MAIN" ]] || ask_close "$OWNER"

  calm || fail "something asked for attention: $(attention)"
  ok "no window asked for attention of its own"

  poll 5 focused "$MAIN" || fail "the main window does not get the keyboard back"
  closing_main_ends_program
  ok "closing the main window ends the program with status 0"
  step after_end
}
