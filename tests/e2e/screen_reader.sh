#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game as a screen reader and a switch-access tool meet it, on a private session bus with
# its own accessibility bus: the controls pressed by their actions answer at once, the window
# shows a notification of what each guess did, and during a slow run of the mouse the game answers
# the screen reader and the window manager's ping without delay (screen_reader.py).
if [ -z "${SYROKOT_OWN_BUS:-}" ]; then
    export SYROKOT_OWN_BUS=1
    exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/../../scripts/x-test-lib.sh"
[ -n "${SYROKOT_PING_PROBE:-}" ] || fail "SYROKOT_PING_PROBE must name the ping probe"

start_accessibility_bus

start_x
start_wm  # gives the game's window the focus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
sections=(1=МОЛОКО)
for s in $(seq 2 30); do sections+=("$s=КОТ"); done
play_words "${sections[@]}"
sleep 0.5
# Debian's own Python, which has the accessibility bindings.
/usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$GAME_PID" "$WIN" "$SYROKOT_PING_PROBE" ||
    fail "see above"
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
echo "screen_reader: passed"
