#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game on KWin's own Wayland session, nested in a private X server so that xdotool can drive
# the pointer and import can see the screen. KWin draws the dialog's title bar itself and
# minimises the dialog without a word to the game: the dialog must come back at once, or the hut
# would wait on a window nobody sees. After the dialog closes, "?" shows no hover panel it no
# longer has the pointer for, and the hut opens the dialog again. KWin is asked through its
# scripting interface, on a session bus of this test's own, to minimise and close the dialog as
# its title bar's buttons do.
if [ -z "${SYROKOT_OWN_BUS:-}" ]; then
    export SYROKOT_OWN_BUS=1
    exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/../../scripts/x-test-lib.sh"

DIALOG_TITLE="Что это такое ?"
OLIVE="#808000"          # the dialog's margin, a colour nothing else on the screen has
DIALOG_OLIVE_PIXELS=2000 # fewer olive pixels than the dialog's margin holds: no dialog shows

for tool in kwin_wayland dbus-send xdotool import convert compare; do
    command -v "$tool" >/dev/null ||
        fail "this test needs $tool (Debian packages kwin-wayland, dbus, xdotool, imagemagick)"
done

# Runs the JavaScript $2 in KWin as a script named $1; what it prints lands in kwin.log as "js: ...".
kwin_script() {
    printf '%s\n' "$2" >"$E2E_TMP/$1.js"
    dbus-send --session --print-reply --dest=org.kde.KWin /Scripting org.kde.kwin.Scripting.loadScript \
        string:"$E2E_TMP/$1.js" string:"$1" >/dev/null || fail "KWin did not load the script $1"
    dbus-send --session --print-reply --dest=org.kde.KWin /Scripting org.kde.kwin.Scripting.start >/dev/null ||
        fail "KWin did not run the script $1"
}

# True when KWin's scripting interface answers on the session bus: KWin takes its name there
# before it offers that interface.
kwin_scripting_ready() {
    dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
        org.freedesktop.DBus.Introspectable.Introspect 2>/dev/null | grep -q 'name="loadScript"'
}

# The JavaScript that calls $1 on the client of the dialog's title.
on_dialog() {
    echo "workspace.clientList().forEach(function (c) { if (c.caption == '$DIALOG_TITLE') { $1; } });"
}

# The number of olive pixels on the screen.
olive_pixels() {
    import -window root "$E2E_TMP/olive.png"
    pixels_of "$OLIVE" "$E2E_TMP/olive.png"
}

# Waits until the dialog shows ($1 = shown) or shows nowhere ($1 = gone); fails as $2 says when it
# has not by the test's deadline.
await_dialog() {
    ( await "the dialog to be $1" dialog_is "$1" ) 2>/dev/null || fail "$2"
}
dialog_is() {
    local n
    n=$(olive_pixels)
    if [ "$1" = shown ] && [ "$n" -ge "$DIALOG_OLIVE_PIXELS" ]; then return 0; fi
    if [ "$1" = gone ] && [ "$n" -lt "$DIALOG_OLIVE_PIXELS" ]; then return 0; fi
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended: $(tail -n 5 "$E2E_TMP/game.log")"
    return 1
}

# Writes the screen's picture of the "?" button to $1.
shoot_help_button() {
    import -window root -crop "${HELP_BUTTON[2]}x${HELP_BUTTON[3]}+$((HUT_X + HELP_BUTTON[0]))+$((HUT_Y + HELP_BUTTON[1]))" \
        +repage "$1"
}

# True when the pictures $1 and $2 are alike to the pixel.
alike() {
    [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]
}

start_x
# KWin comes from Debian with a file capability that a container may refuse to run; a copy
# carries none, and KWin runs as well without it.
cp "$(command -v kwin_wayland)" "$E2E_TMP/kwin_wayland"
prepare_wayland
mkdir -p "$E2E_TMP/kwin-home"
HOME="$E2E_TMP/kwin-home" "$E2E_TMP/kwin_wayland" --x11-display "$DISPLAY" --socket "$E2E_WAYLAND_SOCKET" \
    --width "${E2E_SCREEN[0]}" --height "${E2E_SCREEN[1]}" >"$E2E_TMP/kwin.log" 2>&1 &
kwin=$!
E2E_PIDS+=("$kwin")
await_wayland "$kwin" KWin "$E2E_TMP/kwin.log"
# KWin opens its socket before it shows its output on the X screen and offers its scripting interface.
kwin_ready() {
    output=$(xdotool search --pid "$kwin" --onlyvisible --name . 2>/dev/null | head -n 1) || true
    [ -n "$output" ] && kwin_scripting_ready && return 0
    kill -0 "$kwin" 2>/dev/null || fail "KWin ended at start: $(tail -n 5 "$E2E_TMP/kwin.log")"
    return 1
}
await "KWin to show its output on the X screen and offer its scripting interface" kwin_ready
# Where KWin's output lies on the X screen.
eval "$(xdotool getwindowgeometry --shell "$output" | grep -E '^(X|Y)=')"
OUTPUT_X=$X OUTPUT_Y=$Y

write_word_list "$E2E_TMP/words.ini" 1=КОТ 2=ДОМ
install_game "$E2E_TMP/words.ini"
xdotool mousemove 0 0
start_game

# Where KWin has put the hut, from KWin itself: a Wayland client does not know its own place.
kwin_script hut "workspace.clientList().forEach(function (c) {
    var g = c.frameGeometry;
    if (g.width == ${WINDOW_SIZE[0]} && g.height == ${WINDOW_SIZE[1]}) print('hut at ' + g.x + ' ' + g.y);
});"
# Asked again now and then: the hut may not be there yet when the script runs.
asks=0
hut_placed() {
    grep -q '^js: hut at' "$E2E_TMP/kwin.log" && return 0
    asks=$((asks + 1))
    [ $((asks % 20)) = 0 ] && kwin_script "hut$asks" "$(cat "$E2E_TMP/hut.js")"
    return 1
}
( await "KWin to show a window of the hut's size" hut_placed ) || true
read -r HUT_X HUT_Y < <(sed -n 's/^js: hut at //p' "$E2E_TMP/kwin.log" | tail -n 1)
[ -n "${HUT_Y:-}" ] || fail "KWin shows no window of the hut's size: $(tail -n 5 "$E2E_TMP/game.log")"
HUT_X=$((OUTPUT_X + HUT_X)) HUT_Y=$((OUTPUT_Y + HUT_Y))
echo "the hut stands at $HUT_X,$HUT_Y"
X=$HUT_X Y=$HUT_Y await_hut_drawn
shoot_help_button "$E2E_TMP/help-idle.png"

centre_of "${HELP_BUTTON[@]}"
xdotool mousemove --sync $((HUT_X + CX)) $((HUT_Y + CY))
hover_shown() {
    shoot_help_button "$E2E_TMP/help-hovered.png" && ! alike "$E2E_TMP/help-idle.png" "$E2E_TMP/help-hovered.png"
}
await "\"?\" to show its hover panel under the pointer, without which this test could not see one that stays" \
    hover_shown
xdotool click 1
await_dialog shown "a click on \"?\" opened no dialog"

kwin_script minimise "$(on_dialog 'c.minimized = true; print("minimised: " + c.minimized)')"
await "KWin to minimise the dialog" grep -q '^js: minimised: true' "$E2E_TMP/kwin.log"
await_dialog shown "the dialog KWin minimised stayed hidden: the hut would wait on it"
echo "the dialog KWin minimised came back"

kwin_script close "$(on_dialog 'c.closeWindow()')"
await_dialog gone "the dialog did not close when KWin closed it"
centre_of "${WORD_LABEL[@]}"
xdotool mousemove --sync $((HUT_X + CX)) $((HUT_Y + CY))
idle_again() { shoot_help_button "$E2E_TMP/help-after.png" && alike "$E2E_TMP/help-idle.png" "$E2E_TMP/help-after.png"; }
( await "\"?\" to look idle again" idle_again ) 2>/dev/null ||
    fail "after the dialog closed, \"?\" does not look as it did before the pointer came to it"

centre_of "${HELP_BUTTON[@]}"
xdotool mousemove --sync $((HUT_X + CX)) $((HUT_Y + CY)) click 1
await_dialog shown "after the dialog closed, a click on \"?\" opened it no more"
echo "kwin_wayland: passed"
