#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game on a bare X server, with no window manager and no session bus: it takes the keyboard
# itself, so the exit key works wherever the pointer is, after a box as before it; a box stays
# wholly on the screen however far the hut has been dragged and however long the word; and the
# game leaves no session bus of its own running when it ends.
source "$(dirname "$0")/../../scripts/x-test-lib.sh"
unset DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR

bus_helpers() { pgrep -c -f 'dbus-launch --autolaunch' || true; }
helpers_before=$(bus_helpers)

start_x
long=ЭЛЕКТРОФОТОПОЛУПРОВОДНИКОВЫЙ
play_words "1=$long" 2=КОТ
sleep 0.5

# Dragged by hand until its left edge stands at 800 of the screen's 1280.
grab_x=$((X + 150)) grab_y=$((Y + 550))
xdotool mousemove --sync "$grab_x" "$grab_y" mousedown 1
for step in 1 2 3 4 5; do
    xdotool mousemove --sync $((grab_x + (800 - X) * step / 5)) "$grab_y"
    sleep 0.05
done
xdotool mouseup 1
sleep 0.3
window_origin "$WIN"
[ "$X" -ge 790 ] || fail "the hut was not dragged: it stands at $X,$Y"

for letter in Б Г М Х Ц Ч; do  # keys of the part of the hut still on the screen
    letter_position "$letter"
    click_at $((X + LX)) $((Y + LY))
done
box=$(wait_window Warning 10)
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$box" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "${E2E_SCREEN[0]}" ] && [ $((Y + HEIGHT)) -le "${E2E_SCREEN[1]}" ] ||
    fail "the loss box (${WIDTH}x$HEIGHT at $X,$Y) reaches off the ${E2E_SCREEN[0]}x${E2E_SCREEN[1]} screen"

# The keys go to the box, then back to the hut, with the pointer over neither.
xdotool mousemove --sync 5 5
xdotool key Return
for i in $(seq 1 40); do
    xdotool search --onlyvisible --name '^Warning$' >/dev/null 2>&1 || break
    sleep 0.05
done
xdotool search --onlyvisible --name '^Warning$' >/dev/null 2>&1 && fail "Return did not reach the loss box"
sleep 0.3
xdotool key Escape
wait_exit 5
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS"
sleep 0.3
[ "$(bus_helpers)" = "$helpers_before" ] || fail "the game left a session bus of its own running"
echo "no_window_manager: passed"
