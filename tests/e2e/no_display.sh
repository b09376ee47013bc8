#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Started where no display can be opened, the game says so in one line of its own, naming the
# variables it looked at, and ends with a non-zero status; the word-list tool needs no display.
source "$(dirname "$0")/../../scripts/x-test-lib.sh"

write_word_list "$E2E_TMP/words.ini" 1=КОТ
install_game "$E2E_TMP/words.ini"

no_display() {
    local what=$1 status=0
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$GAME_DIR/syrokot" >"$E2E_TMP/out.log" 2>"$E2E_TMP/err.log" || status=$?
    [ "$status" != 0 ] || fail "status 0 $what"
    [ "$(wc -l <"$E2E_TMP/err.log")" = 1 ] || { cat "$E2E_TMP/err.log" >&2; fail "not one line on stderr $what"; }
    grep -q '^syrokot: no display .*DISPLAY=.*WAYLAND_DISPLAY=.*QT_QPA_PLATFORM=' "$E2E_TMP/err.log" ||
        fail "the line $what does not name the display variables: $(cat "$E2E_TMP/err.log")"
    [ ! -s "$E2E_TMP/out.log" ] || fail "output on stdout $what"
}

no_display "without any display"
no_display "with an X display nobody serves" DISPLAY=:4242
no_display "with a Wayland display nobody serves" WAYLAND_DISPLAY=syrokot-nobody-here XDG_RUNTIME_DIR="$E2E_TMP"

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$(dirname "$SYROKOT_BIN")/syrokot-words" check "$E2E_TMP/words.ini" \
    >"$E2E_TMP/check.log" 2>&1 || [ $? = 1 ] || fail "syrokot-words could not check a list without a display"
grep -q "section 2" "$E2E_TMP/check.log" || fail "syrokot-words printed no check without a display"
echo "no_display: passed"
