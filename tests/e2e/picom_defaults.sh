#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Under picom with no settings at all but its shadows (Debian installs no system-wide picom.conf,
# so nothing spares a window that declares its own frame extents), the hut casts no shadow of its
# rectangle: the cut-away corners show the desktop's own colour, and so does most of what the
# hut's rectangle leaves cut away. Whether picom starts before the game or after it, under a
# window manager (openbox) or none.
source "$(dirname "$0")/../../scripts/x-test-lib.sh"
command -v picom >/dev/null || fail "this test needs picom (Debian package picom)"
command -v hsetroot >/dev/null || fail "this test needs hsetroot (Debian package hsetroot)"

desktop='#3070C0'
# The desktop pixels that show within the hut's rectangle where nothing darkens its cut-away parts.
least_desktop_pixels=150000

start_picom() {
    picom --backend xrender --shadow --no-fading-openclose --config /dev/null >"$E2E_TMP/picom.log" 2>&1 &
    PICOM_PID=$!
    E2E_PIDS+=("$PICOM_PID")
}

# Counts the desktop's pixels in the hut's rectangle and the colours of its top corners.
measure_hut() {
    window_origin "$WIN"
    import -window root -crop "${WINDOW_SIZE[0]}x${WINDOW_SIZE[1]}+$X+$Y" +repage "$E2E_TMP/hut.png"
    SHOWN=$(pixels_of "$desktop" "$E2E_TMP/hut.png")
    CORNERS="$(pixel_at $((X + 3)) $((Y + 3))) $(pixel_at $((X + WINDOW_SIZE[0] - 4)) $((Y + 3)))"
}

# Waits until picom shows the hut as it should: a compositor draws a new window a little after it
# maps, and one started late takes over the screen a little after it starts.
expect_no_shadow() {
    local what=$1
    shown_right() {
        kill -0 "$PICOM_PID" 2>/dev/null || fail "$what: picom ended: $(tail -n 3 "$E2E_TMP/picom.log")"
        measure_hut
        [ "$CORNERS" = "48,112,192 48,112,192" ] && [ "$SHOWN" -ge "$least_desktop_pixels" ]
    }
    ( await "$what: picom to show the hut without a shadow" shown_right ) || true
    measure_hut
    echo "$what: $SHOWN desktop pixels in the hut's rectangle, corners $CORNERS"
    [ "$CORNERS" = "48,112,192 48,112,192" ] || fail "$what: the cut-away corners show $CORNERS, not the desktop's 48,112,192"
    [ "$SHOWN" -ge "$least_desktop_pixels" ] ||
        fail "$what: only $SHOWN pixels of the hut's rectangle show the desktop, not $least_desktop_pixels"
}

# Waits until picom has made itself known as the screen's compositing manager, by the window it
# names itself with when it claims the screen.
await_picom() { await "picom to claim the screen" picom_claims; }
picom_claims() {
    xdotool search --class '^picom$' >/dev/null 2>&1 && return 0
    kill -0 "$PICOM_PID" 2>/dev/null || fail "picom ended at start: $(tail -n 3 "$E2E_TMP/picom.log")"
    return 1
}

# Ends the game by its exit key, then picom.
end_game_and_picom() {
    press_key "$WIN" Escape
    wait_exit
    kill "$PICOM_PID"
    wait "$PICOM_PID" 2>/dev/null || true
}

start_x
start_wm
hsetroot -solid "$desktop" >/dev/null
start_picom
await_picom
play_words 1=КОТ 2=ДОМ
expect_no_shadow "picom started before the game"
end_game_and_picom
# The server lets go of picom's claim once it sees picom gone.
await "the server to let go of picom's claim" eval '! xdotool search --class "^picom\$" >/dev/null 2>&1'

play_words 1=КОТ 2=ДОМ
start_picom
expect_no_shadow "picom started after the game"
end_game_and_picom

# Without a window manager the window itself is the one picom shadows.
stop_x
start_x
hsetroot -solid "$desktop" >/dev/null
start_picom
await_picom
play_words 1=КОТ 2=ДОМ
expect_no_shadow "picom without a window manager"
echo "picom_defaults: passed"
