#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, then makes sure an OCCT >= 7.8
# with exceptions enabled is available (see install-occt.sh). Safe to run again.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

packages=(
  cmake ninja-build g++ pkg-config dpkg-dev
  libgtest-dev libgmock-dev googletest
  libpugixml-dev
  libfreetype-dev libfontconfig-dev fontconfig fonts-dejavu-core fonts-liberation
  libgl-dev libx11-dev libxext-dev libxi-dev libegl-dev
  xvfb xauth libgl1-mesa-dri
  gmsh-doc
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

"$here/install-occt.sh"
