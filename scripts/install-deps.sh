#!/usr/bin/env bash
# Installs the Debian packages the project needs, only when one is missing;
# packages named as arguments are needed too (e.g. the fuzzing compiler).
# Runs apt-get as root (directly, or through sudo when available).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev libgl-dev
  qt6-multimedia-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libzip-dev libxml2-dev libicu-dev libpng-dev libharfbuzz-dev libdtl-dev
  libgtest-dev libbenchmark-dev
  libemf-dev qt6-svg-dev fonts-noto-core
  fonts-dejavu-core fonts-hosny-amiri
  libqt6sql6-sqlite libqt6sql6-psql postgresql
  pulseaudio pulseaudio-utils
  desktop-file-utils appstream lintian poppler-utils dpkg-dev fakeroot
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
