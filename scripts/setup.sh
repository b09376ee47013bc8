#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that a task of Syrokot needs, only those that are missing; a
# second run changes nothing.
#   scripts/setup.sh            building and playing (make run), make itself among them
#   scripts/setup.sh --package  that and what the Debian package's build uses (make deb)
#   scripts/setup.sh --tests    all of that and every tool the tests and checks use (make test)
# As root it installs them itself; otherwise through sudo, or su (the root password) on a system
# without sudo, as Debian is when a root password was set at its installation.
set -euo pipefail

# Less what a package of a list depends on already: qt6-base-dev brings Qt's tools (moc, rcc),
# Qt Test, the X11 and offscreen platforms and the OpenGL headers its CMake files need;
# build-essential brings dpkg-dev (dpkg-buildflags, and dpkg-shlibdeps for the .deb's
# dependencies) and binutils (the package's debug symbols).
# The game draws its captions in these fonts; the window sets its X shape through xcb-shape.
play=(
  make build-essential cmake qt6-base-dev libxcb1-dev libxcb-shape0-dev
  fonts-liberation fonts-urw-base35 fonts-dejavu-core qt6-wayland
)
# cpack looks at the installed files with file.
package=(file)
tests=(
  git clang-format reuse
  libgtest-dev libbenchmark-dev libxcb-damage0-dev
  xvfb xauth xdotool x11-utils imagemagick openbox weston
  x11-xserver-utils picom hsetroot kwin-x11 kwin-wayland breeze dbus dbus-x11 at-spi2-core python3-pyatspi
  orca speech-dispatcher
  clang libclang-rt-14-dev clang-tidy
  appstream desktop-file-utils groff-base lintian
)

case ${1:-} in
"") packages=("${play[@]}") ;;
--package) packages=("${play[@]}" "${package[@]}") ;;
--tests) packages=("${play[@]}" "${package[@]}" "${tests[@]}") ;;
*) echo "usage: scripts/setup.sh [--package | --tests]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

install=(env DEBIAN_FRONTEND=noninteractive sh -c 'apt-get update -q && apt-get install -y -q --no-install-recommends "$@"'
         sh "${missing[@]}")
echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  "${install[@]}"
elif command -v sudo >/dev/null; then
  sudo "${install[@]}"
else
  echo "setup: no sudo here; su asks for the root password"
  su root -c "$(printf '%q ' "${install[@]}")"
fi
