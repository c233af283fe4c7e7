#!/usr/bin/env bash
# Starts the real program on a virtual X display, waits for its window, asks it to close with
# Ctrl+Q and checks that it ends within two seconds.
set -u
APP="$1"
if [ -z "${SMOKE_INNER:-}" ]; then
  export SMOKE_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
unset QT_QPA_PLATFORM
WORK="$(mktemp -d)"
cp "$APP" "$WORK/noska-qtv"
"$WORK/noska-qtv" &
PID=$!
WIN=""
for _ in $(seq 1 100); do
  WIN=$(xdotool search --name "Veyo Tembrel Quvex" 2>/dev/null | head -n 1)
  [ -n "$WIN" ] && break
  sleep 0.1
done
if [ -z "$WIN" ]; then
  echo "window did not appear"; kill "$PID" 2>/dev/null; exit 1
fi
sleep 0.5
xdotool windowactivate --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"
xdotool key --window "$WIN" ctrl+q
for _ in $(seq 1 20); do
  if ! kill -0 "$PID" 2>/dev/null; then
    wait "$PID"; rc=$?
    rm -rf "$WORK"
    echo "closed (exit $rc)"; exit "$rc"
  fi
  sleep 0.1
done
echo "program did not end within two seconds"; kill "$PID"; exit 1
