#!/usr/bin/env bash
# Shared by scripts/run and scripts/test: installs what is missing, configures and builds
# into build/ at the checkout's root. Safe to run again and again.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"

# xdg-utils: xdg-open, which opens a saved file with the desktop's program. The rest of the
# second line is for the smoke tests (the real program on a virtual display, its installation).
PACKAGES=(build-essential cmake qt6-base-dev qt6-base-dev-tools libgl-dev libgtest-dev
          libbenchmark-dev xdg-utils
          xvfb xauth xdotool x11-utils x11-apps python3 desktop-file-utils
          fonts-dejavu-core)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# apt-get as root, through sudo otherwise; env keeps DEBIAN_FRONTEND past sudo.
apt_get() {
  local run=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@")
  if [ "$(id -u)" -ne 0 ]; then
    sudo "${run[@]}"
  else
    "${run[@]}"
  fi
}

# A fresh machine often runs its own updates first; wait for them instead of failing.
wait_for_package_manager() {
  local locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock
               /var/cache/apt/archives/lock)
  local fuser_cmd=(fuser)
  [ "$(id -u)" -ne 0 ] && fuser_cmd=(sudo fuser)
  command -v fuser >/dev/null || return 0
  local waited=0
  while "${fuser_cmd[@]}" "${locks[@]}" >/dev/null 2>&1; do
    if [ $((waited % 15)) -eq 0 ]; then
      echo "Waiting for another package manager to finish (${waited} s so far)..."
    fi
    sleep 1
    waited=$((waited + 1))
    if [ "$waited" -ge 600 ]; then
      echo "The package manager is still busy after 600 s; trying anyway." >&2
      return 0
    fi
  done
}

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  wait_for_package_manager
  apt_get update -qq
  wait_for_package_manager
  apt_get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j "$(nproc)"
