#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Under a window manager (openbox), on two monitors side by side, the right one at twice the
# scale: the hut dragged onto the denser monitor takes its size there, with its outline inside
# the window, and dragged back takes its own size again, on the screen. Ten times there and back,
# each drag sideways only: the hut's top stays where it was, on either monitor. And once let go
# across the line between the monitors, its corner on the left one and its centre on the denser:
# whole there too, where it takes that monitor's scale.
source "$(dirname "$0")/../../scripts/x-test-lib.sh"

[ -n "${SYROKOT_OUTLINE:-}" ] || fail "SYROKOT_OUTLINE must name the program that prints the hut's outline"
eval "$("$SYROKOT_OUTLINE")"

E2E_SCREEN=(2560 1024)
MONITOR_WIDTH=1280
TRIPS=10

# Sets GX, GY, GW, GH to where the X server has the window and SW, SH to the size of its outline.
geometry_of() {
    local info shape
    info=$(xwininfo -id "$1")
    GX=$(sed -nE 's/^ *Absolute upper-left X: *(-?[0-9]+)/\1/p' <<<"$info")
    GY=$(sed -nE 's/^ *Absolute upper-left Y: *(-?[0-9]+)/\1/p' <<<"$info")
    GW=$(sed -nE 's/^ *Width: *([0-9]+)/\1/p' <<<"$info")
    GH=$(sed -nE 's/^ *Height: *([0-9]+)/\1/p' <<<"$info")
    shape=$(xwininfo -shape -id "$1" | sed -nE 's/^ *Window shape extents: *([0-9]+)x([0-9]+).*/\1 \2/p')
    read -r SW SH <<<"$shape"
}

# Whether the hut shows whole on the denser monitor: the window at twice its size there, its
# outline at twice its size inside it.
whole_at_twice() {
    geometry_of "$WIN"
    [ "$GW" -ge 1600 ] && [ "$SW" -ge 1600 ] && [ "$SW" -le "$GW" ] && [ "$SH" -le "$GH" ] &&
        [ $((GX + GW / 2)) -ge "$MONITOR_WIDTH" ] && kept_top
}

# Whether the hut is back at its own size, wholly on the screen, its outline inside the window.
whole_at_own_size() {
    geometry_of "$WIN"
    [ "$GW" = "${WINDOW_SIZE[0]}" ] && [ "$GH" = "${WINDOW_SIZE[1]}" ] &&
        [ "$SW" -le "$GW" ] && [ "$SH" -le "$GH" ] && [ "$GX" -ge 0 ] && [ "$GY" -ge 0 ] &&
        [ $((GX + GW)) -le "${E2E_SCREEN[0]}" ] && [ $((GY + GH)) -le "${E2E_SCREEN[1]}" ] && kept_top
}

# Whether the window's top is where the first drag left it (any before that drag has ended).
TOP=
kept_top() { [ -z "$TOP" ] || [ "$GY" = "$TOP" ]; }

# Waits until the test $2 holds, as the library's await does, and fails naming what $1 says and
# where the window stands otherwise.
await_hut() {
    local what=$1 test=$2
    until "$test"; do
        kill -0 "$GAME_PID" 2>/dev/null || fail "$what: the game ended"
        [ "$EPOCHSECONDS" -lt "$E2E_DEADLINE" ] ||
            fail "$what: the window is ${GW}x${GH} at $GX,$GY (its top first at ${TOP:-?}), its outline ${SW}x${SH}"
        sleep 0.1
    done
}

# Sets PX, PY to a point of the hut's own wall or roof that lies on the screen: a pixel that no
# control or figure covers, at the window's present scale.
grab_point() {
    geometry_of "$WIN"
    local scale=$((GW / WINDOW_SIZE[0])) i x y
    for ((i = 0; i < ${#HUT_SAMPLES[@]}; i += 5)); do
        x=$((GX + HUT_SAMPLES[i] * scale)) y=$((GY + HUT_SAMPLES[i + 1] * scale))
        if [ "$x" -ge 0 ] && [ "$x" -lt "${E2E_SCREEN[0]}" ] && [ "$y" -ge 0 ] && [ "$y" -lt "${E2E_SCREEN[1]}" ]; then
            PX=$x PY=$y
            return 0
        fi
    done
    fail "no part of the hut's wall is on the screen (window ${GW}x${GH} at $GX,$GY)"
}

# One first step of drag_by's drag (its dx, start and i), and whether the window has followed it. A
# motion sent before the window manager has taken the drag is lost, so each try moves the pointer
# a pixel back or forth.
follows_first_step() {
    i=$((i + 1))
    xdotool mousemove --sync $((PX + dx / 20 + (i % 2))) "$PY"
    geometry_of "$WIN"
    [ "$GX" != "$start" ]
}

# Drags the hut $1 pixels right (left if negative), by the window manager's move: once the window
# follows the pointer's first step, in steps the server has each seen, then lets go.
drag_by() {
    local dx=$1 step start i
    grab_point
    start=$GX
    xdotool mousemove --sync "$PX" "$PY" mousedown 1
    i=0
    await "the window to follow the drag" follows_first_step
    for step in 2 3 4 5 6 7 8 9 10; do
        xdotool mousemove --sync $((PX + dx * step / 10)) "$PY"
    done
    xdotool mouseup 1
}

start_x
xrandr --setmonitor left "$MONITOR_WIDTH/338x1024/270+0+0" screen >/dev/null
xrandr --setmonitor right "$MONITOR_WIDTH/338x1024/270+$MONITOR_WIDTH+0" none >/dev/null
start_wm
write_word_list "$E2E_TMP/words.ini" 1=КОТ 2=ДОМ
install_game "$E2E_TMP/words.ini"
QT_SCREEN_SCALE_FACTORS="left=1;right=2" start_game
WIN=$(wait_main_window)

# The game opens in the middle of the whole screen, across both monitors: onto the left one first.
# Each drag takes the window's left edge 40 pixels into a monitor.
geometry_of "$WIN"
drag_by $((40 - GX))
await_hut "moved onto the left monitor" whole_at_own_size
TOP=$GY

for trip in $(seq 1 "$TRIPS"); do
    drag_by $((MONITOR_WIDTH + 40 - GX))
    await_hut "drag $trip onto the denser monitor" whole_at_twice
    drag_by $((40 - GX))
    await_hut "drag $trip back" whole_at_own_size
done
drag_by $((MONITOR_WIDTH - 40 - GX))
await_hut "the drag across the line between the monitors" whole_at_twice
drag_by $((40 - GX))
await_hut "the drag back from across the line" whole_at_own_size
echo "mixed_scales: $TRIPS drags there and back and one across the line, each whole"
