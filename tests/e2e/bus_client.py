# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the tests that talk to the game over the accessibility bus share: failing with a reason,
letting the bus deliver, and waiting for a condition.

A wait waits for its condition however busy the machine is, up to the test's deadline, which
scripts/x-test-lib.sh sets a little before ctest's TIMEOUT for the test and exports as
E2E_DEADLINE (seconds since the epoch): only a game that hangs reaches it.
"""

import os
import sys
import time

from gi.repository import GLib

DEADLINE = float(os.environ.get("E2E_DEADLINE", time.time() + 300))
POLL_S = 0.05  # between two looks at a condition
failure_context = None  # a function whose text a test adds to each of its failures


def fail(why):
    if failure_context is not None:
        why += f" ({failure_context()})"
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


def await_true(what, condition):
    """Lets the bus deliver until condition() gives something other than None or False, and returns
    it; fails saying it waited for what (a text, or a function that makes one then) once the
    deadline passes. An accessible object with no children is false, hence no plain truth test."""
    while True:
        found = condition()
        if found is not None and found is not False:
            return found
        if time.time() > DEADLINE:
            fail("still waiting for " + (what() if callable(what) else what) + " when the test's time ran out")
        pump(POLL_S)
