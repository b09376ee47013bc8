# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the end-to-end tests: a private X server (and window manager), the game copied with a
# word list into a temporary folder, and small helpers around xdotool. Source it from bash.
set -euo pipefail
export LC_ALL=C.UTF-8

E2E_TMP=$(mktemp -d)
E2E_PIDS=()
# The signal that ends a process of E2E_PIDS, for one that TERM does not end; TERM for the rest.
declare -A E2E_STOP_SIGNAL=()
# The game also reads a player's own word list: whoever runs the tests keeps theirs out of them.
export XDG_DATA_HOME="$E2E_TMP/data"
E2E_SCREEN=(1280 1024)  # width and height of the private X server's screen
E2E_ROOT=-br            # its root window: black (-br) or white (-wr)

# Stops what the test started, the last first, each before the one it may hang on: a compositor or
# a game that loses its X server before it has ended may spin for good instead of ending.
e2e_cleanup() {
    local i
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        kill -"${E2E_STOP_SIGNAL[${E2E_PIDS[i]}]:-TERM}" "${E2E_PIDS[i]}" 2>/dev/null || true
        wait "${E2E_PIDS[i]}" 2>/dev/null || true
    done
    if [ -n "${E2E_KEEP:-}" ]; then echo "kept $E2E_TMP" >&2; else rm -rf "$E2E_TMP"; fi
}
trap e2e_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Every wait here waits for its condition as long as a busy machine takes: none gives up after a
# count of tries or seconds of its own, which a machine busy enough outlasts. What ends a wait on a
# game that hangs is the test's deadline, stated once: ctest's TIMEOUT for the test, handed over
# as SYROKOT_TEST_TIMEOUT (tests/e2e/CMakeLists.txt), less the time a test needs to say what it
# waited for and to stop what it started. Run by hand, a test has five minutes. The tests' halves
# in Python (tests/e2e/bus_client.py) keep the same deadline, E2E_DEADLINE in seconds since the
# epoch.
E2E_DEADLINE=$((EPOCHSECONDS + ${SYROKOT_TEST_TIMEOUT:-300} - 15))
export E2E_DEADLINE

# Waits until a command succeeds, however long a busy machine takes; at the test's deadline, fails
# saying it waited for $1.
await() {
    local what=$1
    shift
    until "$@"; do
        [ "$EPOCHSECONDS" -lt "$E2E_DEADLINE" ] || fail "still waiting for $what when the test's time ran out"
        sleep 0.05
    done
}

# Where everything stands in the game's window, from the game's own layout table: the program
# named by SYROKOT_LAYOUT prints it as assignments (WINDOW_SIZE, WORD_LABEL, HELP_BUTTON, KEYBOARD,
# KEY_LEFTS, KEY_TOPS, KEY_SIZE, LETTERS, ...). The tests of the game need it; install_game checks.
if [ -n "${SYROKOT_LAYOUT:-}" ]; then
    E2E_LAYOUT=$("$SYROKOT_LAYOUT") || fail "$SYROKOT_LAYOUT did not print the layout table"
    eval "$E2E_LAYOUT"
fi

# Starts Xvfb on a display it picks itself (so tests running side by side never share one),
# with the root window E2E_ROOT asks for, and exports DISPLAY; E2E_X_PID is the server's process.
start_x() {
    local fifo="$E2E_TMP/displayfd" n
    rm -f "$fifo"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN[0]}x${E2E_SCREEN[1]}x24" -noreset -nolisten tcp "$E2E_ROOT" 3>"$fifo" >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_X_PID=$!
    E2E_PIDS+=("$E2E_X_PID")
    read -r -t $((E2E_DEADLINE - EPOCHSECONDS)) n <"$fifo" || fail "no X server could be started"
    export DISPLAY=":$n"
    xdpyinfo >/dev/null 2>&1 || fail "the X server on $DISPLAY does not answer"
}

# Stops the X server start_x started, and with it whatever runs on it (a window manager, a game),
# so that the next start_x begins on a server of its own with nothing left of the last.
stop_x() {
    kill "$E2E_X_PID" 2>/dev/null || true
    wait "$E2E_X_PID" 2>/dev/null || true
}

# Waits until a window manager ($1 names it) manages the screen and takes windows in. It claims
# the screen before it is ready for windows, and one mapped in between may never be taken in:
# the probe named by SYROKOT_WM_PROBE maps a window of its own, asking again until the window
# manager has taken it in.
await_wm() {
    local left
    await "$1 to manage the screen" wm_running
    [ -x "${SYROKOT_WM_PROBE:-}" ] || fail "SYROKOT_WM_PROBE names no probe of the window manager"
    left=$((E2E_DEADLINE - EPOCHSECONDS))
    ((left > 0)) && timeout "$left" "$SYROKOT_WM_PROBE" || fail "$1 took no window in when the test's time ran out"
}
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Starts an accessibility bus of the test's own and waits until it is claimed. Its socket goes into a
# runtime folder of the test's own: in the one folder of the user's that it takes otherwise, two
# tests side by side would take each other's bus. The session bus starts a launcher of its own for
# whoever asks for the bus before ours has claimed its name, with the environment the session
# began with: it gets the test's folder too, and the wait asks only whether the name is claimed,
# which starts nothing.
start_accessibility_bus() {
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    dbus-update-activation-environment XDG_RUNTIME_DIR || fail "the session bus did not take the runtime folder"
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/atspi.log" 2>&1 &
    E2E_PIDS+=("$!")
    await "the accessibility bus" accessibility_bus_claimed
}
accessibility_bus_claimed() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' &&
        [ -S "$XDG_RUNTIME_DIR/at-spi/bus" ]
}

# Starts openbox and waits until it manages the screen.
start_wm() {
    openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
    E2E_PIDS+=("$!")
    await_wm openbox
}

# Starts KWin (without compositing) on a session bus of its own, which the services it starts
# reach the X server from, and waits until it manages the screen.
start_kwin() {
    local bus address pid
    bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || fail "no session bus for KWin"
    { read -r address; read -r pid; } <<<"$bus"
    E2E_PIDS+=("$pid")
    mkdir -p "$E2E_TMP/kwin-home"
    DBUS_SESSION_BUS_ADDRESS=$address dbus-update-activation-environment DISPLAY
    DBUS_SESSION_BUS_ADDRESS=$address HOME="$E2E_TMP/kwin-home" KWIN_COMPOSE=N \
        kwin_x11 --replace >"$E2E_TMP/kwin.log" 2>&1 &
    E2E_PIDS+=("$!")
    await_wm KWin
}

# Gives a Wayland compositor a runtime folder of the test's own and sets E2E_WAYLAND_SOCKET to the
# name of the socket it is to open there.
prepare_wayland() {
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    E2E_WAYLAND_SOCKET="syrokot-e2e-$$"
}

# Waits until the compositor started after prepare_wayland (process $1, named $2, logging to $3)
# opens its socket, then points Qt at it.
await_wayland() {
    await "$2 to open its Wayland socket" wayland_socket_open "$@"
    export WAYLAND_DISPLAY=$E2E_WAYLAND_SOCKET QT_QPA_PLATFORM=wayland
}
wayland_socket_open() {
    [ -S "$XDG_RUNTIME_DIR/$E2E_WAYLAND_SOCKET" ] && return 0
    kill -0 "$1" 2>/dev/null || fail "$2 ended at start: $(tail -n 5 "$3")"
    return 1
}

# Copies the game into a fresh folder; with a word list file as $1, puts it beside the game.
install_game() {
    [ -n "${SYROKOT_BIN:-}" ] || fail "SYROKOT_BIN must name the game to test"
    [ -n "${E2E_LAYOUT:-}" ] || fail "SYROKOT_LAYOUT must name the program that prints the layout table"
    GAME_DIR="$E2E_TMP/game"
    mkdir -p "$GAME_DIR"
    cp "$SYROKOT_BIN" "$GAME_DIR/syrokot"
    if [ $# -gt 0 ] && [ -n "$1" ]; then cp "$1" "$GAME_DIR/vocabulary.ini"; fi
}

# Starts the game from another working folder, so it must find its words beside itself.
start_game() {
    mkdir -p "$E2E_TMP/elsewhere"
    (cd "$E2E_TMP/elsewhere" && exec "$GAME_DIR/syrokot") >"$E2E_TMP/game.log" 2>&1 &
    GAME_PID=$!
    E2E_PIDS+=("$GAME_PID")
}

# Waits for a visible window of the game with the given exact title, other than the main window
# (whose title a box may share); prints its id.
wait_window() {
    await "a window '$1'" game_window_found "^$1\$" other "window '$1'"
    echo "$FOUND"
}

# Waits for the game's main window (the one of WINDOW_SIZE); prints its id.
wait_main_window() {
    await "the game's main window" game_window_found . main "its main window"
    echo "$FOUND"
}

# Sets FOUND to a visible window of the game whose title matches $1 and that is its main window
# ($2 = main, by its size) or another (other); fails, saying it waited for $3, once the game ends.
game_window_found() {
    local id kind WIDTH HEIGHT
    for id in $(xdotool search --onlyvisible --pid "$GAME_PID" --name "$1" 2>/dev/null || true); do
        eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=')" || continue
        kind=other
        [ "${WIDTH:-0}" = "${WINDOW_SIZE[0]}" ] && [ "${HEIGHT:-0}" = "${WINDOW_SIZE[1]}" ] && kind=main
        [ "$kind" = "$2" ] && FOUND=$id && return 0
    done
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended while waiting for $3"
    return 1
}

# Sets X and Y to the screen position of a window's top-left corner.
window_origin() {
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y)=')"
}

# Waits for the game to end and sets EXIT_STATUS to its exit status. Called directly, never in
# $(...): only this shell can collect its child's status.
wait_exit() {
    await "the game to end" eval '! kill -0 "$GAME_PID" 2>/dev/null'
    EXIT_STATUS=0
    wait "$GAME_PID" || EXIT_STATUS=$?
}

# Waits until the game's main window at X, Y shows its first frame: the brown wall of the hut.
hut_drawn() { [ "$(pixel_at $((X + 222)) $((Y + 632)))" = "160,128,64" ]; }
await_hut_drawn() { await "the hut to be drawn" hut_drawn; }

# True while window $1 is on the screen.
window_shown() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# Gives a window the keyboard focus and presses a key there.
press_key() {
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
    xdotool key "$2"
}

# Clicks the screen at (x, y).
click_at() {
    xdotool mousemove --sync "$1" "$2" click 1
}

# The colour of one screen pixel as "r,g,b".
pixel_at() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- | tail -n 1 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}

# The number of pixels of colour $1 (#rrggbb) in picture $2, after the ImageMagick options that
# follow (a crop, say).
pixels_of() {
    local colour=$1 picture=$2
    shift 2
    convert "$picture" "$@" -fill black -fuzz 0% +opaque "$colour" -format %c histogram:info:- |
        awk -v colour="$colour" 'toupper($3) == toupper(colour) { sub(":", "", $1); n = $1 } END { print n + 0 }'
}

# Writes a word list with the marker; $1 is the file, the rest are "SECTION=WORD" pairs that fill
# every key 1..50 of that section with WORD. Text is given in UTF-8 and written in Windows-1251.
write_word_list() {
    local file=$1; shift
    {
        printf '[Главное]\nИгра -Сырокот-=\n'
        local pair section word k
        for pair in "$@"; do
            section=${pair%%=*}; word=${pair#*=}
            printf '[%s]\n' "$section"
            for k in $(seq 1 50); do printf '%s=%s\n' "$k" "$word"; done
        done
    } | iconv -f UTF-8 -t CP1251 >"$file"
}

# Starts the game over a word list of "SECTION=WORD" pairs (as write_word_list takes them) and
# waits for its main window; sets WIN to the window's id and X, Y to its top-left corner.
play_words() {
    write_word_list "$E2E_TMP/words.ini" "$@"
    install_game "$E2E_TMP/words.ini"
    start_game
    WIN=$(wait_main_window)
    window_origin "$WIN"
}

# Sets LX, LY to the centre of a letter's key (the letter in UTF-8), relative to the window.
letter_position() {
    local i
    for ((i = 0; i < ${#LETTERS}; i++)); do
        if [ "${LETTERS:$i:1}" = "$1" ]; then
            LX=$((KEYBOARD[0] + KEY_LEFTS[i % KEYS_PER_ROW] + KEY_SIZE / 2))
            LY=$((KEYBOARD[1] + KEY_TOPS[i / KEYS_PER_ROW] + KEY_SIZE / 2))
            return 0
        fi
    done
    fail "no button for letter $1"
}

# Sets CX, CY to the centre of a rectangle given as (left top width height), e.g. "${HELP_BUTTON[@]}".
centre_of() {
    CX=$(($1 + $3 / 2)); CY=$(($2 + $4 / 2))
}
