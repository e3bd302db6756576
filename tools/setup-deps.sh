#!/usr/bin/env bash
# Installs the Debian packages MEWDRIFT needs to build, run and test, when any is missing.
set -euo pipefail
packages=(build-essential cmake pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
          libfontconfig-dev libpng-dev zlib1g-dev fonts-noto-cjk libgtest-dev libgmock-dev libbenchmark-dev
          clang libclang-rt-14-dev
          dpkg-dev file desktop-file-utils appstream debootstrap)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "mewdrift: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
