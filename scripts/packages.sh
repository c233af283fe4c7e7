# Sourced by scripts/setup.sh and .ci/run: install_missing PACKAGE... installs, through
# apt-get, those of the Debian packages that are not installed yet.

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

install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  wait_for_package_manager
  apt_get update -qq
  wait_for_package_manager
  apt_get install -y -qq --no-install-recommends "${missing[@]}"
}
