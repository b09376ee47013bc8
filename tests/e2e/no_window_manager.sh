#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game on a bare X server, with no window manager and no session bus: it takes the keyboard
# itself, so the exit key works wherever the pointer is, after a box as before it; a box stays
# wholly on the screen however far the hut has been dragged and however long the word; and the
# game leaves no session bus of its own running when it ends.
source "$(dirname "$0")/../../scripts/x-test-lib.sh"
unset DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR

# A session bus started for the game (dbus-launch --autolaunch and its daemon) leaves the game's
# process tree at once, but keeps the game's DISPLAY, which is this test's own X server: counted by
# that, the buses of other programs on the machine count for nothing.
own_bus_helpers() {
    local pid n=0
    for pid in $(pgrep -x 'dbus-launch|dbus-daemon' || true); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "DISPLAY=$DISPLAY" && n=$((n + 1))
    done
    echo "$n"
}
no_own_bus_helpers() { [ "$(own_bus_helpers)" = 0 ]; }

start_x
long=ЭЛЕКТРОФОТОПОЛУПРОВОДНИКОВЫЙ
play_words "1=$long" 2=КОТ
await_hut_drawn

# Dragged by hand until its left edge stands at 800 of the screen's 1280.
grab_x=$((X + 150)) grab_y=$((Y + 550))
xdotool mousemove --sync "$grab_x" "$grab_y" mousedown 1
for step in 1 2 3 4 5; do
    xdotool mousemove --sync $((grab_x + (800 - X) * step / 5)) "$grab_y"
done
xdotool mouseup 1
hut_dragged() { window_origin "$WIN" && [ "$X" -ge 790 ]; }
await "the hut to be dragged to the right (it stands at $X,$Y)" hut_dragged

for letter in Б Г М Х Ц Ч; do  # keys of the part of the hut still on the screen
    letter_position "$letter"
    click_at $((X + LX)) $((Y + LY))
done
box=$(wait_window Warning)
box_on_screen() {
    eval "$(xdotool getwindowgeometry --shell "$box" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "${E2E_SCREEN[0]}" ] && [ $((Y + HEIGHT)) -le "${E2E_SCREEN[1]}" ]
}
await "the loss box to stand wholly on the ${E2E_SCREEN[0]}x${E2E_SCREEN[1]} screen" box_on_screen

# The keys go to the box, then back to the hut, with the pointer over neither.
xdotool mousemove --sync 5 5
focus_on() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
await "the loss box to take the keyboard" focus_on "$box"
xdotool key Return
await "Return to reach the loss box" eval '! window_shown "$box"'
await "the hut to take the keyboard back" focus_on "$WIN"
xdotool key Escape
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS"
await "the session bus the game started to end" no_own_bus_helpers
echo "no_window_manager: passed"
