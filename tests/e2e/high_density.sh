#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# On a screen of twice the density (QT_SCALE_FACTOR=2) the window is twice the size and its
# shape is the hut's outline at twice the size, not the 1x outline.
source "$(dirname "$0")/../../scripts/x-test-lib.sh"

[ -n "${SYROKOT_OUTLINE:-}" ] || fail "SYROKOT_OUTLINE must name the program that prints the hut's outline"
eval "$("$SYROKOT_OUTLINE")"

start_x
write_word_list "$E2E_TMP/words.ini" 1=КОТ 2=ДОМ
install_game "$E2E_TMP/words.ini"
mkdir -p "$E2E_TMP/elsewhere"
(cd "$E2E_TMP/elsewhere" && QT_SCALE_FACTOR=2 exec "$GAME_DIR/syrokot") >"$E2E_TMP/game.log" 2>&1 &
GAME_PID=$!
E2E_PIDS+=("$GAME_PID")
window_shows() {
    win=$(xdotool search --onlyvisible --pid "$GAME_PID" --name . 2>/dev/null | head -n 1 || true)
    [ -n "$win" ]
}
await "the game's window to show at twice the density" window_shows
eval "$(xdotool getwindowgeometry --shell "$win" | grep -E '^(WIDTH|HEIGHT)=')"
[ "$WIDTH" = $((2 * WINDOW_SIZE[0])) ] && [ "$HEIGHT" = $((2 * WINDOW_SIZE[1])) ] ||
    fail "the window is ${WIDTH}x${HEIGHT} at twice the density"
extents=$(xwininfo -shape -id "$win" | sed -nE 's/.*Window shape extents: *([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+).*/\1 \2 \3 \4/p')
read -r sw sh sx sy <<<"$extents"
[ -n "$sw" ] || fail "the window has no shape at twice the density"
[ "$sx" = $((2 * OUTLINE_BOUNDS[0])) ] && [ "$sy" = $((2 * OUTLINE_BOUNDS[1])) ] && [ "$sh" = $((2 * OUTLINE_BOUNDS[3])) ] ||
    fail "the shape is ${sw}x${sh}+${sx}+${sy}, not the outline $(IFS=,; echo "${OUTLINE_BOUNDS[*]}") at twice the size"
echo "high_density: passed"
