#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The settings dialog on a real X server: "?" opens it, Space chosen from the exit-key list and
# confirmed with OK becomes the exit key; Escape no longer ends the game, Space does, with status 0.
source "$(dirname "$0")/../../scripts/x-test-lib.sh"

start_x
play_words 1=КОТ 2=ДОМ
win=$WIN
await_hut_drawn
# A list's popup is the one window of the game that no window manager may frame.
popup_open() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$GAME_PID" --name '' 2>/dev/null); do
        xwininfo -id "$id" | grep -q 'Override Redirect State: yes' && return 0
    done
    return 1
}
centre_of "${HELP_BUTTON[@]}"
click_at $((X + CX)) $((Y + CY))        # the "?" on the ridge
dlg=$(wait_window 'Что это такое ?')
window_origin "$dlg"
click_at $((X + 130)) $((Y + 22))       # the tab "Настройки игры"
click_at $((X + 199)) $((Y + 136))      # the arrow of the exit-key list
await "the exit-key list to open" popup_open
xdotool key End Return                  # the last item, "Space"
await "the exit-key list to close" eval '! popup_open'
click_at $((X + 287)) $((Y + 183))      # OK
await "OK to close the dialog" eval '! window_shown "$dlg"'

# Escape is no exit key any more: a click on "?" made after it, which the game takes only once it
# has handled Escape, still opens the dialog. Space is.
press_key "$win" Escape
window_origin "$win"
click_at $((X + CX)) $((Y + CY))
dlg=$(wait_window 'Что это такое ?') || fail "Escape still ended the game after Space was chosen"
window_origin "$dlg"
click_at $((X + 130)) $((Y + 22))       # the tab "Настройки игры", which holds OK
click_at $((X + 287)) $((Y + 183))      # OK
await "OK to close the dialog again" eval '! window_shown "$dlg"'
press_key "$win" space
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS"
echo "dialog: passed"
