#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Clicks made while the mouse runs are held and handled after the run, in the order they were
# made: a right letter and then the new-word button, clicked during a run, change nothing on the
# screen until the run is over; then the letter is counted in the old round and the new round
# starts with every key free again.
source "$(dirname "$0")/../../scripts/x-test-lib.sh"

start_x
sections=(1=МОЛОКО)
for s in $(seq 2 30); do sections+=("$s=КОТ"); done
play_words "${sections[@]}"
sleep 0.5

shot() {  # $1: the file, $2..$5: left top width height in the window
    import -window root -crop "$4x$5+$((X + $2))+$((Y + $3))" "$1"
}
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]; }
label_shot() { shot "$1" "${WORD_LABEL[@]}"; }
key_shot() {  # $1: the file, $2: the letter
    letter_position "$2"
    shot "$1" $((LX - KEY_SIZE / 2)) $((LY - KEY_SIZE / 2)) "$KEY_SIZE" "$KEY_SIZE"
}
key_shot "$E2E_TMP/k-free.png" К
centre_of "${NEW_WORD_BUTTON[@]}"
new_word_x=$((X + CX)) new_word_y=$((Y + CY))

# Л is right: the run starts a tenth of a second later and lasts 46 pauses of 30 ms.
letter_position Л
click_at $((X + LX)) $((Y + LY))
started=$(date +%s%N)
sleep 0.25
label_shot "$E2E_TMP/after-l.png"
letter_position К
click_at $((X + LX)) $((Y + LY))
click_at "$new_word_x" "$new_word_y"
label_shot "$E2E_TMP/during.png"
elapsed_ms=$((($(date +%s%N) - started) / 1000000))
# Only a look taken while the run still goes proves anything.
if [ "$elapsed_ms" -lt 1400 ]; then
    same "$E2E_TMP/after-l.png" "$E2E_TMP/during.png" || fail "a click made during the run was handled before its end"
else
    echo "held_input: the clicks came ${elapsed_ms} ms after the run began, too late to look during it" >&2
fi

sleep 2
label_shot "$E2E_TMP/after-run.png"
same "$E2E_TMP/after-l.png" "$E2E_TMP/after-run.png" && fail "the held clicks were never handled"
key_shot "$E2E_TMP/k-after.png" К
same "$E2E_TMP/k-free.png" "$E2E_TMP/k-after.png" ||
    fail "the key К is not free in the new round: the held clicks were handled out of order"
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
echo "held_input: passed"
