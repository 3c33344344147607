# Shell helpers for the scripts that run the real programs on a private
# Xvfb display. Source it; it needs Xvfb, and xdotool for wait_window.

# in_private_session SCRIPT ARG...: unless it is running there already,
# runs SCRIPT again with ARGs inside a D-Bus session of its own, with a
# private runtime and cache directory (nothing shared with tests beside it)
# and no accessibility bus (which would outlive the session and hold the
# caller's output open), and exits with its status.
in_private_session() {
  [[ -n ${LATIN_IN_PRIVATE_SESSION:-} ]] && return
  local private status=0
  private=$(mktemp -d)
  chmod 700 "$private"
  LATIN_IN_PRIVATE_SESSION=1 XDG_RUNTIME_DIR=$private XDG_CACHE_HOME=$private/cache \
    NO_AT_BRIDGE=1 QT_ACCESSIBILITY=0 dbus-run-session -- "$@" || status=$?
  rm -rf "$private"
  exit $status
}

# Starts Xvfb on a free display, exports DISPLAY and sets XVFB_PID; returns
# once the server answers.
start_xvfb() {
  local file
  file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$file" 2>/dev/null &
  XVFB_PID=$!
  for ((i = 0; i < 200; ++i)); do
    [[ -s $file ]] && break
    sleep 0.1
  done
  export DISPLAY=:$(<"$file")
  rm -f "$file"
  unset QT_QPA_PLATFORM
  for ((i = 0; i < 100; ++i)); do
    xwininfo -root >/dev/null 2>&1 && return
    sleep 0.1
  done
  echo "Xvfb did not start" >&2
  return 1
}

# wait_window TITLE [SECONDS]: waits until a visible window titled exactly
# TITLE exists and prints its id.
wait_window() {
  local id tries=$((${2:-10} * 10))
  for ((i = 0; i < tries; ++i)); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    if [[ -n $id ]]; then
      sleep 0.3
      echo "$id"
      return
    fi
    sleep 0.1
  done
  echo "no window \"$1\"" >&2
  return 1
}

# wait_count TITLE COUNT [SECONDS]: waits until exactly COUNT visible windows
# are titled TITLE (a message box shares its program's name).
wait_count() {
  local tries=$((${3:-10} * 10)) n
  for ((i = 0; i < tries; ++i)); do
    n=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l || true)
    if ((n == $2)); then
      sleep 0.3
      return
    fi
    sleep 0.1
  done
  echo "not $2 windows \"$1\"" >&2
  return 1
}

# start_openbox: starts the openbox window manager on $DISPLAY, sets
# OPENBOX_PID and returns once it manages the screen: once it runs its
# start-up command, which it does when its set-up is complete (the support
# property on the root window comes earlier, and a window mapped in between
# can be left unmanaged).
start_openbox() {
  local started
  started=$(mktemp -u)
  openbox --sm-disable --startup "touch $started" >"${OPENBOX_LOG:-/dev/null}" 2>&1 &
  OPENBOX_PID=$!
  for ((i = 0; i < 200; ++i)); do
    if [[ -e $started ]]; then
      rm -f "$started"
      return
    fi
    sleep 0.05
  done
  echo "openbox did not start" >&2
  return 1
}
