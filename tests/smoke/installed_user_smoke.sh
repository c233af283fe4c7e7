#!/usr/bin/env bash
# The installed program as a normal user meets it. Installed as an administrator would, into a
# prefix the user cannot write, and then into the user's own ~/.local beside its desktop entry:
# each time the user starts the program on a virtual X display, saves a script (F9) and a
# subnetting report in the folders the real save dialogs offer (Enter takes the offered folder),
# and closes it. Both files must be in the user's documents folder, opened with the desktop's
# opener, their rows in the register in the user's data folder, and nothing new in bin/.
# Run by the superuser (as in CI), the program runs as "nobody"; the test is skipped where there
# is no way to switch to another user.
set -u
BUILD="$(cd "$1" && pwd)"
SKIP=77
if [ "$(id -u)" -eq 0 ]; then
  if ! id nobody >/dev/null 2>&1; then
    echo "skipped: no user \"nobody\" to run the program as"
    exit $SKIP
  fi
  if ! command -v setpriv >/dev/null; then
    echo "skipped: no setpriv to run the program as \"nobody\""
    exit $SKIP
  fi
  AS=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
  OWNER="nobody:$(id -gn nobody)"
else
  AS=()
  OWNER=""
fi
. "$(dirname "$0")/x_session.sh"
# The read-only prefix of a run by a normal user is made writable again before it is removed.
trap 'chmod -R u+w "$WORK" 2>/dev/null; rm -rf "$WORK"' EXIT
chmod 755 "$WORK"
SHOTS="${SMOKE_SHOTS:-}"

fail() {
  echo "$1"
  [ -n "$SHOTS" ] && import -window root "$SHOTS/failed.png" 2>/dev/null
  [ -n "${PID:-}" ] && kill -KILL "$PID" 2>/dev/null
  exit 1
}

# A folder of the user's.
user_folder() {
  mkdir -p "$1"
  [ -n "$OWNER" ] && chown -R "$OWNER" "$1"
}

# The desktop's opener stands in for xdg-open: it notes each file it is asked to open.
FAKEBIN="$WORK/fakebin"
mkdir -p "$FAKEBIN"
cat > "$FAKEBIN/xdg-open" <<'EOF'
#!/bin/sh
printf '%s\n' "$1" >> "$HOME/opened"
EOF
chmod 755 "$FAKEBIN/xdg-open"

# The display's key, readable by the user.
XAUTH="$WORK/xauthority"
cp "${XAUTHORITY:?}" "$XAUTH"
[ -n "$OWNER" ] && chown "$OWNER" "$XAUTH"
chmod 600 "$XAUTH"

# WIN_OF name: the visible window of that title, within five seconds; empty when none shows.
window_of() {
  local found=""
  for _ in $(seq 1 50); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$found" ] && break
    sleep 0.1
  done
  echo "$found"
}

# wait_for_file path: within five seconds.
wait_for_file() {
  for _ in $(seq 1 50); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# Accepts the save dialog of that title with Enter: the name it offers (or the one typed) in
# the folder it offers.
accept_dialog() {
  local title="$1" name="${2:-}" dialog
  dialog=$(window_of "^$title\$")
  [ -n "$dialog" ] || fail "no dialog \"$title\""
  sleep 0.5
  xdotool windowfocus --sync "$dialog" 2>/dev/null || xdotool windowfocus "$dialog"
  [ -n "$name" ] && xdotool type --delay 20 "$name"
  [ -n "$SHOTS" ] && import -window root "$SHOTS/$title.png"
  xdotool key Return
}

# run_case what prefix home: installs into the prefix, then as the user starts the program
# from it and saves a script and a report.
run_case() {
  local what="$1" prefix="$2" home="$3"
  local documents="$home/Documents" data="$home/.local/share/Veyo/Veyo NOSKA QTV"
  local script="$documents/router1.txt" report="$documents/subnetting_10.0.0.0.txt"
  echo "$what"
  [ -f "$prefix/share/applications/noska-qtv.desktop" ] || fail "no desktop entry in $prefix"
  user_folder "$documents"
  local before
  before=$(find "$prefix/bin" | sort)

  # Started as the desktop starts it: the entry's command found on the PATH, in the home folder.
  # A sanitizer build keeps its options (the desktop libraries' leaks it is told to pass over).
  local keep=()
  for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [ -n "${!name:-}" ] && keep+=("$name=${!name}")
  done
  (cd "$home" && exec "${AS[@]}" env -i PATH="$FAKEBIN:$prefix/bin:/usr/bin:/bin" HOME="$home" \
    DISPLAY="$DISPLAY" XAUTHORITY="$XAUTH" LANG=C.UTF-8 "${keep[@]}" noska-qtv) &
  PID=$!
  wait_for_window
  [ -n "$WIN" ] || fail "$what: the installed program showed no window"
  sleep 0.5
  focus_window

  # The script: F9, a name typed, Enter.
  xdotool key --window "$WIN" F9
  accept_dialog "Save Router Config..." "router1"
  wait_for_file "$script" || fail "$what: the script is not in the documents folder"

  # The report: the subnets of 10.0.0.0 listed and saved under the name the dialog offers.
  focus_window
  xdotool key --window "$WIN" ctrl+3
  sleep 0.5
  xdotool mousemove --window "$WIN" 262 185 click 1
  xdotool key End BackSpace BackSpace BackSpace
  xdotool type --delay 20 "10"
  sleep 0.3
  xdotool mousemove --window "$WIN" 638 217 click 1
  sleep 0.5
  xdotool mousemove --window "$WIN" 638 245 click 1
  accept_dialog "Save Subnets..."
  wait_for_file "$report" || fail "$what: the report is not in the documents folder"

  close_with_ctrl_q || fail "$what: the program did not end well after Ctrl+Q"
  PID=""

  local register="$data/files_saved.ini"
  [ -f "$register" ] || fail "$what: no register in the data folder"
  grep -q "^$script|" "$register" || fail "$what: the register has no row of the script"
  grep -q "^$report|" "$register" || fail "$what: the register has no row of the report"
  [ "$(cat "$home/opened" 2>/dev/null)" = "file://$script
file://$report" ] || fail "$what: the opener was given: $(cat "$home/opened" 2>/dev/null)"
  [ "$(find "$prefix/bin" | sort)" = "$before" ] || fail "$what: the program wrote into $prefix/bin"
  echo "  script, report and register where they belong"
}

# An administrator's install: a prefix the user cannot write.
SYSTEM="$WORK/system"
cmake --install "$BUILD" --prefix "$SYSTEM" >/dev/null || fail "install failed"
[ -z "$OWNER" ] && chmod -R a-w "$SYSTEM"
user_folder "$WORK/home1"
run_case "installed where the user cannot write" "$SYSTEM" "$WORK/home1"

# The user's own install, in ~/.local.
user_folder "$WORK/home2"
cmake --install "$BUILD" --prefix "$WORK/home2/.local" >/dev/null || fail "install failed"
[ -n "$OWNER" ] && chown -R "$OWNER" "$WORK/home2/.local"
run_case "installed in the user's own ~/.local" "$WORK/home2/.local" "$WORK/home2"
exit 0
