# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays the game over the accessibility bus, as a screen reader or a switch-access tool would.

Arguments: the game's process id, its main window's X id, the ping probe. The word is МОЛОКО.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

GAME_PID, WINDOW, PING_PROBE = int(sys.argv[1]), sys.argv[2], sys.argv[3]
ANSWER_MS = 100  # the longest a screen reader, a switch or a window manager may wait


def fail(why):
    print("FAIL: " + why, file=sys.stderr)
    sys.exit(1)


def pump(seconds):
    """Lets the bus deliver its events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def timed(what, call):
    """Runs call and fails when it took longer than a screen reader may wait."""
    start = time.monotonic()
    result = call()
    took = (time.monotonic() - start) * 1000
    if took > ANSWER_MS:
        fail(f"{what} took {took:.0f} ms")
    return result


def game():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == GAME_PID:
                return app
        time.sleep(0.1)
    fail("the game is not on the accessibility bus")


def find(root, role, name, seconds=5):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = pyatspi.findDescendant(root, lambda a: a.getRole() == role and a.name == name)
        if found is not None:
            return found
        pump(0.1)
    fail(f"no {pyatspi.Accessibility.Role(role).value_nick} '{name}'")


def press(control):
    timed(f"pressing '{control.name}'", lambda: control.queryAction().doAction(0))


told = []  # the names of the notifications the game showed, in order


def heard(event):
    if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
        told.append(event.source.name)


def await_told(text, seconds=5):
    """Waits until the game shows a notification named text, as a screen reader hears it."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if text in told:
            return
        pump(0.05)
    fail(f"no notification told '{text}'; they told {told}")


app = game()
frame = find(app, pyatspi.ROLE_FRAME, "Игра=Сырокот=")
if not frame.getState().contains(pyatspi.STATE_FOCUSED):
    fail("the game's window does not hold the focus")
pyatspi.Registry.registerEventListener(heard, "object:state-changed:showing")
pump(0.3)

# A guess by the key's action: answered at once, then a notification says what it did, while
# the focus stays with the window.
press(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Буква Л"))
await_told("Буква Л есть. М, пропуск, Л, пропуск, пропуск, О")
press(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Буква Я"))
await_told("Буквы Я нет. Ошибок: 1 из 6")
if not frame.getState().contains(pyatspi.STATE_FOCUSED):
    fail("a guess took the focus from the game's window")
pump(1.6)  # the run for Л and the cat's waking

# "?" by its action returns at once and the dialog is there; the slowest speed, set as a value.
press(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Справка"))
dialog = find(app, pyatspi.ROLE_DIALOG, "Что это такое ?")
speed = find(dialog, pyatspi.ROLE_SPIN_BUTTON, "Скорость мышки")
value = speed.queryValue()
if (value.minimumValue, value.maximumValue, value.currentValue) != (1, 200, 30):
    fail(f"the speed field offers {value.minimumValue}..{value.maximumValue} at {value.currentValue}")
value.currentValue = 200
press(find(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK"))
for _ in range(50):
    if pyatspi.findDescendant(app, lambda a: a.getRole() == pyatspi.ROLE_DIALOG) is None:
        break
    pump(0.1)
else:
    fail("OK by its action did not close the dialog")

# A run at speed 200 lasts over nine seconds: the game answers throughout.
press(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Буква К"))
pump(0.5)
ping = subprocess.Popen([PING_PROBE, WINDOW, "2000"], stdout=subprocess.PIPE, text=True)
for read in range(20):
    timed(f"read {read + 1} during the run", lambda: (frame.name, frame.childCount, frame.getState()))
    pump(0.05)
answered, unanswered, longest = ping.communicate(timeout=30)[0].split()
if int(unanswered) or float(longest) > ANSWER_MS:
    fail(f"during the run {unanswered} of {int(answered) + int(unanswered)} pings went unanswered, the longest answer took {longest} ms")
if int(answered) < 20:
    fail(f"only {answered} pings in two seconds")
print(f"screen_reader: {answered} pings during the run, the longest answered in {longest} ms")
