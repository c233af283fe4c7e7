#!/usr/bin/env bash
# Counts how often an idle program wakes up: starts it on a virtual X display with only its
# main window shown, lets it settle, and sums the context switches (voluntary + nonvoluntary)
# of all its threads over a measuring window, read from /proc/PID/task/*/status.
#
#   scripts/count_wakeups.sh [PROGRAM] [SECONDS]
#
# PROGRAM defaults to build/noska-qtv, SECONDS to 5. It runs in a scratch folder, so the
# program's register file is not written next to the build. Any Qt widgets program works,
# e.g. build/tests/noska_bare_window for the baseline of a bare Qt window.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
APP="$(realpath "${1:-$ROOT/build/noska-qtv}")"
SECONDS_MEASURED="${2:-5}"
SETTLE=3

[ -x "$APP" ] || { echo "no program at $APP (build first)" >&2; exit 1; }

if [ -z "${COUNT_WAKEUPS_INNER:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (scripts/setup.sh installs it)" >&2; exit 1; }
  export COUNT_WAKEUPS_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$APP" "$SECONDS_MEASURED"
fi
unset QT_QPA_PLATFORM

WORK="$(mktemp -d)"
PID=""
cleanup() {
  [ -n "$PID" ] && kill "$PID" 2>/dev/null && wait "$PID" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

cp "$APP" "$WORK/"
cd "$WORK"
"./$(basename "$APP")" >/dev/null 2>&1 &
PID=$!

# Sum of both context-switch counters over every thread of the process.
switches() {
  local total=0 v n f
  for f in /proc/"$PID"/task/*/status; do
    v=$(awk '/^voluntary_ctxt_switches/ {print $2}' "$f" 2>/dev/null || echo 0)
    n=$(awk '/^nonvoluntary_ctxt_switches/ {print $2}' "$f" 2>/dev/null || echo 0)
    total=$((total + ${v:-0} + ${n:-0}))
  done
  echo "$total"
}

# Wait for a visible top-level window, then let start-up finish.
WIN=""
for _ in $(seq 1 100); do
  WIN=$(xdotool search --onlyvisible --pid "$PID" --name "." 2>/dev/null | head -n 1 || true)
  [ -n "$WIN" ] && break
  kill -0 "$PID" 2>/dev/null || { echo "program ended during start-up" >&2; exit 1; }
  sleep 0.1
done
[ -n "$WIN" ] || { echo "no window appeared" >&2; exit 1; }
sleep "$SETTLE"

THREADS=$(ls /proc/"$PID"/task | wc -l)
BEFORE=$(switches)
sleep "$SECONDS_MEASURED"
AFTER=$(switches)
kill -0 "$PID" 2>/dev/null || { echo "program ended while measured" >&2; exit 1; }

WAKEUPS=$((AFTER - BEFORE))
awk -v w="$WAKEUPS" -v s="$SECONDS_MEASURED" -v t="$THREADS" -v a="$(basename "$APP")" \
  'BEGIN { printf "%s: %d wake-ups in %d s over %d threads = %.1f per second\n", a, w, s, t, w / s }'
