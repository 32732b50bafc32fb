#!/usr/bin/env bash
# Installs the Debian packages the build needs, when missing. Sourced by ./run and ./test.
set -euo pipefail

ISOMERGE_PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libssl-dev libcurl4-openssl-dev nlohmann-json3-dev fonts-dejavu-core
  libgtest-dev libgmock-dev googletest libbenchmark-dev
)

isomerge_missing_packages() {
  local missing=()
  for p in "${ISOMERGE_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]:-}"
}

isomerge_install() {
  local missing
  missing=$(isomerge_missing_packages)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
      SUDO=sudo
    else
      echo "Isomerge needs these Debian packages: $missing" >&2
      echo "Install them as root:  apt-get install $missing" >&2
      exit 1
    fi
  else
    SUDO=
  fi
  echo "Installing: $missing"
  $SUDO apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
}

isomerge_jobs() {
  local n
  n=$(nproc 2>/dev/null || echo 4)
  echo "$n"
}
