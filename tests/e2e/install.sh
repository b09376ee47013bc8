#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed game: cmake --install into a prefix of its own, which is then moved elsewhere. The
# tree holds what it should and its desktop files, metainfo and manual pages pass their checkers;
# the game started from there reads the shipped list, then the player's own list, then a list
# beside it, each over the one before; without any list it names the places it looked at; it
# names the list it refuses and why; the word-list tool copies the shipped list to the player's place and never replaces one there.
source "$(dirname "$0")/../../scripts/x-test-lib.sh"
[ -n "${SYROKOT_BUILD:-}" ] || fail "SYROKOT_BUILD must name the build folder to install"
[ -n "${SYROKOT_VERSION:-}" ] || fail "SYROKOT_VERSION must give the project's version"
app_id=io.github.syrokot.Syrokot

"${SYROKOT_CMAKE:-cmake}" --install "$SYROKOT_BUILD" --prefix "$E2E_TMP/installed" >"$E2E_TMP/install.log" ||
    { cat "$E2E_TMP/install.log" >&2; fail "cmake --install failed"; }
mv "$E2E_TMP/installed" "$E2E_TMP/moved"
prefix=$E2E_TMP/moved

# The tree, file for file.
expected=(
    bin/syrokot bin/syrokot-words
    share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml
    share/doc/syrokot/CHANGELOG.md share/doc/syrokot/README.md share/doc/syrokot/syrokot.html
    share/man/man6/syrokot-words.6.gz share/man/man6/syrokot.6.gz
    share/man/ru/man6/syrokot-words.6.gz share/man/ru/man6/syrokot.6.gz
    share/syrokot/vocabulary.ini
    share/icons/hicolor/scalable/apps/syrokot.svg
)
for size in 16 22 24 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/syrokot.png"); done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort) ||
    fail "the installed tree differs from the expected one (< expected, > installed)"
for program in syrokot syrokot-words; do [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"; done

# The desktop files and the manual pages, as the checkers of the desktop and of man see them.
grep -qx 'Exec=syrokot' "$prefix/share/applications/$app_id.desktop" || fail "the desktop entry's Exec is not the program's name"
out=$(desktop-file-validate "$prefix/share/applications/$app_id.desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
# The keywords by language, so that a desktop in either finds the game by its own words, the
# Russian name of the game family among them; the software centres' keywords alike.
desktop_keywords() { sed -n "s/^Keywords${1:-}=//p" "$prefix/share/applications/$app_id.desktop"; }
desktop_keywords | grep -q hangman && ! desktop_keywords | LC_ALL=C grep -q '[^ -~]' ||
    fail "the desktop entry's Keywords are not English alone: $(desktop_keywords)"
desktop_keywords '\[ru\]' | tr ';' '\n' | grep -qx виселица ||
    fail "the desktop entry's Keywords[ru] lack «виселица»: $(desktop_keywords '\[ru\]')"
metainfo_keywords=$(grep '<keyword[ >]' "$prefix/share/metainfo/$app_id.metainfo.xml")
grep -qx ' *<keyword xml:lang="ru">виселица</keyword>' <<<"$metainfo_keywords" &&
    ! LC_ALL=C grep '[^ -~]' <<<"$metainfo_keywords" | grep -qv 'xml:lang="ru"' ||
    fail "the metainfo's Russian keywords are not all marked Russian, «виселица» among them: $metainfo_keywords"
appstreamcli validate-tree --no-net --strict "$prefix" >"$E2E_TMP/appstream.log" 2>&1 ||
    { cat "$E2E_TMP/appstream.log" >&2; fail "appstreamcli finds fault with the installed metainfo"; }
grep -q "<release version=\"$SYROKOT_VERSION\"" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
    fail "the metainfo has no release $SYROKOT_VERSION"
grep -q "^## $SYROKOT_VERSION " "$prefix/share/doc/syrokot/CHANGELOG.md" || fail "CHANGELOG.md has no entry for $SYROKOT_VERSION"
for page in man6/syrokot.6 man6/syrokot-words.6 ru/man6/syrokot.6 ru/man6/syrokot-words.6; do
    out=$(gzip -dc "$prefix/share/man/$page.gz" | groff -k -Tutf8 -man -ww -z 2>&1) || fail "groff failed on $page: $out"
    [ -z "$out" ] || fail "groff warns about $page: $out"
    gzip -dc "$prefix/share/man/$page.gz" | grep -q "^\.TH .* \"Syrokot $SYROKOT_VERSION\"" ||
        fail "$page does not name version $SYROKOT_VERSION"
done
# man finds the Russian pages by the language asked for, and both say how to start the game.
out=$(MANPATH=$prefix/share/man man -L ru -w syrokot) && [ "$out" = "$prefix/share/man/ru/man6/syrokot.6.gz" ] ||
    fail "man -L ru does not find the Russian syrokot(6): $out"
for page in man6/syrokot.6 ru/man6/syrokot.6; do
    gzip -dc "$prefix/share/man/$page.gz" | grep -qx '\.SH \(STARTING\|ЗАПУСК\)' || fail "$page does not say how to start the game"
done

# Both programs answer their version, and the game its help, without any display.
for program in syrokot syrokot-words; do
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/$program" --version) || fail "$program --version failed"
    [ "$out" = "$program $SYROKOT_VERSION" ] || fail "$program --version printed '$out'"
done
own=$XDG_DATA_HOME/syrokot/vocabulary.ini
beside=$prefix/bin/vocabulary.ini
shipped=$prefix/share/syrokot/vocabulary.ini
env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/syrokot" --help >"$E2E_TMP/help.txt" || fail "syrokot --help failed"
head -n 1 "$E2E_TMP/help.txt" | grep -q '^usage: syrokot ' || fail "syrokot --help printed no usage"
diff <(printf '  %s\n' "$beside" "$own" "$shipped") <(grep '^  /' "$E2E_TMP/help.txt") ||
    fail "syrokot --help does not name the three places of the word list in order"

# The game as installed, on a private X server: with the shipped list it opens its window.
start_x
GAME_DIR=$prefix/bin
start_game
win=$(wait_main_window)
# An X11 taskbar puts the window under the entry whose StartupWMClass is the window's class.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$app_id.desktop")
xprop -id "$win" WM_CLASS | grep -q "\"$wm_class\"\$" || fail "the window's class is not $wm_class: $(xprop -id "$win" WM_CLASS)"
press_key "$win" Escape
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS with the shipped list"

# Which list it reads: each place gets a list of one word with a different hidden letter, and
# only that letter wins the first round.
read_list_with() {
    local letter=$1 what=$2 box
    start_game
    WIN=$(wait_main_window)
    window_origin "$WIN"
    letter_position "$letter"
    click_at $((X + LX)) $((Y + LY))
    box=$(wait_window 'Игра=Сырокот=') || fail "the game did not read $what"
    press_key "$box" Return
    press_key "$WIN" Escape
    wait_exit
    [ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS with $what"
}
all_sections() { local s; for s in $(seq 1 30); do printf '%s=%s ' "$s" "$1"; done; }
cp "$shipped" "$E2E_TMP/shipped.ini"
# shellcheck disable=SC2046 # one pair a word
write_word_list "$shipped" $(all_sections КОТ)
read_list_with О "the shipped list"
mkdir -p "$(dirname "$own")"
# shellcheck disable=SC2046
write_word_list "$own" $(all_sections ДЫМ)
read_list_with Ы "the player's own list over the shipped one"
# shellcheck disable=SC2046
write_word_list "$beside" $(all_sections ЛЕС)
read_list_with Е "the list beside the program over the player's and the shipped one"

# No list anywhere: only the missing-list box, and a line naming every place looked at.
rm "$beside" "$own" "$shipped"
start_game
box=$(wait_window 'Игра=Сырокот=')
press_key "$box" Return
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS without a word list"
grep -qxF "syrokot: no word list in $beside, $own, $shipped" "$E2E_TMP/game.log" ||
    fail "the game did not name the places it looked at: $(cat "$E2E_TMP/game.log")"
# A folder's name that holds controls shows them as pictures there; they never reach the terminal.
XDG_DATA_HOME=$E2E_TMP/$'data\e]2;x\a' start_game
box=$(wait_window 'Игра=Сырокот=')
press_key "$box" Return
wait_exit
grep -qxF "syrokot: no word list in $beside, $E2E_TMP/data␛]2;x␇/syrokot/vocabulary.ini, $shipped" \
    "$E2E_TMP/game.log" || fail "the game did not show the controls of a folder's name: $(cat -v "$E2E_TMP/game.log")"
! grep -q $'[\e\a]' "$E2E_TMP/game.log" || fail "the game wrote control bytes: $(cat -v "$E2E_TMP/game.log")"

# What the game takes for its list but refuses gets the damaged-list box, and a line on stderr
# names the list and the reason. A folder of the list's name is no list: the game passes over it.
cp "$E2E_TMP/shipped.ini" "$shipped"
refused_with() {
    local why=$1 box
    start_game
    box=$(wait_window 'WARNING!') || fail "no damaged-list box when the list beside the game $why"
    press_key "$box" Return
    wait_exit
    [ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS when the list beside the game $why"
    grep -qxF "syrokot: refused the word list $beside: $why" "$E2E_TMP/game.log" ||
        fail "the game did not say that the list $why: $(cat "$E2E_TMP/game.log")"
    rm "$beside"
}
mkfifo "$beside"
refused_with "is not a regular file"
ln -s /dev/zero "$beside"
refused_with "is not a regular file"
head -c 5000000 /dev/zero >"$beside"
refused_with "is larger than 4 MiB"
printf '[1]\n1=КОТ\n' >"$beside"
refused_with "the marker is missing: section Главное has no key Игра -Сырокот-"
mkdir "$beside"
start_game
WIN=$(wait_main_window)
press_key "$WIN" Escape
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS with a folder beside the game"
! grep -q '^syrokot:' "$E2E_TMP/game.log" || fail "a folder beside the game was reported: $(cat "$E2E_TMP/game.log")"
rmdir "$beside"

# The tool puts the shipped list in the player's place, creating its folders, and says where...
fresh=$E2E_TMP/fresh/data
out=$(XDG_DATA_HOME=$fresh "$prefix/bin/syrokot-words" copy) || fail "syrokot-words copy failed"
[ "$out" = "copied $shipped to $fresh/syrokot/vocabulary.ini" ] || fail "syrokot-words copy said '$out'"
# In UTF-8, which an editor of the desktop opens as it is.
cmp -s <(iconv -f WINDOWS-1251 -t UTF-8 "$shipped") "$fresh/syrokot/vocabulary.ini" ||
    fail "the copy is not the shipped list in UTF-8"
# ...and never replaces a list that is there.
echo "; mine" >>"$fresh/syrokot/vocabulary.ini"
cp "$fresh/syrokot/vocabulary.ini" "$E2E_TMP/mine.ini"
status=0
XDG_DATA_HOME=$fresh "$prefix/bin/syrokot-words" copy >"$E2E_TMP/copy.out" 2>"$E2E_TMP/copy.err" || status=$?
[ "$status" = 2 ] || fail "a second copy ended with status $status, not 2"
grep -q "already exists" "$E2E_TMP/copy.err" || fail "a second copy did not say why: $(cat "$E2E_TMP/copy.err")"
cmp -s "$E2E_TMP/mine.ini" "$fresh/syrokot/vocabulary.ini" || fail "a second copy changed the player's list"
echo "install: passed"
