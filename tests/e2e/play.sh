#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game on a real X server: the centred, shaped window; letters clicked at their screen
# positions change the word; a win brings its box and a new word; six misses bring the loss box;
# the exit key ends the game with status 0.
source "$(dirname "$0")/../../scripts/x-test-lib.sh"

start_x
sections=()
for s in $(seq 1 30); do sections+=("$s=КОТ"); done
play_words "${sections[@]}"
win=$WIN
cx=$(((E2E_SCREEN[0] - WINDOW_SIZE[0]) / 2)) cy=$(((E2E_SCREEN[1] - WINDOW_SIZE[1]) / 2))
[ "$X" = "$cx" ] && [ "$Y" = "$cy" ] || fail "window at $X,$Y, not centred at $cx,$cy"

# Shaped: the cut-away corner shows the black root, the hut's wall shows its brown.
await_hut_drawn
corner=$(pixel_at $((X + 3)) $((Y + 3)))
[ "$corner" = "0,0,0" ] || fail "corner pixel is $corner, not the root window"

label_shot() {
    import -window root -crop "${WORD_LABEL[2]}x${WORD_LABEL[3]}+$((X + WORD_LABEL[0]))+$((Y + WORD_LABEL[1]))" "$1"
}
differ() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" != 0 ]; }
label_changed_from() { label_shot "$E2E_TMP/now.png" && differ "$1" "$E2E_TMP/now.png"; }
label_shot "$E2E_TMP/start.png"

# О completes КОТ: the label changes at once, the win box follows the mouse's run.
letter_position О
click_at $((X + LX)) $((Y + LY))
await "the word label to change after a right letter" label_changed_from "$E2E_TMP/start.png"
cp "$E2E_TMP/now.png" "$E2E_TMP/won.png"
box=$(wait_window 'Игра=Сырокот=')
press_key "$box" Return
await "a new word after the win box" label_changed_from "$E2E_TMP/won.png"

# Six wrong letters bring the loss box; closing it starts the next round.
for letter in Б В Г Д Е Ж; do
    letter_position "$letter"
    click_at $((X + LX)) $((Y + LY))
done
box=$(wait_window Warning)
press_key "$box" Return
await "Return to close the loss box" eval '! window_shown "$box"'

xdotool mousemove --sync $((X + 150)) $((Y + 550))
press_key "$win" Escape
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS"
echo "play: passed"
