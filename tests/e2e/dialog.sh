#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The settings dialog on a real X server: "?" opens it, Space chosen from the exit-key list and
# confirmed with OK becomes the exit key; Escape no longer ends the game, Space does, with status 0.
source "$(dirname "$0")/../../scripts/x-test-lib.sh"

start_x
play_words 1=КОТ 2=ДОМ
win=$WIN
sleep 0.3
centre_of "${HELP_BUTTON[@]}"
click_at $((X + CX)) $((Y + CY))        # the "?" on the ridge
dlg=$(wait_window 'Что это такое ?' 5)
sleep 0.3
window_origin "$dlg"
click_at $((X + 130)) $((Y + 22))       # the tab "Настройки игры"
sleep 0.2
click_at $((X + 199)) $((Y + 136))      # the arrow of the exit-key list
sleep 0.3
xdotool key End Return                  # the last item, "Space"
sleep 0.2
click_at $((X + 287)) $((Y + 183))      # OK
for i in $(seq 1 40); do
    xdotool search --onlyvisible --name '^Что это такое \?$' >/dev/null 2>&1 || break
    sleep 0.05
done
xdotool search --onlyvisible --name '^Что это такое \?$' >/dev/null 2>&1 && fail "OK did not close the dialog"

press_key "$win" Escape
sleep 0.5
kill -0 "$GAME_PID" 2>/dev/null || fail "Escape still ended the game after Space was chosen"
press_key "$win" space
wait_exit 5
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS"
echo "dialog: passed"
