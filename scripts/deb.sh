#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package in a build of its own, the way Debian builds a game: the prefix /usr
# with the programs in /usr/games, Debian's compiler and linker flags (dpkg-buildflags), no tests.
# Prints the path of the .deb, which cpack writes into that build folder.
#   scripts/deb.sh [build folder, default build-deb] [jobs, default all processors]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-deb}
jobs=${2:-$(nproc)}
command -v dpkg-buildflags >/dev/null || { echo "deb: dpkg-buildflags is missing (package dpkg-dev)" >&2; exit 2; }
# Every hardening Debian has, as it asks of new packages.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all

mkdir -p "$build"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >"$build/configure.log" 2>&1 ||
    { cat "$build/configure.log" >&2; exit 1; }
cmake --build "$build" -j "$jobs" >"$build/build.log" 2>&1 || { tail -n 50 "$build/build.log" >&2; exit 1; }
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >"$build/cpack.log" 2>&1) || { cat "$build/cpack.log" >&2; exit 1; }
ls "$build"/*.deb
