# Shell helpers for the scripts that run the real programs on a private
# Xvfb display. Source it; it needs Xvfb, and xdotool for wait_window.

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
