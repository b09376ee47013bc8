#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Under a window manager, a left drag on the hut moves the window; a right drag does not.
source "$(dirname "$0")/../../scripts/x-test-lib.sh"

start_x
start_wm
play_words 1=КОТ 2=ДОМ
win=$WIN
await_hut_drawn
window_origin "$win"
x0=$X y0=$Y
xdotool mousemove --sync $((x0 + 150)) $((y0 + 550)) mousedown 3
xdotool mousemove --sync $((x0 + 250)) $((y0 + 600)) mouseup 3
sleep 0.3
window_origin "$win"
[ "$X,$Y" = "$x0,$y0" ] || fail "a right drag moved the window from $x0,$y0 to $X,$Y"

xdotool mousemove --sync $((x0 + 150)) $((y0 + 550)) mousedown 1
sleep 0.2
for step in 1 2 3 4 5; do
    xdotool mousemove --sync $((x0 + 150 - 20 * step)) $((y0 + 550 - 10 * step))
    sleep 0.05
done
xdotool mouseup 1
moved() { window_origin "$win" && [ "$X" -lt "$x0" ] && [ "$Y" -lt "$y0" ]; }
await "a left drag to move the window from $x0,$y0" 30 moved
echo "moved from $x0,$y0 to $X,$Y"
press_key "$win" Escape
wait_exit 30
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS"
echo "drag: passed"
