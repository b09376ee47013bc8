#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The display goes away under a running game (a remote session closed, a server that crashed or
# restarted): the game ends as a Qt program does, with Qt's message and status 1, never with a
# crash. Tried while the game waits for a click, with the settings dialog open, and during a
# loss box, each on a server of its own. A sanitizer build must report nothing on the way out.
source "$(dirname "$0")/../../scripts/x-test-lib.sh"

lose_display() {
    local what=$1
    stop_x
    wait_exit
    [ "$EXIT_STATUS" = 1 ] || fail "exit status $EXIT_STATUS when the display went away $what (expected 1)"
    grep -q "The X11 connection broke" "$E2E_TMP/game.log" || fail "no word from Qt that the display went away $what"
    if grep -qE "AddressSanitizer|LeakSanitizer|runtime error|Segmentation" "$E2E_TMP/game.log"; then
        cat "$E2E_TMP/game.log" >&2
        fail "a sanitizer report when the display went away $what"
    fi
}

start_x
play_words 1=КОТ 2=ДОМ
lose_display "at rest"

start_x
play_words 1=КОТ 2=ДОМ
centre_of "${HELP_BUTTON[@]}"
click_at $((X + CX)) $((Y + CY))
wait_window 'Что это такое ?' >/dev/null
lose_display "with the dialog open"

start_x
play_words 1=КОТ 2=ДОМ
for letter in Б В Г Д Е Ж; do
    letter_position "$letter"
    click_at $((X + LX)) $((Y + LY))
done
wait_window 'Warning' >/dev/null
lose_display "during the loss box"
echo "display_lost: passed"
