#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game read by Orca itself: on a private session bus with its own accessibility bus, Orca
# speaking through a speech server of the test's own to a sound device that plays nothing. What
# Orca spoke, read from its debug log, shows what a blind player hears of the guesses, the boxes
# and the dialog (orca_session.py).
#
# SYROKOT_BUSY=1 keeps every processor busy for the whole test, so that Orca runs far behind, as
# on a loaded machine. It is left off by default: beside the rest of the suite (ctest -j) the
# suite itself is the load, and busy loops here would slow every other test down with it.
if [ -z "${SYROKOT_OWN_BUS:-}" ]; then
    export SYROKOT_OWN_BUS=1
    exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/../../scripts/x-test-lib.sh"
command -v orca >/dev/null || fail "Orca is not installed (scripts/setup.sh --tests)"
command -v speech-dispatcher >/dev/null || fail "speech-dispatcher is not installed (scripts/setup.sh --tests)"

# Orca's settings, the speech server's socket and ALSA's configuration, all of the test's own.
export HOME="$E2E_TMP/home" XDG_RUNTIME_DIR="$E2E_TMP/runtime" XDG_CONFIG_HOME="$E2E_TMP/home/.config"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher" "$E2E_TMP/bin"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
LogLevel 3
LogDir "$E2E_TMP/speechd"
AudioOutputMethod "alsa"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
CONF
export SPEECHD_ADDRESS="unix_socket:$XDG_RUNTIME_DIR/speechd.sock"
speech-dispatcher --run-single --timeout 0 --config-dir "$XDG_CONFIG_HOME/speech-dispatcher" \
    --socket-path "$XDG_RUNTIME_DIR/speechd.sock" >"$E2E_TMP/speechd.log" 2>&1 &
E2E_PIDS+=("$!")

# Orca will not start beside another Orca of the same user, and with --replace it would end it:
# it looks for them with pgrep, which here sees only the processes of this test's session.
export SYROKOT_ORCA_SESSION=$$
cat >"$E2E_TMP/bin/pgrep" <<'PGREP'
#!/bin/sh
for pid in $(/usr/bin/pgrep "$@"); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "SYROKOT_ORCA_SESSION=$SYROKOT_ORCA_SESSION" && echo "$pid"
done
exit 0
PGREP
chmod +x "$E2E_TMP/bin/pgrep"

start_accessibility_bus

start_x
start_wm

if [ "${SYROKOT_BUSY:-}" = 1 ]; then
    for i in $(seq 1 "$(nproc)"); do
        bash -c 'while :; do :; done' &
        E2E_PIDS+=("$!")
    done
fi

# Orca with its debug log written line by line, for the test to follow as Orca speaks.
ORCA_LOG="$E2E_TMP/orca.log"
PATH="$E2E_TMP/bin:$PATH" /usr/bin/python3 -c '
import runpy, sys
from orca import debug
debug.debugLevel = debug.LEVEL_INFO
debug.debugFile = open(sys.argv[1], "w", buffering=1)
sys.argv = ["orca"]
runpy.run_path("/usr/bin/orca", run_name="__main__")
' "$ORCA_LOG" >"$E2E_TMP/orca.out" 2>&1 &
ORCA_PID=$!
E2E_PIDS+=("$ORCA_PID")
# Orca's own handler of TERM runs only when its main loop gives Python a turn, which a loop
# waiting on its sockets may never do: once the game had ended, an Orca stayed up for good, and the
# test with it. The test needs nothing of Orca's goodbye.
E2E_STOP_SIGNAL[$ORCA_PID]=KILL
orca_started() {
    grep -qa "Starting ATSPI registry" "$ORCA_LOG" 2>/dev/null && return 0
    kill -0 "$ORCA_PID" 2>/dev/null || fail "Orca ended at start: $(tail -n 5 "$E2E_TMP/orca.out")"
    return 1
}
await "Orca to start" orca_started

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
sections=(1=МОЛОКО)
for s in $(seq 2 30); do sections+=("$s=КОТ"); done
play_words "${sections[@]}"
/usr/bin/python3 "$(dirname "$0")/orca_session.py" "$GAME_PID" "$WIN" "$ORCA_LOG" || fail "see above"
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
echo "orca: passed"
