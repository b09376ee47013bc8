#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# On a plain X server the hut is an opaque window cut by its shape alone, which spares the server
# blending it over the desktop at every frame. While a compositing manager runs it is a window
# with alpha, so that the compositor shows the cut-away part by either. Either way the cut-away
# corner shows the root and the wall its brown.
source "$(dirname "$0")/../../scripts/x-test-lib.sh"

[ -x "${SYROKOT_CM_STAND_IN:-}" ] || fail "SYROKOT_CM_STAND_IN must name the compositing manager's stand-in"

depth_of() { xwininfo -id "$1" | sed -nE 's/^ *Depth: *([0-9]+).*/\1/p'; }

# Starts the game, checks its window's depth and its shape, and ends it.
expect_window() {
    local what=$1 depth=$2 shown corner
    play_words 1=КОТ 2=ДОМ
    shown=$(depth_of "$WIN")
    [ "$shown" = "$depth" ] || fail "$what: the window's depth is $shown, not $depth"
    await_hut_drawn
    corner=$(pixel_at $((X + 3)) $((Y + 3)))
    [ "$corner" = "0,0,0" ] || fail "$what: the cut-away corner shows $corner, not the root"
    press_key "$WIN" Escape
    wait_exit
    [ "$EXIT_STATUS" = 0 ] || fail "$what: exit status $EXIT_STATUS"
}

start_x
start_wm
expect_window "without a compositing manager" 24

"$SYROKOT_CM_STAND_IN" >"$E2E_TMP/stand-in.out" 2>&1 &
E2E_PIDS+=("$!")
await "the stand-in to claim the selection" grep -q '^ready$' "$E2E_TMP/stand-in.out"
expect_window "with a compositing manager" 32
echo "compositing: passed"
