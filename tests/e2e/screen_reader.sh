#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game as a screen reader and a switch-access tool meet it, on a private session bus with
# its own accessibility bus: the controls pressed by their actions answer at once, the window
# shows a notification of what each guess did, and during a slow run of the mouse the game answers
# the screen reader and the window manager's ping as soon as a bare Qt window beside it does
# (screen_reader.py).
if [ -z "${SYROKOT_OWN_BUS:-}" ]; then
    export SYROKOT_OWN_BUS=1
    exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/../../scripts/x-test-lib.sh"
[ -n "${SYROKOT_PING_PROBE:-}" ] || fail "SYROKOT_PING_PROBE must name the ping probe"
[ -n "${SYROKOT_BARE_WINDOW:-}" ] || fail "SYROKOT_BARE_WINDOW must name the bare Qt window"

start_accessibility_bus

start_x
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The bare window first, so that the game's window comes after it and takes the focus; and before
# the window manager, which on a busy machine was seen to leave it unmapped, where it asked to be
# shown, for longer than the wait (the window manager takes it over once it has started).
"$SYROKOT_BARE_WINDOW" >"$E2E_TMP/bare.log" 2>&1 &
bare_pid=$!
E2E_PIDS+=("$bare_pid")
bare_window() {  # named by the program, as Qt names a window without a title
    bare_win=$(xdotool search --onlyvisible --pid "$bare_pid" --name '^syrokot-bare-window$' 2>/dev/null | head -n 1) &&
        [ -n "$bare_win" ]
}
( await "the bare window" bare_window ) 2>/dev/null || {
    kill -0 "$bare_pid" 2>/dev/null && state="runs" || state="has ended"
    fail "the bare window did not show; its program $state: $(cat "$E2E_TMP/bare.log")"
}
bare_window
start_wm  # gives the game's window the focus
sections=(1=МОЛОКО)
for s in $(seq 2 30); do sections+=("$s=КОТ"); done
play_words "${sections[@]}"
# Debian's own Python, which has the accessibility bindings.
/usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$GAME_PID" "$WIN" "$SYROKOT_PING_PROBE" "$bare_pid" "$bare_win" ||
    fail "see above"
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
echo "screen_reader: passed"
