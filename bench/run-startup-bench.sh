#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's start-up against the floor Qt sets, on a private Xvfb with openbox:
#   bench/run-startup-bench.sh GAME BARE_WINDOW SHOW_TIMER
# Starts the bare window and the game by turns, 7 pairs (after one pair that is not counted, which
# only fills the disk cache), and for each run measures the time from start until its window is
# viewable (mapped, with the window manager's frame: SHOW_TIMER starts the program and waits for
# the X server to say so), the time until the first frame is drawn into it, and the peak resident
# memory (VmHWM) 2 s after that. Prints each pair, then for each figure the median of the pairwise
# ratios game/bare, and for the two with a goal whether it is met. The bare window draws nothing
# but its background, so its first frame comes with its map.
# The figures move with the machine's load, so a missed goal is reported, not failed; the script
# fails only when something does not run.
source "$(dirname "$0")/../scripts/x-test-lib.sh"

[ $# -eq 3 ] || fail "usage: run-startup-bench.sh GAME BARE_WINDOW SHOW_TIMER"
[ -x "$1" ] || fail "no game at $1"
[ -x "$2" ] || fail "no bare window at $2"
[ -x "$3" ] || fail "no show timer at $3"
SHOW_TIMER=$3

PAIRS=7
SETTLE_S=2            # how long after its window shows a run's peak memory is read
TIME_GOAL=1.3
MEMORY_GOAL=1.25
WINDOW_SIZE=(840 652)

# The game from a folder of its own, beside a word list of its own.
GAME_DIR="$E2E_TMP/game"
mkdir -p "$GAME_DIR"
cp "$1" "$GAME_DIR/syrokot"
write_word_list "$GAME_DIR/vocabulary.ini" 1=КОТ 2=ДОМ
BARE=$2

start_x
start_wm
BASE_PIDS=("${E2E_PIDS[@]}")

# Runs a program until its window shows and SETTLE_S more seconds, then ends it; sets SHOW_MS to
# the time its window took, FRAME_MS to the time its first frame took and PEAK_KB to its peak
# resident memory.
measure() {
    local program=$1 name=$2 shown pid
    shown=$(timeout 20 "$SHOW_TIMER" "${WINDOW_SIZE[@]}" "$program" 2>>"$E2E_TMP/$name.log") ||
        fail "no window of $name: $(tail -n 5 "$E2E_TMP/$name.log")"
    read -r SHOW_MS pid FRAME_MS <<<"$shown"
    E2E_PIDS=("${BASE_PIDS[@]}" "$pid")
    sleep "$SETTLE_S"
    PEAK_KB=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "$PEAK_KB" ] || fail "could not read the peak memory of $name"
    kill "$pid" 2>/dev/null || fail "$name ended by itself"
    # Not a child of this shell: wait for it to be gone (or a zombie, which holds nothing) before
    # the next run starts.
    while kill -0 "$pid" 2>/dev/null && [ "$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)" != Z ]; do
        sleep 0.05
    done
    E2E_PIDS=("${BASE_PIDS[@]}")
}

mb() { awk -v kb="$1" 'BEGIN { printf "%.1f", kb / 1024 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
verdict() { awk -v r="$1" -v g="$2" 'BEGIN { print (r + 0 <= g + 0) ? "meets" : "misses" }'; }

measure "$BARE" bare
measure "$GAME_DIR/syrokot" game

GAME_MS=() BARE_MS=() GAME_FRAME_MS=() BARE_FRAME_MS=() GAME_KB=() BARE_KB=()
TIME_RATIOS=() FRAME_RATIOS=() MEMORY_RATIOS=()
for pair in $(seq 1 "$PAIRS"); do
    measure "$BARE" bare
    BARE_MS+=("$SHOW_MS") BARE_FRAME_MS+=("$FRAME_MS") BARE_KB+=("$PEAK_KB")
    measure "$GAME_DIR/syrokot" game
    GAME_MS+=("$SHOW_MS") GAME_FRAME_MS+=("$FRAME_MS") GAME_KB+=("$PEAK_KB")
    TIME_RATIOS+=("$(ratio "${GAME_MS[-1]}" "${BARE_MS[-1]}")")
    FRAME_RATIOS+=("$(ratio "${GAME_FRAME_MS[-1]}" "${BARE_FRAME_MS[-1]}")")
    MEMORY_RATIOS+=("$(ratio "${GAME_KB[-1]}" "${BARE_KB[-1]}")")
    printf 'pair %d: game %s ms (first frame %s ms) %s MB, bare %s ms (first frame %s ms) %s MB\n' "$pair" \
        "${GAME_MS[-1]}" "${GAME_FRAME_MS[-1]}" "$(mb "${GAME_KB[-1]}")" \
        "${BARE_MS[-1]}" "${BARE_FRAME_MS[-1]}" "$(mb "${BARE_KB[-1]}")"
done

TIME_RATIO=$(median "${TIME_RATIOS[@]}")
FRAME_RATIO=$(median "${FRAME_RATIOS[@]}")
MEMORY_RATIO=$(median "${MEMORY_RATIOS[@]}")
printf 'start to visible window: game %s ms, bare %s ms, ratio %.2f (median of %d pairs); goal <= %s: %s\n' \
    "$(median "${GAME_MS[@]}")" "$(median "${BARE_MS[@]}")" "$TIME_RATIO" "$PAIRS" "$TIME_GOAL" \
    "$(verdict "$TIME_RATIO" "$TIME_GOAL")"
printf 'start to first frame: game %s ms, bare %s ms, ratio %.2f (median of %d pairs)\n' \
    "$(median "${GAME_FRAME_MS[@]}")" "$(median "${BARE_FRAME_MS[@]}")" "$FRAME_RATIO" "$PAIRS"
printf 'peak resident memory: game %s MB, bare %s MB, ratio %.2f (median of %d pairs); goal <= %s: %s\n' \
    "$(mb "$(median "${GAME_KB[@]}")")" "$(mb "$(median "${BARE_KB[@]}")")" "$MEMORY_RATIO" "$PAIRS" \
    "$MEMORY_GOAL" "$(verdict "$MEMORY_RATIO" "$MEMORY_GOAL")"
