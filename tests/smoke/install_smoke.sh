#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks the program, its desktop entry (which
# desktop-file-validate passes without a word) and its icon at each size are where a desktop
# looks for them, starts the program the way its desktop entry says on a virtual X display, and
# closes it with Ctrl+Q: it must end and write its register into the user's data folder.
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
for size in 16 32 48 64 128 256; do
  ICON="$PREFIX/share/icons/hicolor/${size}x${size}/apps/noska-qtv.png"
  [ -s "$ICON" ] || fail "no icon of ${size}x${size}"
  [ "$(python3 "$(dirname "$0")/png_size.py" "$ICON")" = "$size $size" ] ||
    fail "the ${size}x${size} icon is $(python3 "$(dirname "$0")/png_size.py" "$ICON")"
done
command -v desktop-file-validate >/dev/null ||
  fail "desktop-file-validate is missing (scripts/setup.sh installs desktop-file-utils)"
said=$(desktop-file-validate "$ENTRY" 2>&1)
[ -z "$said" ] || fail "desktop-file-validate: $said"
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
close_with_ctrl_q || fail "the installed program did not end well after Ctrl+Q"
# Installed beside its desktop entry, the program keeps the register in the user's data folder.
[ -f "$XDG_DATA_HOME/Veyo/Veyo NOSKA QTV/files_saved.ini" ] || fail "no register in the data folder"
[ ! -e "$PREFIX/bin/files_saved.ini" ] || fail "the register was written into bin/"
echo "installed program started from its entry and closed"
