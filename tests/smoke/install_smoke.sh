#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks the program, its desktop entry and its
# icon are where a desktop looks for them, starts the program the way its desktop entry says on
# a virtual X display, and closes it with Ctrl+Q: it must end and write its register.
set -u
BUILD="$1"
. "$(dirname "$0")/x_session.sh"
PREFIX="$WORK/prefix"
fail() {
  echo "$1"
  [ -n "${PID:-}" ] && kill "$PID" 2>/dev/null
  exit 1
}
cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null || fail "install failed"
ENTRY="$PREFIX/share/applications/noska-qtv.desktop"
[ -x "$PREFIX/bin/noska-qtv" ] || fail "no program in bin/"
[ -f "$ENTRY" ] || fail "no desktop entry"
[ -s "$PREFIX/share/icons/hicolor/256x256/apps/noska-qtv.png" ] || fail "no icon"
grep -q '^Icon=noska-qtv$' "$ENTRY" || fail "the entry names another icon"
EXEC=$(sed -n 's/^Exec=//p' "$ENTRY")
[ -n "$EXEC" ] || fail "the entry has no Exec line"

# Started as the desktop starts it: the entry's command found on the PATH, in the home folder.
export HOME="$WORK/home" XDG_DATA_HOME="$WORK/home/.local/share"
mkdir -p "$HOME"
cd "$HOME"
PATH="$PREFIX/bin:$PATH" $EXEC &
PID=$!
wait_for_window
[ -n "$WIN" ] || fail "the installed program showed no window"
sleep 0.3
focus_window
xdotool key --window "$WIN" ctrl+q
for _ in $(seq 1 30); do
  kill -0 "$PID" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$PID" 2>/dev/null && fail "the installed program did not end after Ctrl+Q"
wait "$PID" || fail "the installed program ended with an error"
# The register goes beside the program where it may write there, else to the data folder.
[ -f "$PREFIX/bin/files_saved.ini" ] || [ -f "$XDG_DATA_HOME/Veyo/Veyo NOSKA QTV/files_saved.ini" ] ||
  fail "no register written"
echo "installed program started from its entry and closed"
