#!/usr/bin/env bash
# Starts the real program on a virtual X display with a register file beside it, waits for its
# window, moves between views and sections by keys (the header must follow), shows the preview
# with F8, asks the program to close with Ctrl+Q typed after it and checks that its window goes
# within two seconds, the process ends within a second of it, and the register is written back.
set -u
APP="$1"
. "$(dirname "$0")/x_session.sh"
cp "$APP" "$WORK/noska-qtv"
# Lines of another form come back in the register's own form, so the file proves it was written.
printf '/home/user/r1.txt|14:05:09 March 7 2007\r\n|\r\nno bar' > "$WORK/files_saved.ini"
printf '/home/user/r1.txt|14:05:09 March 7 2007\r\n|N/A\r\n|no bar\r\n' > "$WORK/expected.ini"
"$WORK/noska-qtv" &
PID=$!

fail() {
  echo "$1"
  kill "$PID" 2>/dev/null
  exit 1
}

wait_for_window
[ -n "$WIN" ] || fail "window did not appear"
sleep 0.5
# The header line of the main window, as a checksum of its pixels.
header() {
  sleep 0.6
  xwd -silent -id "$WIN" | python3 "$(dirname "$0")/region_sum.py" 16 144 684 24
}

focus_window
ROUTER=$(header)
xdotool key --window "$WIN" ctrl+alt+a
AP=$(header)
[ "$AP" != "$ROUTER" ] || fail "Ctrl+Alt+A left the router's header"
xdotool key --window "$WIN" ctrl+Tab
AP_SSID=$(header)
[ "$AP_SSID" != "$AP" ] && [ "$AP_SSID" != "$ROUTER" ] || fail "Ctrl+Tab did not change the section"
xdotool key --window "$WIN" ctrl+shift+Tab
[ "$(header)" = "$AP" ] || fail "Ctrl+Shift+Tab did not go back to the first section"
xdotool key --window "$WIN" ctrl+Tab
xdotool key --window "$WIN" ctrl+alt+r
[ "$(header)" = "$ROUTER" ] || fail "Ctrl+Alt+R did not show the router's Interfaces again"
xdotool key --window "$WIN" F8
PREVIEW=""
for _ in $(seq 1 20); do
  PREVIEW=$(xdotool search --onlyvisible --name "^Preview$" 2>/dev/null | head -n 1)
  [ -n "$PREVIEW" ] && break
  sleep 0.1
done
[ -n "$PREVIEW" ] || fail "F8 showed no preview"
kill -0 "$PID" 2>/dev/null || fail "program ended before Ctrl+Q"

# The preview leaves the keyboard to the main window (or passes its keys on): Ctrl+Q goes to
# whatever window has the keyboard now.
xdotool key ctrl+q
# The window goes at the close timer's next tick; the process ends with it, not a while later.
gone=""
for _ in $(seq 1 200); do
  if ! xwininfo -id "$WIN" 2>/dev/null | grep -q IsViewable; then
    gone=$(date +%s%N)
    break
  fi
  sleep 0.01
done
[ -n "$gone" ] || fail "the window did not go within two seconds"
for _ in $(seq 1 100); do
  if ! kill -0 "$PID" 2>/dev/null; then
    ended=$(date +%s%N)
    wait "$PID"; rc=$?
    [ "$rc" -eq 0 ] || fail "program ended with exit $rc"
    cmp -s "$WORK/files_saved.ini" "$WORK/expected.ini" || fail "register not written back"
    echo "closed (exit $rc) $(( (ended - gone) / 1000000 )) ms after its window went, register written"
    exit 0
  fi
  sleep 0.01
done
fail "program did not end within a second of its window going"
