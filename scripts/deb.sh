#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian packages in a build of its own, the way Debian builds a game: the prefix /usr
# with the programs in /usr/games, Debian's compiler and linker flags (dpkg-buildflags), no tests;
# the game's package and syrokot-dbgsym with the programs' debug symbols. Prints the paths of the
# two .debs, the game's first, which it writes into that build folder.
#   scripts/deb.sh [build folder, default build-deb] [jobs, default all processors]
# A relative build folder is taken from the top of the source tree. The package's maintainer is
# $SYROKOT_PACKAGE_MAINTAINER ("Name <address>") when set, else the project's developers.
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(realpath -m -- "${1:-build-deb}")
jobs=${2:-$(nproc)}
command -v dpkg-buildflags >/dev/null || { echo "deb: dpkg-buildflags is missing (package dpkg-dev)" >&2; exit 2; }
# Every hardening Debian has, as it asks of new packages.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all

# Given each time, so that a maintainer of an earlier run does not stay in the build's cache.
maintainer=(-USYROKOT_PACKAGE_MAINTAINER)
[ -z "${SYROKOT_PACKAGE_MAINTAINER:-}" ] || maintainer=(-DSYROKOT_PACKAGE_MAINTAINER="$SYROKOT_PACKAGE_MAINTAINER")

mkdir -p "$build"
# The preset package takes the flags from these.
CPPFLAGS=$(dpkg-buildflags --get CPPFLAGS) CXXFLAGS=$(dpkg-buildflags --get CXXFLAGS) LDFLAGS=$(dpkg-buildflags --get LDFLAGS) \
    cmake --preset package -B "$build" "${maintainer[@]}" >"$build/configure.log" 2>&1 ||
    { cat "$build/configure.log" >&2; exit 1; }
cmake --build "$build" -j "$jobs" >"$build/build.log" 2>&1 || { tail -n 50 "$build/build.log" >&2; exit 1; }
rm -f "$build"/*.deb "$build"/*.ddeb
(cd "$build" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log" >&2; exit 1; }

# cpack writes the debug symbols as a .ddeb whose md5sums name the files by cpack's own folder.
# Debian's form: a .deb whose sums name the files in the package, the debug files readable and
# not executable, and the package's documents those of the game (a link, as debhelper makes it).
ddeb=$(ls "$build"/syrokot-dbgsym_*.ddeb)
root=$build/dbgsym
rm -rf "$root"
dpkg-deb --raw-extract "$ddeb" "$root"
find "$root/usr" -type f -exec chmod 0644 {} +
mkdir -p "$root/usr/share/doc"
ln -s syrokot "$root/usr/share/doc/syrokot-dbgsym"
(cd "$root" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) >"$root/DEBIAN/md5sums"
# The same time for its members as cpack gave the game's package.
epoch=$(sed -n 's/^set(CPACK_SYROKOT_SOURCE_DATE_EPOCH "\([0-9]*\)")$/\1/p' "$build/CPackConfig.cmake")
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$epoch} dpkg-deb --root-owner-group -Zxz --build "$root" "${ddeb%.ddeb}.deb" >/dev/null
rm -rf "$ddeb" "$root"
printf "%s\n" "$build"/syrokot_*.deb "$build"/syrokot-dbgsym_*.deb
