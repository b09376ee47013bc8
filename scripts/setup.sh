#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs every Debian package that building, playing and testing Syrokot needs.
# Only what is missing is installed; a second run changes nothing.
set -euo pipefail

# What the build, the game and the tests use, less what a package of the list depends on already:
# qt6-base-dev brings Qt's tools (moc, rcc) and the OpenGL headers its CMake files need,
# libgtest-dev brings googletest, build-essential brings dpkg-dev (dpkg-buildflags, and
# dpkg-shlibdeps for the .deb's dependencies).
packages=(
  build-essential cmake clang-format reuse
  qt6-base-dev libxcb1-dev libxcb-damage0-dev libxcb-shape0-dev
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick openbox weston qt6-wayland
  x11-xserver-utils picom kwin-x11 breeze dbus dbus-x11 at-spi2-core python3-pyatspi
  clang libclang-rt-14-dev
  fonts-liberation fonts-urw-base35 fonts-dejavu-core
  appstream desktop-file-utils groff-base lintian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
