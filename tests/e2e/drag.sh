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
# A right drag by (100, 50), then a left drag by (-100, -50). The game takes the buttons in
# order, so once the left drag has moved the window the right one has had its effect: had it
# moved the window too, the left drag would only have brought it back to where it started.
xdotool mousemove --sync $((x0 + 150)) $((y0 + 550)) mousedown 3
xdotool mousemove --sync $((x0 + 250)) $((y0 + 600)) mouseup 3

window_origin "$win"
x1=$X y1=$Y  # where the left drag starts from
xdotool mousemove --sync $((x0 + 150)) $((y0 + 550)) mousedown 1
for step in 1 2 3 4 5; do
    xdotool mousemove --sync $((x0 + 150 - 20 * step)) $((y0 + 550 - 10 * step))
done
# The window manager takes the drag once it has read the game's request, which a busy machine may
# hold up past the pointer's last step: the window then follows only the pointer's moves after
# that, and a release before it would end no drag. Until the window has followed the pointer up
# and left, the pointer goes on a pixel further at each look, and the button is let go only then.
px=$((x0 + 50)) py=$((y0 + 500))
followed() {
    window_origin "$win"
    [ "$X" -lt "$x1" ] && [ "$Y" -lt "$y1" ] && return 0
    px=$((px - 1)) py=$((py - 1))
    xdotool mousemove --sync "$px" "$py"
    return 1
}
( await "the window to follow the left drag" followed ) 2>/dev/null || {
    window_origin "$win"
    fail "dragged up and left from $x1,$y1, the window stands at $X,$Y"
}
xdotool mouseup 1
moved() { window_origin "$win" && [ "$X" -lt "$x0" ] && [ "$Y" -lt "$y0" ]; }
( await "the drags" moved ) 2>/dev/null || {
    window_origin "$win"
    fail "after a right drag and a left drag back, the window went from $x0,$y0 to $X,$Y, not up and left"
}
echo "moved from $x0,$y0 to $X,$Y"
press_key "$win" Escape
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS"
echo "drag: passed"
