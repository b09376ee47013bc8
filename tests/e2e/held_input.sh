#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Clicks made while the mouse runs are held and handled after the run, in the order they were
# made: a right letter and then the new-word button, clicked during a run, change nothing on the
# screen until the run is over; then the letter is counted in the old round and the new round
# starts with every key free again. The mouse runs at its slowest, so that the clicks come during
# the run even on a busy machine; where they still come after it, the test has nothing to look at
# and says it is skipped (status 77).
source "$(dirname "$0")/../../scripts/x-test-lib.sh"

RUN_MS=$((46 * 200))  # the run for Л in МОЛОКО: 46 pauses of 200 ms at the slowest

start_x
sections=(1=МОЛОКО)
for s in $(seq 2 30); do sections+=("$s=КОТ"); done
play_words "${sections[@]}"
await_hut_drawn

shot() {  # $1: the file, $2..$5: left top width height in the window
    import -window root -crop "$4x$5+$((X + $2))+$((Y + $3))" "$1"
}
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]; }
label_shot() { shot "$1" "${WORD_LABEL[@]}"; }
label_changed_from() { label_shot "$E2E_TMP/now.png" && ! same "$1" "$E2E_TMP/now.png"; }
key_shot() {  # $1: the file, $2: the letter
    letter_position "$2"
    shot "$1" $((LX - KEY_SIZE / 2)) $((LY - KEY_SIZE / 2)) "$KEY_SIZE" "$KEY_SIZE"
}
key_free() { key_shot "$E2E_TMP/k-now.png" К && same "$E2E_TMP/k-free.png" "$E2E_TMP/k-now.png"; }
key_shot "$E2E_TMP/k-free.png" К
label_shot "$E2E_TMP/start.png"

# The slowest mouse, typed into the settings dialog.
centre_of "${HELP_BUTTON[@]}"
click_at $((X + CX)) $((Y + CY))
dialog=$(wait_window 'Что это такое ?')
window_origin "$dialog"
click_at $((X + 130)) $((Y + 22)) # the tab "Настройки игры"
click_at $((X + 174)) $((Y + 75)) # the speed field
xdotool key ctrl+a type 200
click_at $((X + 287)) $((Y + 183)) # OK
await "OK to close the dialog" eval '! window_shown "$dialog"'
window_origin "$WIN"
centre_of "${NEW_WORD_BUTTON[@]}"
new_word_x=$((X + CX)) new_word_y=$((Y + CY))

# Л is right: it shows at once, and the run starts a tenth of a second later.
letter_position Л
started=$(date +%s%N)
click_at $((X + LX)) $((Y + LY))
await "Л to show in the word" label_changed_from "$E2E_TMP/start.png"
cp "$E2E_TMP/now.png" "$E2E_TMP/after-l.png"
letter_position К
click_at $((X + LX)) $((Y + LY))
click_at "$new_word_x" "$new_word_y"
label_shot "$E2E_TMP/during.png"
elapsed_ms=$((($(date +%s%N) - started) / 1000000))
# Only a look taken while the run still goes proves anything.
if [ "$elapsed_ms" -ge "$RUN_MS" ]; then
    echo "held_input: SKIPPED: the clicks came ${elapsed_ms} ms after the run began, after its end" >&2
    exit 77
fi
same "$E2E_TMP/after-l.png" "$E2E_TMP/during.png" || fail "a click made during the run was handled before its end"

await "the held clicks to be handled after the run" label_changed_from "$E2E_TMP/after-l.png"
await "the key К to be free in the new round (the held clicks handled in order)" key_free
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
echo "held_input: passed"
