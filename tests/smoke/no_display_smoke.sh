#!/usr/bin/env bash
# Where there is no display, the program and scripts/run each say that a desktop session is
# needed and end with exit 1 (not with the platform's abort); scripts/run says it before it
# installs or builds anything. So does the program when the display it is given does not answer.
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

# A display that is named but is not there.
n=7391
while [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
out=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$n" timeout 20 "$APP" 2>&1)
rc=$?
[ "$rc" -eq 1 ] || fail "program on a display that is not there ended with exit $rc: $out"
case "$out" in
  *Reinstalling*) fail "program on a display that is not there gave the platform's message: $out" ;;
  *"needs a desktop session"*"DISPLAY=:$n"*) ;;
  *) fail "program on a display that is not there said: $out" ;;
esac
echo "program on DISPLAY=:$n: exit 1"
