# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shell helpers for every script that starts a display or a D-Bus session:
# the private session, polling, a private Xvfb display, its windows and the
# openbox window manager, and the programs' facts (tools/desktops/program-facts.sh).
# Source it after tools/packages.sh, and declare the commands of the helpers
# used (HELPER_COMMANDS) in the script's `needs`.
source "$(dirname "${BASH_SOURCE[0]}")/program-facts.sh"

# The commands each helper calls (tools/checks/check-packages.py holds every script
# that uses a helper to declaring them).
declare -A HELPER_COMMANDS=(
  [in_private_session]=dbus-run-session [start_xvfb]="Xvfb xwininfo"
  [windows_titled]=xdotool [focused_title]=xdotool [has_focus]=xdotool [first_window]=xdotool
  [wait_window]=xdotool [count_is]=xdotool [wait_count]=xdotool [box_has_focus]=xdotool
  [wait_box]=xdotool [start_openbox]=openbox [as_unprivileged]=setpriv
)

# in_private_session [--accessibility] [--home] SCRIPT ARG...: unless it is
# running there already, runs SCRIPT again with ARGs inside a D-Bus session
# of its own and exits with its status. The session has a private runtime
# and cache directory, shared with nothing beside it, and nothing of the
# caller's desktop (no display, no Wayland socket, no session bus).
#   --accessibility  an accessibility bus in the session, and Qt's bridge on;
#                    without it, none (Qt's bridge off), since one would
#                    outlive the session and hold the caller's output open;
#   --home           a private home with its own configuration and data.
# A script started from inside the session gets a session of its own.
# Calls dbus-run-session.
in_private_session() {
  local accessibility=0 home=0
  while [[ ${1:-} == --* ]]; do
    case $1 in
      --accessibility) accessibility=1 ;;
      --home) home=1 ;;
      *) echo "in_private_session: unknown option $1" >&2; exit 2 ;;
    esac
    shift
  done
  if [[ ${LATIN_PRIVATE_SESSION:-} == 1 ]]; then
    unset LATIN_PRIVATE_SESSION
    return
  fi
  local private status=0
  private=$(mktemp -d)
  chmod 700 "$private"
  local settings=(LATIN_PRIVATE_SESSION=1 XDG_RUNTIME_DIR="$private" XDG_CACHE_HOME="$private/cache")
  if ((home)); then
    mkdir -p "$private/home"
    settings+=(HOME="$private/home" XDG_CONFIG_HOME="$private/home/.config"
      XDG_DATA_HOME="$private/home/.local/share")
  fi
  if ((accessibility)); then
    settings+=(NO_AT_BRIDGE=0 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
  else
    settings+=(NO_AT_BRIDGE=1 QT_ACCESSIBILITY=0)
  fi
  env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u DBUS_SESSION_BUS_ADDRESS \
    -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON -u QT_ACCESSIBILITY "${settings[@]}" \
    dbus-run-session -- "$@" || status=$?
  # Services the session started may still be writing there as they end.
  poll 10 rm -rf "$private" 2>/dev/null || rm -rf "$private"
  exit $status
}

# as_unprivileged SCRIPT PROGRAM ARG...: when run as root, runs SCRIPT again
# as the unprivileged user nobody, with PROGRAM and ARGs, and exits with its
# status; otherwise returns. The program, the scripts of tools/ and the
# desktop entries are copied where that user can reach them (a checkout in
# a private directory is out of its reach); SCRIPT is given the copies.
# Keeps PATH, SHOTS (a directory handed to nobody), STOP_DESKTOP_AT and ON_WAYLAND.
# Calls setpriv.
as_unprivileged() {
  ((EUID == 0)) || return 0
  local script program=$2 copy status=0 tools
  script=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
  shift 2
  tools=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  copy=$(mktemp -d)
  mkdir "$copy/tools" "$copy/packaging"
  install -m 755 "$program" "$copy/"
  cp -R "$tools"/. "$copy/tools/"
  cp "$tools/../packaging"/*.desktop "$copy/packaging/"
  chmod -R a+rX "$copy"
  [[ -z ${SHOTS:-} ]] || chown nobody "$SHOTS"
  setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env \
    env PATH="$PATH" SHOTS="${SHOTS:-}" STOP_DESKTOP_AT="${STOP_DESKTOP_AT:-}" ON_WAYLAND="${ON_WAYLAND:-}" \
    "$copy/tools/${script#"$tools"/}" \
    "$copy/$(basename "$program")" "$@" || status=$?
  rm -rf "$copy"
  exit $status
}

# poll SECONDS COMMAND...: runs COMMAND every tenth of a second until it
# succeeds (returns 0, with COMMAND's output) or SECONDS (a whole number)
# have passed by the clock (returns 1), however long each try takes.
poll() {
  local deadline=$((${EPOCHREALTIME//[!0-9]/} + $1 * 1000000))
  shift
  while :; do
    "$@" && return 0
    ((${EPOCHREALTIME//[!0-9]/} < deadline)) || return 1
    sleep 0.1
  done
}

# limited SECONDS COMMAND...: runs COMMAND, ended if it has not returned
# after SECONDS; then it says so and returns 124 (137 where it had to be
# killed).
limited() {
  local seconds=$1 status=0
  shift
  timeout -k 2 "$seconds" "$@" || status=$?
  ((status != 124 && status != 137)) || echo "$1 gave no answer within $seconds s" >&2
  return $status
}

# Every call that waits on the display or the desktop answers within
# DESKTOP_CALL_SECONDS (10 by default): a display or desktop that stops
# answering fails the step that asked, within that step's own limit.
for desktop_command in xdotool xprop xwininfo wmctrl import swaymsg wtype gdbus; do
  eval "$desktop_command() { limited \"\${DESKTOP_CALL_SECONDS:-10}\" $desktop_command \"\$@\"; }"
done
unset desktop_command

# start_xvfb [OPTION...]: starts Xvfb (with the OPTIONs, if any) on a free
# display, exports DISPLAY and sets XVFB_PID; returns once the server
# answers. Calls Xvfb and xwininfo.
start_xvfb() {
  local file
  file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset "$@" 3>"$file" 2>/dev/null &
  XVFB_PID=$!
  poll 20 test -s "$file" || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=:$(<"$file")
  rm -f "$file"
  unset QT_QPA_PLATFORM
  poll 10 xwininfo -root >/dev/null 2>&1 || { echo "Xvfb did not answer" >&2; return 1; }
}

# The visible top-level windows titled exactly TITLE, one id a line.
windows_titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; }

# focused_title: the title of the window that has the keyboard.
focused_title() { xdotool getwindowfocus getwindowname 2>/dev/null; }

# has_focus TITLE: whether the window that has the keyboard is titled TITLE.
has_focus() { [[ $(focused_title) == "$1" ]]; }

# first_window TITLE: prints the id of a visible window titled TITLE, if any.
first_window() {
  local id
  id=$(windows_titled "$1" | sed -n 1p)
  [[ -n $id ]] && echo "$id"
}

# wait_window TITLE [SECONDS]: waits until a visible window titled exactly
# TITLE has the keyboard and prints its id. Calls xdotool.
wait_window() {
  local id
  poll "${2:-10}" has_focus "$1" && id=$(poll 5 first_window "$1") && {
    echo "$id"
    return
  }
  echo "no window \"$1\" with the keyboard (the keyboard is with \"$(focused_title)\")" >&2
  return 1
}

# count_is TITLE COUNT: whether exactly COUNT visible windows are titled TITLE.
count_is() { (($(windows_titled "$1" | wc -l) == $2)); }

# wait_count TITLE COUNT [SECONDS]: waits until exactly COUNT visible windows
# are titled TITLE (a message box shares its program's name). Calls xdotool.
wait_count() {
  poll "${3:-10}" count_is "$1" "$2" && return
  echo "not $2 windows \"$1\"" >&2
  return 1
}

# box_has_focus TITLE OWNER: whether a second window titled TITLE (a message
# box over window OWNER, which shares its title) is up and has the keyboard.
box_has_focus() {
  local focused
  focused=$(xdotool getwindowfocus 2>/dev/null) || return 1
  count_is "$1" 2 && [[ $focused != "$2" ]] && has_focus "$1"
}

# wait_box TITLE OWNER [SECONDS]: waits until a message box titled TITLE is up
# over window OWNER and has the keyboard. Calls xdotool.
wait_box() {
  poll "${3:-10}" box_has_focus "$1" "$2" && return
  echo "no message box \"$1\" with the keyboard" >&2
  return 1
}

# start_openbox: starts the openbox window manager on $DISPLAY, sets
# OPENBOX_PID and returns once it manages the screen: once it runs its
# start-up command, which it does when its set-up is complete (the support
# property on the root window comes earlier, and a window mapped in between
# can be left unmanaged). Calls openbox.
start_openbox() {
  local started
  started=$(mktemp -u)
  openbox --sm-disable --startup "touch $started" >"${OPENBOX_LOG:-/dev/null}" 2>&1 &
  OPENBOX_PID=$!
  poll 10 test -e "$started" || { echo "openbox did not start" >&2; return 1; }
  rm -f "$started"
}
