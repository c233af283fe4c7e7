# Sourced by the smoke tests, after they took their arguments: runs the test again inside a
# virtual X display of its own, then gives it a scratch folder WORK (removed on exit) and the
# steps to find and focus the program's window.
if [ -z "${SMOKE_INNER:-}" ]; then
  export SMOKE_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
unset QT_QPA_PLATFORM
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# WIN: the program's main window once it shows, within ten seconds; empty when it does not.
wait_for_window() {
  WIN=""
  for _ in $(seq 1 100); do
    WIN=$(xdotool search --name "Veyo Tembrel Quvex" 2>/dev/null | head -n 1)
    [ -n "$WIN" ] && break
    sleep 0.1
  done
}

focus_window() {
  xdotool windowactivate --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"
}

# Ctrl+Q to the focused window WIN; true once the program PID has ended within three seconds
# without an error.
close_with_ctrl_q() {
  focus_window
  xdotool key --window "$WIN" ctrl+q
  for _ in $(seq 1 30); do
    kill -0 "$PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$PID" 2>/dev/null && return 1
  wait "$PID"
}
