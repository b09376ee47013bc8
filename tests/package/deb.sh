#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package as scripts/deb.sh builds it: the programs in /usr/games and the rest where
# the installed tree has it, the package's own files, dependencies found in the binaries, the
# programs working from the unpacked tree; and lintian reports no error and no warning that is not
# overridden with its reason. Without lintian everything but that last check runs, and the test
# counts as skipped.
set -euo pipefail
export LC_ALL=C.UTF-8
[ -n "${SYROKOT_DEB_BUILD:-}" ] || { echo "SYROKOT_DEB_BUILD must name the package's build folder" >&2; exit 1; }
[ -n "${SYROKOT_VERSION:-}" ] || { echo "SYROKOT_VERSION must give the project's version" >&2; exit 1; }
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

deb=$("$(dirname "$0")/../../scripts/deb.sh" "$SYROKOT_DEB_BUILD" 2) || fail "the package could not be built"
echo "built $deb"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = syrokot ] || fail "package name $(field Package)"
[ "$(field Version)" = "$SYROKOT_VERSION" ] || fail "version $(field Version), not $SYROKOT_VERSION"
[ "$(field Section)" = games ] || fail "section $(field Section), not games"
for library in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 fonts-liberation fonts-urw-base35; do
    field Depends | tr ',' '\n' | grep -q "^ *$library\b" || fail "Depends lacks $library: $(field Depends)"
done

dpkg-deb -x "$deb" "$work/unpacked"
for file in usr/games/syrokot usr/games/syrokot-words usr/share/syrokot/vocabulary.ini \
    usr/share/doc/syrokot/copyright usr/share/doc/syrokot/changelog.gz usr/share/doc/syrokot/syrokot.html \
    usr/share/lintian/overrides/syrokot usr/share/man/man6/syrokot.6.gz usr/share/man/man6/syrokot-words.6.gz \
    usr/share/applications/io.github.syrokot.Syrokot.desktop usr/share/metainfo/io.github.syrokot.Syrokot.metainfo.xml; do
    [ -f "$work/unpacked/$file" ] || fail "the package lacks /$file"
done
[ ! -e "$work/unpacked/usr/bin" ] && [ ! -e "$work/unpacked/usr/lib" ] || fail "the package has /usr/bin or /usr/lib"
gzip -dc "$work/unpacked/usr/share/doc/syrokot/changelog.gz" | head -n 1 | grep -q "^syrokot ($SYROKOT_VERSION) " ||
    fail "the changelog's newest entry is not $SYROKOT_VERSION"

# Unpacked anywhere, the programs find the shipped list from /usr/games.
out=$("$work/unpacked/usr/games/syrokot-words" --version) && [ "$out" = "syrokot-words $SYROKOT_VERSION" ] ||
    fail "syrokot-words --version printed '$out'"
env -u DISPLAY -u WAYLAND_DISPLAY "$work/unpacked/usr/games/syrokot" --help | grep -qxF "  $work/unpacked/usr/share/syrokot/vocabulary.ini" ||
    fail "the unpacked game does not look for the shipped list in its usr/share/syrokot"
out=$(XDG_DATA_HOME=$work/data "$work/unpacked/usr/games/syrokot-words" copy) || fail "copy from the unpacked package failed"
cmp -s <(iconv -f WINDOWS-1251 -t UTF-8 "$work/unpacked/usr/share/syrokot/vocabulary.ini") "$work/data/syrokot/vocabulary.ini" ||
    fail "copy from the unpacked package did not copy the shipped list: $out"

if ! command -v lintian >/dev/null; then
    echo "lintian is missing: the package was not checked by it (package lintian)"
    exit 77
fi
# Shown with the overridden tags and their reasons, and the notes; only errors and warnings fail.
status=0
lintian --display-info --show-overrides "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$status" = 0 ] && ! grep -q '^[EW]: ' "$work/lintian.log" || fail "lintian reports errors or warnings"
echo "deb: passed"
