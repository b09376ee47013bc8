# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays the game over the accessibility bus, as a screen reader or a switch-access tool would.

Arguments: the game's process id, its main window's X id, the ping probe, and the process id and
X id of a bare Qt window on the same bus and screen. The word is МОЛОКО. The game must answer as
soon as the bare window does, asked at the same moments: however busy the machine, half its answers
come no later than the bare window's slowest (a game that holds up its event loop answers late
nearly every time).
"""

import subprocess
import sys
import time

import pyatspi

from bus_client import await_true, fail, pump

GAME_PID, WINDOW, PING_PROBE = int(sys.argv[1]), sys.argv[2], sys.argv[3]
BARE_PID, BARE_WINDOW = int(sys.argv[4]), sys.argv[5]


def took_ms(call):
    start = time.monotonic()
    result = call()
    return (time.monotonic() - start) * 1000, result


answers = {"game": [], "bare": []}  # milliseconds, each call of the game's and a read of the bare window


def timed(call):
    """Runs call, then reads the bare window, and keeps how long each took."""
    took, result = took_ms(call)
    answers["game"].append(took)
    answers["bare"].append(took_ms(lambda: read(bare_frame))[0])
    return result


def read(frame):
    return frame.name, frame.childCount, frame.getState()


def judge(what, game, bare):
    """Fails when the game's median answer is slower than the bare window's slowest."""
    median = sorted(game)[len(game) // 2]
    if median > max(bare):
        fail(f"{what}: the game answered in {median:.0f} ms (median of {len(game)}), "
             f"slower than a bare Qt window ever did ({max(bare):.0f} ms)")


def application(pid, what):
    return await_true(f"{what} on the accessibility bus",
                      lambda: next((app for app in pyatspi.Registry.getDesktop(0)
                                    if app is not None and app.get_process_id() == pid), None))


def find(root, role, name=None):
    """The first control of the role, and of the name where one is given."""
    return await_true(f"a {role} '{name}'", lambda: pyatspi.findDescendant(
        root, lambda a: a.getRole() == role and name in (None, a.name)))


def x_in_window(control):
    return control.queryComponent().getExtents(pyatspi.WINDOW_COORDS).x


def press(control):
    timed(lambda: control.queryAction().doAction(0))


told = []  # the names of the notifications the game showed, in order


def heard(event):
    if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
        told.append(event.source.name)


def await_told(text):
    """Waits until the game shows a notification named text, as a screen reader hears it."""
    await_true(lambda: f"a notification telling '{text}'; they told {told}", lambda: text in told)


bare_frame = find(application(BARE_PID, "the bare window"), pyatspi.ROLE_FILLER)  # a plain QWidget
app = application(GAME_PID, "the game")
frame = find(app, pyatspi.ROLE_FRAME, "Игра=Сырокот=")
await_true("the game's window to hold the focus", lambda: frame.getState().contains(pyatspi.STATE_FOCUSED))
# Qt sends only the events someone listens for, and learns of a new listener by a signal of the
# registry's, which nothing here can see arrive: the pause gives it the time.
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

# "?" by its action returns at once, and the dialog comes after the run for Л and the cat's
# waking, as all input during them; the slowest speed, set as a value.
press(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Справка"))
dialog = find(app, pyatspi.ROLE_DIALOG, "Что это такое ?")
speed = find(dialog, pyatspi.ROLE_SPIN_BUTTON, "Скорость мышки")
value = speed.queryValue()
if (value.minimumValue, value.maximumValue, value.currentValue) != (1, 200, 30):
    fail(f"the speed field offers {value.minimumValue}..{value.maximumValue} at {value.currentValue}")
value.currentValue = 200
press(find(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK"))
await_true("OK by its action to close the dialog",
           lambda: pyatspi.findDescendant(app, lambda a: a.getRole() == pyatspi.ROLE_DIALOG) is None)

# A run at speed 200 lasts over nine seconds: the game answers throughout.
mouse = await_true("the mouse", lambda: pyatspi.findDescendant(frame, lambda a: a.name == "Мышка"))
home = x_in_window(mouse)
press(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Буква К"))
await_true("the mouse to run", lambda: x_in_window(mouse) != home or None)
pings = {name: subprocess.Popen([PING_PROBE, window, "2000"], stdout=subprocess.PIPE, text=True)
         for name, window in (("game", WINDOW), ("bare", BARE_WINDOW))}
for _ in range(20):
    timed(lambda: read(frame))
    pump(0.05)
judge("the screen reader's calls", answers["game"], answers["bare"])
answered, unanswered, longest, median = pings["game"].communicate(timeout=30)[0].split()
bare_longest = pings["bare"].communicate(timeout=30)[0].split()[2]
if int(unanswered):
    fail(f"during the run {unanswered} of {int(answered) + int(unanswered)} pings went unanswered")
if float(median) > float(bare_longest):
    fail(f"the pings during the run were answered in {median} ms (median), slower than a bare Qt window's "
         f"slowest ({bare_longest} ms)")
print(f"screen_reader: {answered} pings during the run answered in {median} ms (median), the longest in "
      f"{longest} ms; a bare Qt window's longest took {bare_longest} ms")
