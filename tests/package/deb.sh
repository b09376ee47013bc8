#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian packages as the README has them built: `make deb` in a fresh clone of the tree, into
# its own build-deb, with a maintainer given to make. Two clones in folders of different names
# give the same bytes. The game's package has the programs in /usr/games and the rest where the
# installed tree has it, the package's own files, dependencies found in the binaries, the
# programs working from the unpacked tree; syrokot-dbgsym has their debug symbols in Debian's
# form; and lintian --pedantic reports nothing on either that is not overridden with its reason.
# Without lintian everything but that last check runs, and the test counts as skipped.
set -euo pipefail
export LC_ALL=C.UTF-8
[ -n "${SYROKOT_DEB_BUILD:-}" ] || { echo "SYROKOT_DEB_BUILD must name the package test's folder" >&2; exit 1; }
[ -n "${SYROKOT_VERSION:-}" ] || { echo "SYROKOT_VERSION must give the project's version" >&2; exit 1; }
fail() { echo "FAIL: $*" >&2; exit 1; }
source=$(realpath "$(dirname "$0")/../..")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# An apostrophe and a letter beyond ASCII, which must reach the package as they are.
maintainer="Дана O'Packager <dana@example.org>"

# A fresh clone of the tree as it is now: the files that git has, with their changes not yet
# committed, and nothing of any build.
git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1 || fail "$source is not a git work tree to clone"
clone() {
    rm -rf "$1"
    mkdir -p "$1"
    git -C "$source" ls-files -z | (cd "$source" && tar --null --ignore-failed-read -T - -c 2>/dev/null) | tar -x -C "$1"
}
make_deb() {
    clone "$1"
    make -C "$1" deb JOBS=2 MAINTAINER="$maintainer" >"$1.log" 2>&1 || { tail -n 50 "$1.log" >&2; fail "make deb failed in $1"; }
}
first=$SYROKOT_DEB_BUILD/clone
second=$work/another/place/syrokot-source
make_deb "$first"
make_deb "$second"
game=syrokot_${SYROKOT_VERSION}_$(dpkg --print-architecture).deb
symbols=syrokot-dbgsym_${SYROKOT_VERSION}_$(dpkg --print-architecture).deb
diff <(printf '%s\n' "$game" "$symbols" | sort) <(cd "$first/build-deb" && ls ./*.deb | sed 's|^\./||' | sort) ||
    fail "make deb did not write the two packages into build-deb (< expected, > written)"

# The same bytes from either clone; where not, what differs.
for package in "$game" "$symbols"; do
    cmp -s "$first/build-deb/$package" "$second/build-deb/$package" && continue
    for side in first second; do
        ar tv "${!side}/build-deb/$package" >"$work/$side.members"
        dpkg-deb --raw-extract "${!side}/build-deb/$package" "$work/$side"
    done
    diff "$work/first.members" "$work/second.members" >&2 || true
    diff -r "$work/first" "$work/second" >&2 || true
    fail "$package differs between the two clones"
done
echo "the two clones built the same packages"

deb=$first/build-deb/$game
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = syrokot ] || fail "package name $(field Package)"
[ "$(field Version)" = "$SYROKOT_VERSION" ] || fail "version $(field Version), not $SYROKOT_VERSION"
[ "$(field Section)" = games ] || fail "section $(field Section), not games"
[ "$(field Maintainer)" = "$maintainer" ] || fail "maintainer $(field Maintainer), not the one given to make deb"
for library in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 fonts-liberation fonts-urw-base35; do
    field Depends | tr ',' '\n' | grep -q "^ *$library\b" || fail "Depends lacks $library: $(field Depends)"
done
ar t "$deb" | grep -qx data.tar.xz || fail "the package's files are not compressed with xz: $(ar t "$deb" | tr '\n' ' ')"

dpkg-deb -x "$deb" "$work/unpacked"
for file in usr/games/syrokot usr/games/syrokot-words usr/share/syrokot/vocabulary.ini \
    usr/share/doc/syrokot/copyright usr/share/doc/syrokot/changelog.gz usr/share/doc/syrokot/syrokot.html \
    usr/share/doc/syrokot/README.md.gz usr/share/doc/syrokot/CHANGELOG.md.gz \
    usr/share/lintian/overrides/syrokot usr/share/man/man6/syrokot.6.gz usr/share/man/man6/syrokot-words.6.gz \
    usr/share/man/ru/man6/syrokot.6.gz usr/share/man/ru/man6/syrokot-words.6.gz \
    usr/share/applications/io.github.syrokot.Syrokot.desktop usr/share/metainfo/io.github.syrokot.Syrokot.metainfo.xml; do
    [ -f "$work/unpacked/$file" ] || fail "the package lacks /$file"
done
[ ! -e "$work/unpacked/usr/bin" ] && [ ! -e "$work/unpacked/usr/lib" ] || fail "the package has /usr/bin or /usr/lib"
for document in README.md CHANGELOG.md; do
    [ ! -e "$work/unpacked/usr/share/doc/syrokot/$document" ] || fail "the package holds $document uncompressed"
    gzip -dc "$work/unpacked/usr/share/doc/syrokot/$document.gz" | cmp -s - "$source/$document" ||
        fail "$document.gz is not $document"
done
# The player reads the manual in Russian as well.
for page in syrokot syrokot-words; do
    man_path=$(MANPATH=$work/unpacked/usr/share/man man -L ru -w "$page") &&
        [ "$man_path" = "$work/unpacked/usr/share/man/ru/man6/$page.6.gz" ] ||
        fail "man -L ru does not find the Russian $page(6): $man_path"
done
# Both pages of the game say where the package put it, off root's PATH.
for page in man6 ru/man6; do
    gzip -dc "$work/unpacked/usr/share/man/$page/syrokot.6.gz" | grep -qF '/usr/games/syrokot' ||
        fail "$page/syrokot.6 does not name /usr/games/syrokot"
done
gzip -dc "$work/unpacked/usr/share/doc/syrokot/changelog.gz" | head -n 1 | grep -q "^syrokot ($SYROKOT_VERSION) " ||
    fail "the changelog's newest entry is not $SYROKOT_VERSION"
gzip -dc "$work/unpacked/usr/share/doc/syrokot/changelog.gz" | grep -qF " -- $maintainer  " ||
    fail "the changelog's entry is not signed by the maintainer given to make deb"

# Unpacked anywhere, the programs find the shipped list from /usr/games.
out=$("$work/unpacked/usr/games/syrokot-words" --version) && [ "$out" = "syrokot-words $SYROKOT_VERSION" ] ||
    fail "syrokot-words --version printed '$out'"
env -u DISPLAY -u WAYLAND_DISPLAY "$work/unpacked/usr/games/syrokot" --help | grep -qxF "  $work/unpacked/usr/share/syrokot/vocabulary.ini" ||
    fail "the unpacked game does not look for the shipped list in its usr/share/syrokot"
out=$(XDG_DATA_HOME=$work/data "$work/unpacked/usr/games/syrokot-words" copy) || fail "copy from the unpacked package failed"
cmp -s <(iconv -f WINDOWS-1251 -t UTF-8 "$work/unpacked/usr/share/syrokot/vocabulary.ini") "$work/data/syrokot/vocabulary.ini" ||
    fail "copy from the unpacked package did not copy the shipped list: $out"

# The debug symbols: each program of the game's package is stripped and names its debug file,
# which syrokot-dbgsym holds under the program's build id; its sums are those of its files.
symbols=$first/build-deb/$symbols
dpkg-deb --raw-extract "$symbols" "$work/symbols"
debug_field() { dpkg-deb --field "$symbols" "$1"; }
[ "$(debug_field Package)" = syrokot-dbgsym ] && [ "$(debug_field Section)" = debug ] ||
    fail "the debug symbols' package is $(debug_field Package) in section $(debug_field Section)"
[ "$(debug_field Depends)" = "syrokot (= $SYROKOT_VERSION)" ] || fail "syrokot-dbgsym depends on $(debug_field Depends)"
(cd "$work/symbols" && md5sum --check --quiet DEBIAN/md5sums) || fail "syrokot-dbgsym's md5sums are not its files'"
for program in syrokot syrokot-words; do
    binary=$work/unpacked/usr/games/$program
    # Read whole before it is searched: a search that stops at its first match would cut
    # readelf's output short, which pipefail takes for a failure.
    sections=$(readelf -S "$binary")
    ! grep -qE '\.(symtab|debug_info|comment)\b' <<<"$sections" || fail "$program is not stripped as Debian strips"
    grep -q '\.gnu_debuglink' <<<"$sections" || fail "$program does not name its debug file"
    id=$(readelf -n "$binary" | sed -n 's/.*Build ID: //p')
    debug_file=$work/symbols/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug
    [ -f "$debug_file" ] && grep -q '\.debug_info' <<<"$(readelf -S "$debug_file" 2>/dev/null)" ||
        fail "syrokot-dbgsym lacks the symbols of $program"
    debug_field Build-Ids | tr ' ' '\n' | grep -qx "$id" || fail "syrokot-dbgsym's Build-Ids lack $program's $id"
done

if ! command -v lintian >/dev/null; then
    echo "lintian is missing: the packages were not checked by it (package lintian)"
    exit 77
fi
# Shown with the overridden tags and their reasons, and the notes; errors, warnings and pedantic
# tags fail.
status=0
lintian --pedantic --display-info --show-overrides "$deb" "$symbols" >"$work/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$status" = 0 ] && ! grep -q '^[EWP]: ' "$work/lintian.log" || fail "lintian reports errors, warnings or pedantic tags"
echo "deb: passed"
