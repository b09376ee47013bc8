#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's start-up against the floors Qt sets, on a private Xvfb with openbox:
#   bench/run-startup-bench.sh GAME BARE_WINDOW SHOW_TIMER
# Two floors: the bare shaped window, which draws nothing but its background, and the same window
# with one line of Qt's text in the word's face (BARE_WINDOW --caption), the fair floor for a
# window with captions, which loads the text stack and a font for its first frame as the game
# does. Starts the bare window, the captioned one and the game by turns, 7 rounds (after one round
# that is not counted, which only fills the disk cache), and for each run measures the time from
# start until its window is viewable (mapped, with the window manager's frame: SHOW_TIMER starts
# the program and waits for the X server to say so), the time until the first frame is drawn into
# it, and the peak resident memory (VmHWM) 2 s after that. Prints each round, then for each figure
# the median of the ratios of the game to each floor in the same round; the goals are against the
# captioned floor.
# The figures move with the machine's load, so a missed goal is reported, not failed; the script
# fails only when something does not run.
source "$(dirname "$0")/../scripts/x-test-lib.sh"

[ $# -eq 3 ] || fail "usage: run-startup-bench.sh GAME BARE_WINDOW SHOW_TIMER"
[ -x "$1" ] || fail "no game at $1"
[ -x "$2" ] || fail "no bare window at $2"
[ -x "$3" ] || fail "no show timer at $3"
SHOW_TIMER=$3

ROUNDS=7
SETTLE_S=2            # how long after its window shows a run's peak memory is read
TIME_GOAL=1.3
MEMORY_GOAL=1.1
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

# Runs a program (with its arguments) until its window shows and SETTLE_S more seconds, then ends
# it; sets SHOW_MS to the time its window took, FRAME_MS to the time its first frame took and
# PEAK_KB to its peak resident memory.
measure() {
    local name=$1 shown pid
    shift
    shown=$("$SHOW_TIMER" "${WINDOW_SIZE[@]}" "$@" 2>>"$E2E_TMP/$name.log") ||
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
median() { printf '%s\n' "$@" | grep -vx -- - | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
verdict() { awk -v r="$1" -v g="$2" 'BEGIN { print (r + 0 <= g + 0) ? "meets" : "misses" }'; }

# Each program's figures by round, by name: MS_<name>, FRAME_<name>, KB_<name>.
forget_rounds() {
    MS_bare=() FRAME_bare=() KB_bare=() MS_captioned=() FRAME_captioned=() KB_captioned=()
    MS_game=() FRAME_game=() KB_game=()
}
run() {
    local -n ms=MS_$1 frame=FRAME_$1 kb=KB_$1
    measure "$@"
    ms+=("$SHOW_MS") frame+=("$FRAME_MS") kb+=("$PEAK_KB")
}
round() {
    run bare "$BARE"
    run captioned "$BARE" --caption
    run game "$GAME_DIR/syrokot"
}

forget_rounds
round  # fills the disk cache; not counted
forget_rounds
for n in $(seq 1 "$ROUNDS"); do
    round
    printf 'round %d: game %s ms (first frame %s ms) %s MB, captioned %s ms (%s ms) %s MB, bare %s ms (%s ms) %s MB\n' \
        "$n" "${MS_game[-1]}" "${FRAME_game[-1]}" "$(mb "${KB_game[-1]}")" \
        "${MS_captioned[-1]}" "${FRAME_captioned[-1]}" "$(mb "${KB_captioned[-1]}")" \
        "${MS_bare[-1]}" "${FRAME_bare[-1]}" "$(mb "${KB_bare[-1]}")"
done

# The median over the rounds of the game's figure over a floor's figure of the same round.
# A round where a first frame came too early to be seen ("-") counts for no ratio of it.
ratios_median() {
    local -n game=$1 floor=$2
    local ratios=() i
    for i in "${!game[@]}"; do
        [ "${game[$i]}" = - ] || [ "${floor[$i]}" = - ] || ratios+=("$(ratio "${game[$i]}" "${floor[$i]}")")
    done
    median "${ratios[@]}"
}
# One figure against both floors; with a goal, whether the captioned floor's ratio meets it.
report() {
    local what=$1 figure=$2 unit=$3 goal=${4:-} show=${5:-echo}
    local -n game=${figure}_game captioned=${figure}_captioned bare=${figure}_bare
    local to_captioned to_bare
    to_captioned=$(ratios_median "${figure}_game" "${figure}_captioned")
    to_bare=$(ratios_median "${figure}_game" "${figure}_bare")
    printf '%s: game %s %s, captioned %s %s, bare %s %s; ratio to captioned %.2f, to bare %.2f (median of %d rounds)' \
        "$what" "$($show "$(median "${game[@]}")")" "$unit" "$($show "$(median "${captioned[@]}")")" "$unit" \
        "$($show "$(median "${bare[@]}")")" "$unit" "$to_captioned" "$to_bare" "$ROUNDS"
    if [ -n "$goal" ]; then
        printf '; goal <= %s to captioned: %s' "$goal" "$(verdict "$to_captioned" "$goal")"
    fi
    printf '\n'
}

report "start to visible window" MS ms "$TIME_GOAL"
report "start to first frame" FRAME ms
report "peak resident memory" KB MB "$MEMORY_GOAL" mb
