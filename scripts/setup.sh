#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages the build and tests need, only when something is missing.
set -euo pipefail

packages=(cmake ninja-build g++ make qt6-base-dev qt6-svg-dev libgl-dev libgtest-dev libgmock-dev
          libutf8proc-dev libbenchmark-dev clang libclang-rt-14-dev libenchant-2-dev hunspell-en-us
          libx11-dev xvfb xauth xdotool imagemagick x11-utils fonts-dejavu-core fonts-noto-color-emoji)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
