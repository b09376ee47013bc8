# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A round played with Orca reading the game, checked by what Orca spoke.

Arguments: the game's process id, its main window's X id and Orca's debug log. The word is
МОЛОКО. The player clicks as a blind player's screen reader does (an X click at a control's
centre) and types keys where the dialog takes them; each step waits until Orca has spoken what
it must, however far behind it runs.
"""

import re
import subprocess
import sys

import pyatspi

import bus_client
from bus_client import await_true, fail

GAME_PID, WINDOW, LOG = int(sys.argv[1]), sys.argv[2], sys.argv[3]


def active_window():
    active = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True).stdout.strip()
    return f"the active window: {active or 'none'}; the game's: {int(WINDOW, 0)}"


bus_client.failure_context = active_window


class Speech:
    """What Orca has spoken so far, from its debug log, utterance by utterance. An utterance of
    several lines goes on in the lines that follow, joined here by blanks."""

    OPENING = "SPEECH OUTPUT: '"
    ENTRY = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")  # how each entry of the log begins
    CLOSING = re.compile(r"'\s*(\{.*\})?$")  # the utterance's end, then the voice it took

    def __init__(self, path):
        self.path = path
        self.file = None
        self.rest = ""
        self.utterance = None  # one begun, not yet closed
        self.spoken = []

    def read(self):
        if self.file is None:
            try:
                self.file = open(self.path, encoding="utf-8", errors="replace")
            except FileNotFoundError:
                return
        self.rest += self.file.read()
        *lines, self.rest = self.rest.split("\n")
        for line in lines:
            if self.utterance is not None and self.ENTRY.match(line):
                self.close(len(self.utterance))
            if self.utterance is not None:
                self.utterance += " " + line.strip()
            elif self.OPENING in line:
                self.utterance = line[line.find(self.OPENING) + len(self.OPENING):]
            else:
                continue
            closing = self.CLOSING.search(self.utterance)
            if closing:
                self.close(closing.start())

    def close(self, end):
        self.spoken.append(self.utterance[:end])
        self.utterance = None

    def mark(self):
        """Where what is spoken from now on begins."""
        self.read()
        return len(self.spoken)

    def since(self, mark):
        return " ".join(self.spoken[mark:])

    def await_text(self, what, text, mark):
        """Waits until Orca has said text since mark, however far behind it runs on a busy machine."""

        def said():
            self.read()
            return text in self.since(mark)
        await_true(lambda: f"{what}: Orca to say '{text}'; it said {self.spoken[mark:]}", said)
        print(f"orca: {what}: spoken")


def game():
    return await_true("the game on the accessibility bus",
                      lambda: next((app for app in pyatspi.Registry.getDesktop(0)
                                    if app is not None and app.get_process_id() == GAME_PID), None))


def find(root, role, name):
    return await_true(f"a {role} '{name}'",
                      lambda: pyatspi.findDescendant(root, lambda a: a.getRole() == role and a.name == name))


def click(control):
    """An X click at the control's centre, as a screen reader's own click makes it."""
    x, y, w, h = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2), "click", "1"], check=True)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "50", *names], check=True)


def on_server(window):
    """Where the X server has a window: its top-left corner on the screen and its size."""
    shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], check=True, capture_output=True,
                           text=True).stdout
    geometry = dict(line.split("=", 1) for line in shell.split())
    return tuple(int(geometry[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))


def told_place():
    """Where the reader is told the game's window is."""
    return tuple(frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))


def letter(frame, name):
    return find(frame, pyatspi.ROLE_PUSH_BUTTON, "Буква " + name)


speech = Speech(LOG)
app = game()
frame = find(app, pyatspi.ROLE_FRAME, "Игра=Сырокот=")

# The first word of the run, once the window is the reader's.
speech.await_text("the first word", "Новое слово: М, пропуск, пропуск, пропуск, пропуск, О", 0)

# The reader is told where the window is, as the X server has it, wherever the window manager
# put it: the reader's clicks and flat review count from there.
await_true(lambda: f"the reader to be told the window is at {on_server(WINDOW)}, as the X server has it, "
                    f"not at {told_place()}",
            lambda: told_place() == on_server(WINDOW))
print("orca: the window is where the reader is told it is")

# The dialog opened by a click, read with its title; its link a link with Press at once.
mark = speech.mark()
click(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Справка"))
dialog = find(app, pyatspi.ROLE_DIALOG, "Что это такое ?")
speech.await_text("the dialog opened by a click", "Что это такое ?", mark)
link = pyatspi.findDescendant(dialog, lambda a: a.getRole() == pyatspi.ROLE_LINK)
if link is None:
    roles = [a.getRoleName() for a in pyatspi.findAllDescendants(dialog, lambda a: a.name.endswith(".html"))]
    fail(f"the credits' link is no link at the first opening, but {roles}")
actions = link.queryAction()
if "press" not in [actions.getName(i).lower() for i in range(actions.nActions)]:
    fail("the credits' link has no Press action")
print("orca: the link is a link with Press")

# The rules, line by line: to their page, into the text, one line down.
rules = find(dialog, pyatspi.ROLE_TEXT, "Правила игры")
keys("Left", "Left")
await_true("the rules' page to come up", lambda: rules.getState().contains(pyatspi.STATE_SHOWING))
keys("Tab")
await_true("Tab to reach the rules", lambda: rules.getState().contains(pyatspi.STATE_FOCUSED))
speech.await_text("the rules' first line", "Данная игра написана", mark)
mark = speech.mark()
keys("Down")
speech.await_text("the rules' second line after Down", "и является аналогом старой игры", mark)

# The slowest mouse, so that the guesses below come during its run.
speed = find(dialog, pyatspi.ROLE_SPIN_BUTTON, "Скорость мышки")
speed.queryValue().currentValue = 200
find(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK").queryAction().doAction(0)
await_true("OK to close the dialog",
            lambda: pyatspi.findDescendant(app, lambda a: a.getRole() == pyatspi.ROLE_DIALOG) is None)

# A hit, then two misses held during its run: each result is spoken, and how the round stands.
mark = speech.mark()
click(letter(frame, "Л"))
speech.await_text("the hit", "Буква Л есть. М, пропуск, Л, пропуск, пропуск, О", mark)
mouse = pyatspi.findDescendant(frame, lambda a: a.name == "Мышка")
home = mouse.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
await_true("the mouse to run", lambda: mouse.queryComponent().getExtents(pyatspi.WINDOW_COORDS).x != home.x)
mark = speech.mark()
click(letter(frame, "Я"))
click(letter(frame, "Б"))
if mouse.queryComponent().getExtents(pyatspi.WINDOW_COORDS).x == home.x:
    fail("the run was over before both misses were clicked")
speech.await_text("the first miss held during the run", "Буквы Я нет. Ошибок: 1 из 6", mark)
speech.await_text("the second miss held during the run", "Буквы Б нет. Ошибок: 2 из 6", mark)
speech.await_text("how the round stands after them", "Слово: М, пропуск, Л, пропуск, пропуск, О. Ошибок: 2 из 6",
                  mark)

# A used letter says so.
mark = speech.mark()
click(letter(frame, "Л"))
speech.await_text("a used letter", "Букву Л уже называли", mark)

# Four misses more, each once the one before is spoken, as a player makes them: the loss box is
# read with its word.
for misses, name in enumerate("АВГ", start=3):
    mark = speech.mark()
    click(letter(frame, name))
    speech.await_text(f"miss {misses}", f"Буквы {name} нет. Ошибок: {misses} из 6", mark)
mark = speech.mark()
click(letter(frame, "Д"))
speech.await_text("the loss box", "ЗАГАДАННОЕ СЛОВО: МОЛОКО", mark)
box = find(app, pyatspi.ROLE_PUSH_BUTTON, "OK")
mark = speech.mark()
box.queryAction().doAction(0)
speech.await_text("the next word after the box", "Новое слово: ", mark)
