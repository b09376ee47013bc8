#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Where the dialog and the boxes open, and what they let a window manager do with them. The
# dialog's frame is centred on the main window at every opening, before and after a drag, with
# and without a window manager; the box for a missing word list is centred on the screen with its
# frame. They ask for a close button only, and an iconified box comes straight back with the main
# window, so that the game never waits on a box nobody can see.
source "$(dirname "$0")/../../scripts/x-test-lib.sh"

# Sets FX, FY, FW, FH to a window's frame on the screen: the client and the frame's extents.
frame_of() {
    local id=$1 extents
    eval "$(xwininfo -id "$id" | sed -nE 's/^ *Absolute upper-left X: *(-?[0-9]+)/CX0=\1/p; s/^ *Absolute upper-left Y: *(-?[0-9]+)/CY0=\1/p; s/^ *Width: *([0-9]+)/CW0=\1/p; s/^ *Height: *([0-9]+)/CH0=\1/p')"
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -nE 's/.*= *([0-9]+), *([0-9]+), *([0-9]+), *([0-9]+).*/\1 \2 \3 \4/p')
    read -r left right top bottom <<<"${extents:-0 0 0 0}"
    FX=$((CX0 - left)) FY=$((CY0 - top)) FW=$((CW0 + left + right)) FH=$((CH0 + top + bottom))
}

# True when the frames of windows $1 and $2 share their centre within 2 pixels; OFF is how far
# they are apart.
centred_on() {
    local inner=$1 outer=$2 ix iy ox oy dx dy
    frame_of "$inner"; ix=$((2 * FX + FW)) iy=$((2 * FY + FH))
    frame_of "$outer"; ox=$((2 * FX + FW)) oy=$((2 * FY + FH))
    dx=$(((ix - ox) / 2)) dy=$(((iy - oy) / 2)) OFF="$dx, $dy"
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
}

# True when window $1's frame is centred on the screen within 2 pixels.
centred_on_screen() {
    frame_of "$1"
    local dx=$(((2 * FX + FW - E2E_SCREEN[0]) / 2)) dy=$(((2 * FY + FH - E2E_SCREEN[1]) / 2))
    OFF="$dx, $dy"
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
}

# Waits until the dialog $2 is centred on the main window $3 (a window manager frames it first,
# and the dialog then moves once more); fails, saying how far off it stayed, when it never is.
expect_centred_on() {
    local what=$1 inner=$2 outer=$3
    ( await "$what" centred_on "$inner" "$outer" ) 2>/dev/null ||
        { centred_on "$inner" "$outer" || fail "$what: the dialog's centre is off the main window's by $OFF"; }
}

open_dialog() {
    window_origin "$WIN"
    centre_of "${HELP_BUTTON[@]}"
    click_at $((X + CX)) $((Y + CY))
    DLG=$(wait_window 'Что это такое ?')
}

# Closes the dialog as its close button does, through the window manager: a close key would
# need the focus, which a busy window manager may give late.
close_dialog() {
    xdotool key --window "$DLG" Escape  # stays open: the dialog has no cancel button
    [ -x "${SYROKOT_CLOSE_REQUEST:-}" ] || fail "SYROKOT_CLOSE_REQUEST names no program"
    "$SYROKOT_CLOSE_REQUEST" "$DLG" || fail "the request to close the dialog was not sent"
    dialog_gone() { ! xdotool search --onlyvisible --name '^Что это такое \?$' >/dev/null 2>&1; }
    ( await "the dialog to close" dialog_gone ) 2>/dev/null || fail "the dialog did not close"
}

# The dialog's hints: a close button, nothing to iconify or maximize it with.
expect_close_only() {
    local what=$1 id=$2 hints functions decorations
    hints=$(xprop -id "$id" _MOTIF_WM_HINTS | sed -nE 's/.*= *(.*)/\1/p' | tr -d ' ')
    IFS=, read -r _ functions decorations _ <<<"$hints"
    (( (functions & 0x18) == 0 )) || fail "$what asks for iconify or maximize functions ($hints)"
    (( (decorations & 0x60) == 0 )) || fail "$what asks for iconify or maximize buttons ($hints)"
    (( (functions & 0x20) != 0 )) || fail "$what asks for no close function ($hints)"
    ! xprop -id "$id" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE || fail "$what can be maximized"
}

# With openbox.
start_x
start_wm
play_words 1=КОТ 2=ДОМ
open_dialog
expect_centred_on "first opening under a window manager" "$DLG" "$WIN"
expect_close_only "the dialog" "$DLG"
close_dialog
before_drag="$X,$Y"
xdotool mousemove --sync $((X + 150)) $((Y + 550)) mousedown 1
for step in 1 2 3 4 5; do xdotool mousemove --sync $((X + 150 + 30 * step)) $((Y + 550 - 20 * step)); done
xdotool mouseup 1
moved() { window_origin "$WIN"; [ "$X,$Y" != "$before_drag" ]; }
await "the window to follow the drag" moved
open_dialog
expect_centred_on "after a drag" "$DLG" "$WIN"
close_dialog

# A box iconified comes back with the main window.
window_origin "$WIN"
for letter in Б В Г Д Е Ж; do
    letter_position "$letter"
    click_at $((X + LX)) $((Y + LY))
done
box=$(wait_window 'Warning')
expect_close_only "the loss box" "$box"
# The window manager's word on the box, change by change: iconified, then normal again.
xprop -spy -id "$box" WM_STATE >"$E2E_TMP/box-state" 2>&1 &
E2E_PIDS+=("$!")
await "xprop to watch the box" grep -qs 'window state' "$E2E_TMP/box-state"
xdotool windowminimize "$box"
came_back() { awk '/window state: Iconic/ { iconic = 1 } iconic && /window state: Normal/ { back = 1 } END { exit !back }' "$E2E_TMP/box-state"; }
( await "the box to be iconified and back" came_back ) 2>/dev/null || fail "the iconified loss box stayed away"
( await "the box to show again" window_shown "$box" ) 2>/dev/null || fail "the iconified loss box stayed away"
( await "the main window to show" window_shown "$WIN" ) 2>/dev/null || fail "the main window stayed away with the box"
press_key "$box" Return
box_closed() { ! window_shown "$box"; }
( await "the loss box to close" box_closed ) 2>/dev/null || fail "Return did not close the loss box"
press_key "$WIN" Escape
wait_exit

# The missing word list: its box centred on the screen, frame and all.
install_game ""
rm -f "$GAME_DIR/vocabulary.ini"
start_game
box=$(wait_window 'Игра=Сырокот=')
( await "the missing-list box to be centred" centred_on_screen "$box" ) 2>/dev/null ||
    { centred_on_screen "$box" || fail "the missing-list box's centre is off the screen's by $OFF"; }
press_key "$box" Return
wait_exit

# Without a window manager: a server of its own, openbox's gone with the first.
stop_x
start_x
play_words 1=КОТ 2=ДОМ
open_dialog
expect_centred_on "first opening without a window manager" "$DLG" "$WIN"
kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true

# With KWin, which frames a window only after its first paint, a title bar of some 40 pixels.
stop_x
start_x
start_kwin
play_words 1=КОТ 2=ДОМ
await_hut_drawn
managed() { xprop -id "$WIN" WM_STATE 2>/dev/null | grep -q 'window state: Normal'; }
await "KWin to manage the window" managed
open_dialog
expect_centred_on "first opening under KWin" "$DLG" "$WIN"
echo "placement: passed"
