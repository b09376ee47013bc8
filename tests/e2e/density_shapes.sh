#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The window's X shape follows the density it is painted at. At twice the density on a plain X
# server the outline is the hut's as painted, so no pixel of the cut-away ground shows black
# inside it (the root is white here); and on two monitors of different scale, a hut dragged onto
# the denser one takes the outline of its larger picture, and back again.
source "$(dirname "$0")/../../scripts/x-test-lib.sh"
E2E_ROOT=-wr

# Sets SHAPE to the width x height of a window's bounding shape.
shape_of() {
    SHAPE=$(xwininfo -shape -id "$1" | sed -nE 's/^ *Window shape extents: *([0-9]+x[0-9]+).*/\1/p')
}

# The black pixels of the part of window $1 that lies on the screen.
black_pixels() {
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    local left=$((X > 0 ? X : 0)) top=$((Y > 0 ? Y : 0))
    local right=$((X + WIDTH < E2E_SCREEN[0] ? X + WIDTH : E2E_SCREEN[0]))
    local bottom=$((Y + HEIGHT < E2E_SCREEN[1] ? Y + HEIGHT : E2E_SCREEN[1]))
    import -window root -crop "$((right - left))x$((bottom - top))+$left+$top" "$E2E_TMP/shot.png"
    convert "$E2E_TMP/shot.png" -format %c histogram:info:- |
        awk 'toupper($3) == "#000000" { sub(":", "", $1); n = $1 } END { print n + 0 }'
}

# Waits until window $2's shape is $3 (a window takes its outline a moment after it shows, and
# again after it reaches another monitor); fails with what it is instead, saying $1.
expect_shape() {
    local what=$1 id=$2 expected=$3
    shape_is() { shape_of "$id"; [ "$SHAPE" = "$expected" ]; }
    ( await "$what" shape_is ) 2>/dev/null || { shape_of "$id"; fail "$what the shape is $SHAPE, not $expected"; }
}

# True when window $1 stands where it stood a moment ago: it has taken in every move it was given.
window_still() {
    local before after
    before=$(xdotool getwindowgeometry "$1")
    sleep 0.2
    after=$(xdotool getwindowgeometry "$1")
    [ "$before" = "$after" ]
}

drag_by() {  # $1: the window, $2: how far right
    await "the window to stand still before a drag" window_still "$1"
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH)=')"
    # A point of the hut's wall, at the density the window has now.
    local scale=$((WIDTH / WINDOW_SIZE[0]))
    local gx=$((X + 150 * scale)) gy=$((Y + 550 * scale)) step
    xdotool mousemove --sync "$gx" "$gy" mousedown 1
    for step in 1 2 3 4 5; do
        xdotool mousemove --sync $((gx + $2 * step / 5)) "$gy"
    done
    xdotool mouseup 1
}

# The game's own size first, for the outline to compare with.
start_x
play_words 1=КОТ 2=ДОМ
shaped() { shape_of "$WIN"; [ -n "$SHAPE" ] && [ "${SHAPE%x*}" -gt 700 ]; }
( await "a shape" shaped ) 2>/dev/null || { shape_of "$WIN"; fail "no shape at the game's own size ($SHAPE)"; }
shape_of "$WIN"
own=$SHAPE
IFS=x read -r own_w own_h <<<"$own"
doubled="$((2 * own_w))x$((2 * own_h))"
kill "$GAME_PID"; wait "$GAME_PID" 2>/dev/null || true

# Twice the density everywhere.
QT_SCALE_FACTOR=2 start_game
WIN=$(xdotool search --sync --onlyvisible --pid "$GAME_PID" --name . | head -n 1)
expect_shape "at twice the density" "$WIN" "$doubled"
# A window still painting its first frame may show black for a moment.
no_black() { [ "$(black_pixels "$WIN")" = 0 ]; }
( await "no black" no_black ) 2>/dev/null ||
    fail "at twice the density $(black_pixels "$WIN") pixels of the cut-away ground show black inside the outline"
kill "$GAME_PID"; wait "$GAME_PID" 2>/dev/null || true

# Two monitors side by side, the right one at twice the scale; no window manager, so the game
# moves itself.
E2E_SCREEN=(2560 1024)
stop_x
start_x
xrandr --setmonitor left 1280/338x1024/270+0+0 screen >/dev/null
xrandr --setmonitor right 1280/338x1024/270+1280+0 none >/dev/null
QT_SCREEN_SCALE_FACTORS="left=1;right=2" start_game
WIN=$(xdotool search --sync --onlyvisible --pid "$GAME_PID" --name . | head -n 1)
expect_shape "on the left monitor" "$WIN" "$own"
drag_by "$WIN" 1000
expect_shape "dragged onto the denser monitor" "$WIN" "$doubled"
drag_by "$WIN" -1000
expect_shape "dragged back" "$WIN" "$own"
echo "density_shapes: passed"
