#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Under a compositing manager that draws shadows (picom, with the rule of its sample settings
# that spares windows declaring frame extents of their own), the cut-away corners of the hut
# show the desktop, not a shadow cast by the whole window's rectangle.
source "$(dirname "$0")/../../scripts/x-test-lib.sh"
command -v picom >/dev/null || fail "this test needs picom (Debian package picom)"

start_x
cat >"$E2E_TMP/picom.conf" <<'CONF'
backend = "xrender";
vsync = false;
shadow = true;
shadow-radius = 12;
shadow-offset-x = -15;
shadow-offset-y = -15;
shadow-exclude = [ "_GTK_FRAME_EXTENTS@:c" ];
fading = false;
CONF
picom --config "$E2E_TMP/picom.conf" >"$E2E_TMP/picom.log" 2>&1 &
picom_pid=$!
E2E_PIDS+=("$picom_pid")
# picom names the window that holds the compositing manager's selection after itself.
picom_ready() {
    kill -0 "$picom_pid" 2>/dev/null || fail "picom did not start: $(tail -n 3 "$E2E_TMP/picom.log")"
    xwininfo -root -tree | grep -q '"picom"'
}
await "picom to claim the screen" picom_ready
play_words 1=КОТ 2=ДОМ
# Shown through picom, the hut is there only once picom has painted it, shadows and all.
await_hut_drawn
desktop=$(pixel_at 5 5)
for corner in "$((X + 3)) $((Y + 3))" "$((X + WINDOW_SIZE[0] - 4)) $((Y + 3))"; do
    # shellcheck disable=SC2086
    shown=$(pixel_at $corner)
    [ "$shown" = "$desktop" ] || fail "a cut-away corner shows $shown where the desktop shows $desktop"
done
echo "shadows: passed"
