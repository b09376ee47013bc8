#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# On Wayland a window's shape limits only its input, so the hut must show the desktop through its
# own transparent pixels. The real game on a private headless Weston: a screenshot shows the hut at
# the size of its outline, in its own colours, and the desktop's colour wherever the outline cuts
# the picture away. What the window should show comes from syrokot-outline-probe (SYROKOT_OUTLINE).
source "$(dirname "$0")/../../scripts/x-test-lib.sh"

DESKTOP_COLOUR=203040  # as weston.ini below paints the desktop: rrggbb
DESKTOP_RGB="32 48 64"
WESTON_SCREEN=(1280 1024)
# The share of desktop-coloured pixels inside the hut's box against the share the probe counts in
# the picture. Shown 1:1, both count the same pixels and differ only by the probe's rounding to a
# whole per mille (under 0.5); 2 per mille, about a thousand pixels, also lets a few hut pixels
# pass that happen to be of the desktop's colour. An opaque window shows none of the cut-away part
# (over a quarter of the box), and even the chimney alone covers some 35 per mille of it.
CUT_TOLERANCE_PER_MILLE=2

# Weston and Qt's Wayland platform come from Debian packages; name the missing ones.
missing=()
if command -v dpkg-query >/dev/null; then
    for package in weston qt6-wayland; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
fi
for tool in weston weston-screenshooter; do
    command -v "$tool" >/dev/null || missing+=("weston (for $tool)")
done
[ ${#missing[@]} -eq 0 ] || fail "this test needs the Debian packages weston and qt6-wayland; missing: ${missing[*]}"
command -v convert >/dev/null || fail "this test needs ImageMagick's convert (Debian package imagemagick)"

[ -n "${SYROKOT_OUTLINE:-}" ] || fail "SYROKOT_OUTLINE must name the program that prints the hut's outline"
HUT=$("$SYROKOT_OUTLINE") || fail "$SYROKOT_OUTLINE did not print the hut's outline"
eval "$HUT"
if [ ${#OUTLINE_BOUNDS[@]} != 4 ] || [ -z "${CUT_PER_MILLE:-}" ] || [ ${#HUT_SAMPLES[@]} -lt 5 ] ||
    [ ${#CUT_SAMPLES[@]} -lt 2 ]; then
    fail "the outline probe printed no bounds or samples: $HUT"
fi

# Starts Weston on its own socket in a runtime folder of this test's own, with one flat desktop
# colour, no panel and no animations, and the screenshooter allowed (--debug); waits for its socket.
start_weston() {
    prepare_wayland
    printf '[core]\nidle-time=0\n[shell]\nbackground-color=0xff%s\npanel-position=none\nlocking=false\n' \
        "$DESKTOP_COLOUR" >"$E2E_TMP/weston.ini"
    printf 'animation=none\nstartup-animation=none\nclose-animation=none\nfocus-animation=none\n' >>"$E2E_TMP/weston.ini"
    weston --config="$E2E_TMP/weston.ini" --backend=headless-backend.so --use-pixman --socket="$E2E_WAYLAND_SOCKET" \
        --width="${WESTON_SCREEN[0]}" --height="${WESTON_SCREEN[1]}" --debug >"$E2E_TMP/weston.log" 2>&1 &
    WESTON_PID=$!
    E2E_PIDS+=("$WESTON_PID")
    await_wayland "$WESTON_PID" Weston "$E2E_TMP/weston.log"
    unset DISPLAY  # the game must find Weston, never an X server
}

# Writes a screenshot of the whole Weston screen to $1.
shoot() {
    local dir="$E2E_TMP/shooting" shots
    rm -rf "$dir"
    mkdir "$dir"
    (cd "$dir" && weston-screenshooter) >>"$E2E_TMP/screenshooter.log" 2>&1 || return 1
    shots=("$dir"/*.png)
    [ -f "${shots[0]}" ] || return 1
    mv "${shots[0]}" "$1"
}

# Prints "width height left top" of the part of screenshot $1 that is not the desktop's colour,
# or nothing when all of it is. The border of desktop colour makes sure that trimming takes that
# colour away, whatever lies in the corners of the screen.
shown_box() {
    local box w h x y
    box=$(convert "$1" -bordercolor "#$DESKTOP_COLOUR" -border 1 -fuzz 0% -trim -format '%w %h %X %Y' info: 2>/dev/null)
    read -r w h x y <<<"$box"
    # An image of one colour trims to nothing, which ImageMagick tells as a 1x1 box at -1-1.
    x=$((${x#+} - 1)) y=$((${y#+} - 1))
    if [ "$x" -ge 0 ] && [ "$y" -ge 0 ]; then echo "$w $h $x $y"; fi
}

# Takes screenshots until two in a row are alike and show something on the desktop; leaves the
# last in $E2E_TMP/shot.png and sets BOX to its shown_box.
wait_for_hut() {
    PREVIOUS=""
    await "a steady picture of the hut on Weston" steady_hut
}
steady_hut() {
    local digest
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before it showed: $(cat "$E2E_TMP/game.log")"
    shoot "$E2E_TMP/shot.png" || return 1
    BOX=$(shown_box "$E2E_TMP/shot.png")
    [ -n "$BOX" ] || return 1
    digest=$(convert "$E2E_TMP/shot.png" -format '%#' info:)
    [ "$digest" = "$PREVIOUS" ] && return 0
    PREVIOUS=$digest
    return 1
}

# Sets SEEN to r g b of each point of screenshot $1 given as x y pairs after it, in one call.
colours_at() {
    local shot=$1 format="" x y out
    shift
    local points=$(($# / 2))
    while [ $# -ge 2 ]; do
        x=$1 y=$2
        shift 2
        format+="%[fx:int(255*p{$x,$y}.r+0.5)] %[fx:int(255*p{$x,$y}.g+0.5)] %[fx:int(255*p{$x,$y}.b+0.5)] "
    done
    out=$(convert "$shot" -format "$format" info:) || fail "could not read the screenshot's colours"
    read -r -a SEEN <<<"$out"
    [ ${#SEEN[@]} = $((3 * points)) ] || fail "read ${#SEEN[@]} colour values for $points points"
}

start_weston
# The desktop first, so that the game's window is the only thing on it.
desktop_shown() { shoot "$E2E_TMP/desktop.png" && [ -z "$(shown_box "$E2E_TMP/desktop.png")" ]; }
( await "Weston's desktop to show in its colour" desktop_shown ) ||
    fail "Weston's desktop did not show in its colour: $(tail -n 3 "$E2E_TMP/screenshooter.log" 2>/dev/null)"

write_word_list "$E2E_TMP/words.ini" 1=КОТ 2=ДОМ
install_game "$E2E_TMP/words.ini"
start_game
wait_for_hut
read -r box_width box_height box_left box_top <<<"$BOX"
echo "the hut shows as ${box_width}x${box_height} at $box_left,$box_top"
[ "$box_width $box_height" = "${OUTLINE_BOUNDS[2]} ${OUTLINE_BOUNDS[3]}" ] ||
    fail "the window shows ${box_width}x${box_height} on the desktop, its outline is" \
        "${OUTLINE_BOUNDS[2]}x${OUTLINE_BOUNDS[3]}: the cut-away part is not see-through"
origin_x=$((box_left - OUTLINE_BOUNDS[0])) origin_y=$((box_top - OUTLINE_BOUNDS[1]))

problems=()
points=()
for ((i = 0; i < ${#CUT_SAMPLES[@]}; i += 2)); do
    points+=($((origin_x + CUT_SAMPLES[i])) $((origin_y + CUT_SAMPLES[i + 1])))
done
colours_at "$E2E_TMP/shot.png" "${points[@]}"
for ((i = 0, j = 0; i < ${#CUT_SAMPLES[@]}; i += 2, j += 3)); do
    [ "${SEEN[*]:j:3}" = "$DESKTOP_RGB" ] ||
        problems+=("cut away at ${CUT_SAMPLES[*]:i:2} but shows ${SEEN[*]:j:3}, not the desktop's $DESKTOP_RGB")
done

points=()
for ((i = 0; i < ${#HUT_SAMPLES[@]}; i += 5)); do
    [ "${HUT_SAMPLES[*]:i+2:3}" != "$DESKTOP_RGB" ] || fail "the hut's colour at ${HUT_SAMPLES[*]:i:2} is the desktop's"
    points+=($((origin_x + HUT_SAMPLES[i])) $((origin_y + HUT_SAMPLES[i + 1])))
done
colours_at "$E2E_TMP/shot.png" "${points[@]}"
for ((i = 0, j = 0; i < ${#HUT_SAMPLES[@]}; i += 5, j += 3)); do
    [ "${SEEN[*]:j:3}" = "${HUT_SAMPLES[*]:i+2:3}" ] ||
        problems+=("the hut at ${HUT_SAMPLES[*]:i:2} shows ${SEEN[*]:j:3}, not its ${HUT_SAMPLES[*]:i+2:3}")
done

# Desktop pixels inside the box.
desktop_pixels=$(pixels_of "#$DESKTOP_COLOUR" "$E2E_TMP/shot.png" -crop "${box_width}x${box_height}+${box_left}+${box_top}" +repage) ||
    fail "could not count the desktop's pixels in the screenshot"
share=$(awk -v n="$desktop_pixels" -v area=$((box_width * box_height)) 'BEGIN { printf "%.1f", 1000 * n / area }')
echo "desktop inside the box: $share per mille, cut away in the picture: $CUT_PER_MILLE per mille"
awk -v a="$share" -v b="$CUT_PER_MILLE" -v t="$CUT_TOLERANCE_PER_MILLE" 'BEGIN { d = a - b; exit !(d <= t && -d <= t) }' ||
    problems+=("the desktop shows through $share per mille of the box, the picture cuts away $CUT_PER_MILLE")

if [ ${#problems[@]} -gt 0 ]; then
    printf '  %s\n' "${problems[@]}" >&2
    fail "${#problems[@]} of the $((${#CUT_SAMPLES[@]} / 2 + ${#HUT_SAMPLES[@]} / 5 + 1)) checks of the picture on Weston failed"
fi
echo "checked $((${#CUT_SAMPLES[@]} / 2)) cut-away points and $((${#HUT_SAMPLES[@]} / 5)) points of the hut"

kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true

kill "$WESTON_PID"
wait "$WESTON_PID" 2>/dev/null || true
echo "wayland: passed"
