#!/usr/bin/env bash
# Starts the real program on a virtual X display, once for SIGTERM and once for SIGHUP (a session
# logging out): each signal must close the program as a close request does, so it ends with exit
# 0 within a few seconds and writes its register back. A stale temporary register that an
# interrupted close left beside it is removed at the start; a fresh one is kept.
set -u
APP="$1"
. "$(dirname "$0")/x_session.sh"
cp "$APP" "$WORK/noska-qtv"

fail() {
  echo "$1"
  [ -n "${PID:-}" ] && kill -KILL "$PID" 2>/dev/null
  exit 1
}

for SIGNAL in TERM HUP; do
  # Lines of another form come back in the register's own form, so the file proves it was written.
  printf '/home/user/r1.txt|14:05:09 March 7 2007\r|\nno bar' > "$WORK/files_saved.ini"
  printf '/home/user/r1.txt|14:05:09 March 7 2007\r\n|N/A\r\n|no bar\r\n' > "$WORK/expected.ini"
  TMP=files_saved.ini.noska-qtv-unfinished-
  printf 'left by a killed close\r\n' > "$WORK/${TMP}aBcDeF"
  touch -d '-1 hour' "$WORK/${TMP}aBcDeF"
  printf 'being written now\r\n' > "$WORK/${TMP}QwErTy"
  # The user's own copy, though it looks like another writer's temporary file, stays.
  printf 'my copy\r\n' > "$WORK/files_saved.ini.backup"
  touch -d '-1 hour' "$WORK/files_saved.ini.backup"
  "$WORK/noska-qtv" &
  PID=$!
  wait_for_window
  [ -n "$WIN" ] || fail "window did not appear"
  [ ! -e "$WORK/${TMP}aBcDeF" ] || fail "stale temporary register not removed"
  [ -e "$WORK/${TMP}QwErTy" ] || fail "fresh temporary register removed"
  [ -e "$WORK/files_saved.ini.backup" ] || fail "the user's files_saved.ini.backup removed"
  rm -f "$WORK/${TMP}QwErTy"
  kill -s "$SIGNAL" "$PID"
  ended=""
  for _ in $(seq 1 50); do
    if ! kill -0 "$PID" 2>/dev/null; then
      ended=1
      break
    fi
    sleep 0.1
  done
  [ -n "$ended" ] || fail "SIG$SIGNAL did not close the program within five seconds"
  wait "$PID"; rc=$?
  PID=""
  [ "$rc" -eq 0 ] || fail "SIG$SIGNAL: program ended with exit $rc"
  cmp -s "$WORK/files_saved.ini" "$WORK/expected.ini" || fail "SIG$SIGNAL: register not written back"
  echo "SIG$SIGNAL closed the program (exit 0), register written"
done
exit 0
