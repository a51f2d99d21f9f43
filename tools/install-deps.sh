#!/usr/bin/env bash
# Installs the Debian packages that building and testing the game needs.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config ninja-build
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libqt6opengl6-dev
  libgl1-mesa-dri libgl-dev xvfb xauth
  libpng-dev libjpeg62-turbo-dev zlib1g-dev
  libfluidsynth-dev timgm6mb-soundfont libpulse-dev
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev ffmpeg
  fonts-ipafont-gothic fonts-ipafont-mincho
  clang-14 libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
