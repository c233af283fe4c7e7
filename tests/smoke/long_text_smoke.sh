#!/usr/bin/env bash
# Starts the real program on a virtual X display with a default password of 1 MB in its settings
# and pastes 1 MB without a line break into each of the router's Security memos: each time the
# window must answer within a second (the error box telling what was cut shows), it must go on
# answering keys, and SIGTERM must then close it with its register written.
set -u
APP="$1"
. "$(dirname "$0")/x_session.sh"
cp "$APP" "$WORK/noska-qtv"
printf '/home/user/r1.txt|14:05:09 March 7 2007\r\nno bar' > "$WORK/files_saved.ini"
printf '/home/user/r1.txt|14:05:09 March 7 2007\r\n|no bar\r\n' > "$WORK/expected.ini"
export HOME="$WORK/home"
unset XDG_CONFIG_HOME
mkdir -p "$HOME/.config/Veyo"
{ printf '[defaults]\npassword='; head -c 1048576 /dev/zero | tr '\0' 'k'; printf '\n'; } \
  > "$HOME/.config/Veyo/NOSKA QTV.ini"

PID=""
OWNER=""
fail() {
  echo "$1"
  [ -n "$PID" ] && kill -KILL "$PID" 2>/dev/null
  [ -n "$OWNER" ] && kill "$OWNER" 2>/dev/null
  exit 1
}

# The number of error boxes shown.
error_boxes() {
  xdotool search --onlyvisible --name "^Error$" 2>/dev/null | wc -l
}

# Waits up to two seconds for an error box (a paste's megabyte comes over the X connection
# first), then closes it with Enter.
answer_error_box() {
  local shown=0
  for _ in $(seq 1 20); do
    shown=$(error_boxes)
    [ "$shown" -gt 0 ] && break
    sleep 0.1
  done
  [ "$shown" -gt 0 ] || fail "$1: no answer within two seconds"
  BOX=$(xdotool search --onlyvisible --name "^Error$" 2>/dev/null | tail -n 1)
  xdotool windowactivate --sync "$BOX" 2>/dev/null || xdotool windowfocus "$BOX" 2>/dev/null
  sleep 0.2
  xdotool key Return
  for _ in $(seq 1 20); do
    [ "$(error_boxes)" -lt "$shown" ] && return 0
    sleep 0.1
  done
  fail "$1: the error box did not close"
}

header_now() {
  xwd -silent -id "$WIN" | python3 "$(dirname "$0")/region_sum.py" 16 144 684 24
}

header() {
  sleep 0.6
  header_now
}

# True once the header differs from $1, looked at for two seconds: the megabyte still has to come
# over the X connection from the clipboard's owner, which a loaded machine makes slow; a window
# that froze on the paste (as it did for minutes) stays caught.
header_changes_from() {
  for _ in $(seq 1 10); do
    sleep 0.2
    [ "$(header_now)" != "$1" ] && return 0
  done
  return 1
}

"$WORK/noska-qtv" &
PID=$!
wait_for_window
[ -n "$WIN" ] || fail "window did not appear"
sleep 0.5
focus_window
# Interfaces, Routing Protocols, Security: the long setting is read, cut and told; so is the cut
# of the second memo, whose password line it makes longer than a memo holds.
xdotool key --window "$WIN" ctrl+Tab
sleep 0.3
xdotool key --window "$WIN" ctrl+Tab
answer_error_box "the 1 MB setting"
answer_error_box "the second memo's password line"

# The memos lie at (36, 226) and (356, 226) of the window, 201 x 300 each.
exec 3< <(python3 "$(dirname "$0")/clipboard_owner.py" 1048576)
OWNER=$!
read -r -t 10 READY <&3 || fail "no clipboard"
[ "$READY" = "ready" ] || fail "no clipboard"
paste_into() {
  focus_window
  xdotool mousemove --window "$WIN" "$1" 300 click 1
  sleep 0.3
  xdotool key --window "$WIN" ctrl+End ctrl+v
}
# The first memo tells its first cut.
paste_into 130
answer_error_box "the 1 MB paste into the first memo"
# The second told its cut already: it must just go on answering, within a second.
ROUTER=$(header)
paste_into 450
xdotool key --window "$WIN" ctrl+alt+a
header_changes_from "$ROUTER" || fail "the window did not answer Ctrl+Alt+A after the second paste"
kill "$OWNER" 2>/dev/null
OWNER=""

kill -s TERM "$PID"
for _ in $(seq 1 20); do
  if ! kill -0 "$PID" 2>/dev/null; then
    wait "$PID"; rc=$?
    PID=""
    [ "$rc" -eq 0 ] || fail "SIGTERM: program ended with exit $rc"
    cmp -s "$WORK/files_saved.ini" "$WORK/expected.ini" || fail "SIGTERM: register not written"
    echo "1 MB setting and pastes answered; SIGTERM closed the program, register written"
    exit 0
  fi
  sleep 0.1
done
fail "SIGTERM did not close the program within two seconds"
