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

. "$ROOT/scripts/packages.sh"
install_missing "${PACKAGES[@]}"

cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j "$(nproc)"
