#!/usr/bin/env bash
# Where there is no display, the program and scripts/run each say that a desktop session is
# needed and end with exit 1 (not with the platform's abort); scripts/run says it before it
# installs or builds anything.
set -u
APP="$1"
RUN="$2"
fail() {
  echo "$1"
  exit 1
}
for what in program run; do
  if [ "$what" = program ]; then cmd=("$APP"); else cmd=("$RUN"); fi
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "${cmd[@]}" 2>&1)
  rc=$?
  [ "$rc" -eq 1 ] || fail "$what without a display ended with exit $rc: $out"
  case "$out" in
    *"needs a desktop session"*DISPLAY*WAYLAND_DISPLAY*) ;;
    *) fail "$what without a display said: $out" ;;
  esac
  case "$out" in
    *Reinstalling*) fail "$what without a display still gave the platform's message: $out" ;;
  esac
  echo "$what: exit 1, \"$out\""
done
