#!/usr/bin/env bash
# Counts how often an idle program wakes up: starts it on a virtual X display with only its
# main window shown, lets it settle, and sums the context switches (voluntary + nonvoluntary)
# of all its threads over a measuring window, read from /proc/PID/task/*/status.
#
#   scripts/count_wakeups.sh [--preview] [PROGRAM] [SECONDS]
#
# PROGRAM defaults to build/noska-qtv, SECONDS to 5. With --preview, F8 shows the preview
# window (its text scrolling) before the measuring starts. Beside the wake-ups it prints the
# CPU time the program used (user + system). It runs in a scratch folder, so the
# program's register file is not written next to the build. Any Qt widgets program works,
# e.g. build/tests/noska_bare_window for the baseline of a bare Qt window.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PREVIEW=""
if [ "${1:-}" = "--preview" ]; then
  PREVIEW="--preview"
  shift
fi
APP="$(realpath "${1:-$ROOT/build/noska-qtv}")"
SECONDS_MEASURED="${2:-5}"
SETTLE=3

[ -x "$APP" ] || { echo "no program at $APP (build first)" >&2; exit 1; }

if [ -z "${COUNT_WAKEUPS_INNER:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (scripts/setup.sh installs it)" >&2; exit 1; }
  export COUNT_WAKEUPS_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" $PREVIEW "$APP" "$SECONDS_MEASURED"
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
if [ -n "$PREVIEW" ]; then
  xdotool windowactivate --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"
  xdotool key --window "$WIN" F8
  for _ in $(seq 1 50); do
    xdotool search --onlyvisible --pid "$PID" --name "^Preview$" >/dev/null 2>&1 && break
    sleep 0.1
  done
  xdotool search --onlyvisible --pid "$PID" --name "^Preview$" >/dev/null 2>&1 ||
    { echo "F8 showed no preview" >&2; exit 1; }
  sleep 1
fi

# CPU time of a process so far, in clock ticks (user + system, fields 14 and 15).
cpu_ticks() {
  [ -n "$1" ] && [ -r /proc/"$1"/stat ] || { echo 0; return; }
  sed 's/.*) //' /proc/"$1"/stat | awk '{print $12 + $13}'
}
# The X server that xvfb-run started for this script: a sibling of this shell.
XSERVER=$(ps -o pid=,comm= --ppid "$PPID" | awk '$2 == "Xvfb" {print $1; exit}')

THREADS=$(ls /proc/"$PID"/task | wc -l)
BEFORE=$(switches)
CPU_BEFORE=$(cpu_ticks "$PID")
X_BEFORE=$(cpu_ticks "$XSERVER")
sleep "$SECONDS_MEASURED"
AFTER=$(switches)
CPU_AFTER=$(cpu_ticks "$PID")
X_AFTER=$(cpu_ticks "$XSERVER")
kill -0 "$PID" 2>/dev/null || { echo "program ended while measured" >&2; exit 1; }

WAKEUPS=$((AFTER - BEFORE))
TICK=$(getconf CLK_TCK)
CPU_MS=$(( (CPU_AFTER - CPU_BEFORE) * 1000 / TICK ))
X_MS=$(( (X_AFTER - X_BEFORE) * 1000 / TICK ))
NAME="$(basename "$APP")"
[ -n "$PREVIEW" ] && NAME="$NAME (preview shown)"
awk -v w="$WAKEUPS" -v s="$SECONDS_MEASURED" -v t="$THREADS" -v a="$NAME" -v c="$CPU_MS" \
  -v x="$X_MS" 'BEGIN {
    printf "%s: %d wake-ups in %d s over %d threads = %.1f per second\n", a, w, s, t, w / s
    printf "  CPU: program %d ms (%.1f %% of a core), X server %d ms (%.1f %%)\n", c, c / (10 * s), x, x / (10 * s)
  }'
