#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing need, and only the
# missing ones, so a second run costs nothing. Works as root or through sudo,
# without a terminal.
set -euo pipefail

build_packages=(
  g++ cmake pkg-config
  libsdl2-dev libgl-dev libgl1-mesa-dri libegl1
  libpugixml-dev libzip-dev zlib1g-dev
  libopenal-dev libvorbis-dev libogg-dev libstb-dev
  libcairo2-dev libfreetype-dev fonts-dejavu-core
)
test_packages=(
  clang clang-format libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils libx11-dev
  desktop-file-utils appstream
)

wanted=("${build_packages[@]}")
if [[ "${1:-}" == "--with-tests" ]]; then
  wanted+=("${test_packages[@]}")
fi

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [[ $(id -u) -ne 0 ]]; then
  as_root=(sudo -n)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
