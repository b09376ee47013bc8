#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up of the real game: without a word list only its box shows; without the marker only the
# warning shows; both end with status 0.
source "$(dirname "$0")/../../scripts/x-test-lib.sh"

start_x
only_box() {
    local title=$1 box
    box=$(wait_window "$title")
    eval "$(xdotool getwindowgeometry --shell "$box" | grep -E '^(WIDTH|HEIGHT)=')"
    [ "$WIDTH" != "${WINDOW_SIZE[0]}" ] || fail "the box '$title' is the size of the main window"
    local windows
    windows=$(xdotool search --onlyvisible --pid "$GAME_PID" --name . 2>/dev/null | wc -l)
    [ "$windows" = 1 ] || fail "$windows windows shown, expected only the box '$title'"
    press_key "$box" Return
    wait_exit
    [ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS after the box '$title'"
}

install_game ""
start_game
only_box 'Игра=Сырокот='

printf '[1]\n1=КОТ\n' | iconv -f UTF-8 -t CP1251 >"$E2E_TMP/nomarker.ini"
install_game "$E2E_TMP/nomarker.ini"
start_game
only_box 'WARNING!'
echo "startup: passed"
