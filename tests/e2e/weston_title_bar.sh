#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Weston draws no title bars: Qt draws its own on every dialog, with minimise and maximise buttons
# whatever the game asks for. What those buttons do to a dialog of the game's kind, on a Weston
# nested in a private X server (a headless Weston neither activates a window nor holds a
# maximised one to the size it gives): syrokot-title-bar-probe (SYROKOT_TITLE_BAR_PROBE) minimises
# or maximises a magenta dialog of fixed size.
source "$(dirname "$0")/../../scripts/x-test-lib.sh"

DIALOG_PIXELS=$((300 * 200))  # the probe's dialog, without its title bar

for tool in weston import convert; do
    command -v "$tool" >/dev/null || fail "this test needs $tool (Debian packages weston, imagemagick)"
done
[ -n "${SYROKOT_TITLE_BAR_PROBE:-}" ] || fail "SYROKOT_TITLE_BAR_PROBE must name the title bar probe"

# The number of magenta pixels on the screen.
magenta() {
    import -window root "$E2E_TMP/screen.png"
    pixels_of "#FF00FF" "$E2E_TMP/screen.png"
}

# Starts the probe doing $1 (minimise, maximise or show) and waits until it has done it.
start_probe() {
    "$SYROKOT_TITLE_BAR_PROBE" "$1" >"$E2E_TMP/$1.out" 2>"$E2E_TMP/$1.log" &
    PROBE_PID=$!
    E2E_PIDS+=("$PROBE_PID")
    local done=${1%e}ed
    [ "$1" = show ] && done=shown
    ( await "the title bar probe to $1 its dialog" probe_says "^$done" "$1" ) ||
        fail "the title bar probe did not $1 its dialog: $(cat "$E2E_TMP/$1.log")"
}

# True once the probe doing $2 has printed a line that matches $1; fails when it has ended.
probe_says() {
    grep -q "$1" "$E2E_TMP/$2.out" && return 0
    kill -0 "$PROBE_PID" 2>/dev/null || fail "the title bar probe ended"
    return 1
}

stop_probe() {
    kill "$PROBE_PID" 2>/dev/null || true
    wait "$PROBE_PID" 2>/dev/null || true
}

# Waits until the dialog shows whole and no larger, however long a busy machine takes; fails
# (SHOWN then holds its magenta pixels) when it has not by the test's deadline.
dialog_whole() {
    SHOWN=$(magenta)
    [ "$SHOWN" -ge $((DIALOG_PIXELS * 3 / 4)) ] && [ "$SHOWN" -le "$DIALOG_PIXELS" ]
}
await_dialog() { ( await "the dialog to show whole at its size" dialog_whole ) 2>/dev/null || dialog_whole; }

start_x
prepare_wayland
printf '[core]\nidle-time=0\n[shell]\npanel-position=none\nlocking=false\nanimation=none\n' >"$E2E_TMP/weston.ini"
printf 'startup-animation=none\nclose-animation=none\nfocus-animation=none\n' >>"$E2E_TMP/weston.ini"
weston --config="$E2E_TMP/weston.ini" --backend=x11-backend.so --socket="$E2E_WAYLAND_SOCKET" \
    --width="${E2E_SCREEN[0]}" --height="${E2E_SCREEN[1]}" >"$E2E_TMP/weston.log" 2>&1 &
E2E_PIDS+=("$!")
await_wayland "$!" Weston "$E2E_TMP/weston.log"

# A dialog minimised, and known by Qt to be (kwin_wayland.sh has one minimised behind its back),
# comes back: Weston, like GNOME and KWin, would otherwise keep it
# hidden, and the hut would wait on it.
start_probe minimise
await_dialog || fail "a minimised dialog stays away on Wayland ($SHOWN pixels of it show)"
stop_probe
echo "a minimised dialog came back"

# A dialog minimised by the button of Qt's own title bar comes back at once: Weston would keep it
# hidden until the hut is clicked, a click that would go to waking it. The button stands where
# Qt's title bar draws it, from the right end of the bar, over the dialog's top edge.
start_probe show
import -window root "$E2E_TMP/screen.png"
corner=$(convert "$E2E_TMP/screen.png" -fill black +opaque "#FF00FF" -trim -format '%X %Y' info:-)
read -r left top <<<"$corner"
click_at $((left + 300 - 60)) $((top - 15))
( await "the title bar's minimise button to minimise the dialog" probe_says '^minimised by its title bar' show ) ||
    fail "the title bar's minimise button did not minimise the dialog"
await_dialog || fail "a dialog minimised by its title bar stays away on Weston ($SHOWN pixels of it show)"
stop_probe
echo "a dialog minimised by its title bar came back"

# A dialog maximised by its title bar's button lives on, at its own size.
start_probe maximise
await_dialog ||
    fail "a maximised dialog does not keep its size ($SHOWN pixels of it show, $DIALOG_PIXELS are its own)"
# Not a wait for readiness: a second in which Weston, had it refused the dialog's size, ends the
# probe's connection.
sleep 1
kill -0 "$PROBE_PID" 2>/dev/null ||
    fail "Weston ended the connection of a maximised dialog of fixed size: $(tail -n 1 "$E2E_TMP/maximise.log")"
await_dialog ||
    fail "a maximised dialog does not keep its size ($SHOWN pixels of it show, $DIALOG_PIXELS are its own)"
stop_probe
echo "weston_title_bar: passed"
