# shellcheck shell=bash
# Part of tests/session.sh, read by session_start sway|kwin|gnome: the program under test natively
# or as an X11 client of the compositor's Xwayland, and ways to act and look as a user does,
# through sway's own tools (a full desktop's part, desktop_act.sh, replaces some).

# What the program said and the screen showed when the test failed.
session_keep_failure() {
    if [ -s "$SESSION_DIR/app.log" ]; then
        echo "The program's last words:" >&2
        { grep -v '^\[' "$SESSION_DIR/app.log" || true; } | tail -n 40 >&2 # protocol log lines left out
        if [ -n "${ARTIFACTS:-}" ]; then
            mkdir -p "$ARTIFACTS"
            cp "$SESSION_DIR/app.log" "$ARTIFACTS/$SESSION_NAME-program.log"
        fi
    fi
    if [ -n "${WAYLAND_DISPLAY:-}" ] && [ -n "${ARTIFACTS:-}" ]; then
        mkdir -p "$ARTIFACTS"
        session_as grim - >"$ARTIFACTS/$SESSION_NAME-failure.png" 2>/dev/null || true
    fi
}

# install_program PATH: a copy of PATH that the session's user can run; prints its path.
install_program() {
    local copy
    copy="$SESSION_DIR/bin/$(basename "$1")"
    cp "$1" "$copy"
    chmod 755 "$copy"
    echo "$copy"
}

# wait_started PID COMMAND...: retries COMMAND while the program PID runs, for up to
# START_TIMEOUT_S. A program's start is all processor work, and on a machine busy with builds its
# first window can take many times the usual second or two.
START_TIMEOUT_S=60
wait_started() {
    local pid=$1 deadline=$((SECONDS + START_TIMEOUT_S))
    shift
    while [ $SECONDS -lt $deadline ]; do
        "$@" && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# session_run_desk PROGRAM [ARGUMENTS...]: a window filling the screen beneath the program under
# test, in the desktop's colour, that tells the presses it gets into $DESK_LOG.
session_run_desk() {
    local desk
    desk=$(install_program "$1")
    DESK_LOG=$SESSION_DIR/desk.log
    session_exec QT_QPA_PLATFORM=wayland "$desk" "${@:2}" >"$DESK_LOG" 2>&1 &
    session_track $!
    wait_started $! tree_window Desk >/dev/null || fail "the desk window did not appear"
}

# session_run_program [--mode native|x11] [NAME=VALUE...] PROGRAM: native (the toolkit's own
# choice on a Wayland session) unless given, or x11 (an X11 client of Xwayland, as where the
# toolkit's Wayland plugin is missing), with the environment variables given. Sets APP_PID and
# waits for the window to settle.
session_run_program() {
    local mode=native
    if [ "${1:-}" = --mode ]; then
        mode=$2
        shift 2
    fi
    local environment=()
    while [[ ${1:-} == [A-Za-z_]*=* ]]; do
        environment+=("$1")
        shift
    done
    local program
    program=$(install_program "$1")
    [ "$mode" = x11 ] && environment+=(QT_QPA_PLATFORM=xcb DISPLAY="$SESSION_XWAYLAND")
    # Qt 6.4's Wayland plugin still holds its protocol objects and clipboard sources when the
    # program exits; in a sanitizer build the leak check at exit is left to the X11 runs.
    if [ "$mode" = native ] && [ -n "${ASAN_OPTIONS:-}" ]; then
        environment+=(ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0")
    fi
    session_exec "${environment[@]}" "$program" >"$SESSION_DIR/app.log" 2>&1 &
    APP_PID=$!
    session_track "$APP_PID"
    wait_started "$APP_PID" tree_window Glimmox >/dev/null ||
        fail "no window named Glimmox appeared: $(cat "$SESSION_DIR/app.log")"
    local last="" now i
    for i in $(seq 20); do
        sleep 0.2
        now=$(geometry)
        [ "$now" = "$last" ] && break
        last=$now
    done
    locate
}

# tree_window TITLE: "X Y W H SHELL" of the window with that title, in the compositor's layout.
tree_window() {
    session_as swaymsg -t get_tree | python3 -c '
import json, sys
def find(node):
    if node.get("name") == sys.argv[1] and node.get("pid"):
        r = node["rect"]
        return "%d %d %d %d %s" % (r["x"], r["y"], r["width"], r["height"], node.get("shell"))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        found = find(child)
        if found:
            return found
found = find(json.load(sys.stdin))
print(found or "")
sys.exit(0 if found else 1)' "$1"
}

# locate: where the program's window is, as the compositor lays it out (logical pixels): WIN_X,
# WIN_Y, WIN_W, WIN_H, and WIN_SHELL, the kind of client it is. Asked again after each move.
locate() {
    read -r WIN_X WIN_Y WIN_W WIN_H WIN_SHELL <<<"$(tree_window Glimmox)"
}
geometry() {
    locate
    echo "$WIN_X $WIN_Y $WIN_W $WIN_H"
}

# A screenshot of the whole output into $SHOT, in output pixels.
screenshot() {
    session_as grim - >"$SHOT"
}

# wpixel X Y: the pixel at the window-relative logical point X, Y (its top-left output pixel).
wpixel() {
    pixel $(((WIN_X + $1) * SCALE)) $(((WIN_Y + $2) * SCALE))
}

# expect_pixel X Y R,G,B WHAT: the window-relative pixel turns to that colour within a few seconds.
expect_pixel() {
    local i colour
    for i in $(seq 30); do
        screenshot
        colour=$(wpixel "$1" "$2")
        [ "$colour" = "$3" ] && break
        sleep 0.1
    done
    expect_eq "$colour" "$3" "$4"
}

# window_shot FILE: the window's part of the last screenshot, in output pixels.
window_shot() {
    convert "$SHOT" -crop "$((WIN_W * SCALE))x$((WIN_H * SCALE))+$((WIN_X * SCALE))+$((WIN_Y * SCALE))" \
        +repage "$1"
}

# Pointer actions at window-relative logical points, pressing and releasing as a hand does.
BUTTONS=0
# A hand's pointer arrives with more than one motion. Under Xwayland a press that follows the
# pointer's entry into the window with no motion in between can be lost.
pointer_at() {
    POINTER_X=$(((WIN_X + $1) * SCALE)) POINTER_Y=$(((WIN_Y + $2) * SCALE))
    session_pointer "$BUTTONS" $((POINTER_X - 1)) "$POINTER_Y"
    sleep 0.05
    session_pointer "$BUTTONS" "$POINTER_X" "$POINTER_Y"
    sleep 0.05
}
# The pointer to the output's top-left corner, where it hides nothing of the window.
park_pointer() {
    session_pointer 0 0 0
    sleep 0.2
}
# button_mask 1|2|3: the RFB mask of an X button number.
button_mask() { case $1 in 1) echo 1 ;; 2) echo 2 ;; 3) echo 4 ;; esac; }
press() {
    BUTTONS=$(button_mask "${1:-1}")
    session_pointer "$BUTTONS" "$POINTER_X" "$POINTER_Y"
    sleep 0.2
}
release() {
    BUTTONS=0
    session_pointer 0 "$POINTER_X" "$POINTER_Y"
    sleep 0.2
}
wclick() {
    pointer_at "$1" "$2"
    press "${3:-1}"
    release
}
# drag FROM_X FROM_Y BY_X BY_Y [BUTTON]: a press (of the left button unless given), then the
# pointer travels in four steps, then the release.
drag() {
    pointer_at "$1" "$2"
    press "${5:-1}"
    local step
    for step in 1 2 3 4; do
        POINTER_X=$((POINTER_X + $3 * SCALE / 4)) POINTER_Y=$((POINTER_Y + $4 * SCALE / 4))
        session_pointer "$BUTTONS" "$POINTER_X" "$POINTER_Y"
        sleep 0.1
    done
    sleep 0.2
    release
    sleep 0.2
    locate
}

# Typing through a virtual keyboard. A new virtual keyboard first sends its keymap, and the key
# that follows can be lost: a modifier goes first.
type_text() {
    session_as wtype -M shift -m shift -d 20 -- "$1"
    sleep 0.2
}
# keys KEY...: key names as xkb has them; "ctrl+a" holds Control.
keys() {
    local arguments=(-M shift -m shift) key
    for key in "$@"; do
        if [[ $key == ctrl+* ]]; then
            arguments+=(-M ctrl -k "${key#ctrl+}" -m ctrl)
        else
            arguments+=(-k "$key")
        fi
    done
    session_as wtype -d 20 "${arguments[@]}"
    sleep 0.2
}

# The clipboards, read and written as other programs of the session do.
EMPTY_MARK='<nothing copied>'
set_clipboard() {
    printf '%s' "$1" | session_exec wl-copy --foreground >/dev/null 2>&1 &
    session_track $!
    clipboard_taken "$1"
}
clipboard() { session_as wl-paste --no-newline 2>/dev/null || true; }
# clipboard_taken TEXT: waits until the clipboard reads TEXT. The setting client owns it only
# once the compositor has answered, which under load can be long after it started; a read before
# that gets the clipboard's old text, and a copy read next would seem to have happened.
clipboard_taken() {
    local wanted
    wanted=$(printf '%s' "$1" | head -c 64)
    clipboard_reads() { [ "$(clipboard | head -c 64)" = "$wanted" ]; }
    wait_for clipboard_reads || fail "the clipboard never read '$wanted' after it was set"
}
primary() { session_as wl-paste --primary --no-newline 2>/dev/null || true; }
# What a copy put on the clipboard, or nothing where the marker is still there after a while.
copied() {
    local text i
    for i in $(seq 30); do
        text=$(clipboard)
        [ "$text" != "$EMPTY_MARK" ] && break
        sleep 0.1
    done
    [ "$text" = "$EMPTY_MARK" ] || printf '%s' "$text"
}
output_text() {
    set_clipboard "$EMPTY_MARK"
    wclick 120 64
    keys ctrl+c
    copied
}

# program_events INTERFACE EVENT: how many times the program's protocol log (WAYLAND_DEBUG=1)
# shows it getting that event. libwayland 1.21 writes an event as "[time] wl_pointer@24.button(",
# 1.23 as "[time] {Default Queue} wl_pointer#24.button(", with the name of the event's queue.
program_events() {
    grep -c "^\[[ 0-9.]*\] \({[^}]*} \)\?$1[@#][0-9]*\.$2(" "$SESSION_DIR/app.log" || true
}
