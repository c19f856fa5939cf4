# shellcheck shell=bash
# The sessions that the real-window tests, the benchmarks and the tools run the program in: one
# set of verbs whatever the kind. Source it, then:
#   session_start KIND [OPTION...]  starts a session; KIND is one of
#       x11      a private Xvfb, 1280x1024, its root in the session's colour; exports DISPLAY
#       xorg     a private Xorg on the dummy video driver at 96 dpi, its screen 3840x2048 for RandR
#                monitors set with xrandr --setmonitor; exports DISPLAY
#       sway     a headless sway (1280x1024 pixels), its Xwayland on first use, and a wayvnc bound
#                to 127.0.0.1 for a pointer that goes the compositor's real way
#       kwin     a headless KWin (1280x1024) with its Xwayland and a plain desktop in the
#                session's colour
#       gnome    a headless GNOME Shell (one 1280x1024 virtual monitor) with its Xwayland, a plain
#                background, a system bus and PipeWire of its own; GNOME_SETTINGS (key file
#                lines) is added to its settings
#     (as root, a Wayland session runs as an unprivileged user, made if missing) and its options are
#       --dpi N             the X server's density and Xft.dpi (x11; 96 unless given)
#       --wm openbox|none   a window manager or none (x11, xorg; openbox unless given)
#       --scale S           the output's scale (sway, and a desktop whose start takes one; 1
#                           unless given)
#       --a11y              the accessibility bus, as the session bus would start it; call it
#                           inside a session bus of the test's own
#       --ibus ENGINE [--ibus-settings KEYFILE]
#                           an ibus-daemon of the session's own with ENGINE (tests/session/ibus.sh)
#       --wine PREFIX       programs are Windows programs, run under Wine in the project's prefix
#                           PREFIX; its server is stopped with the session
#       --name NAME         names what the session keeps for a person to see (the script's name
#                           unless given)
#   session_run_program [--mode native|x11] [NAME=VALUE...] PROGRAM [ARGUMENT...]
#                                   runs PROGRAM in the session with those variables and waits for
#                                   its window to be up and settled; sets APP_PID (and WIN on
#                                   X11). Under a Wayland compositor natively unless --mode x11
#                                   makes it an X11 client of the compositor's Xwayland
#   session_run_desk PROGRAM [ARGUMENT...]
#                                   (Wayland) a window filling the screen beneath the program
#   session_sway_output X Y SCALE   (sway) another headless output of 1280x1024 pixels at X, Y,
#                                   at SCALE; its name in $SESSION_OUTPUT
#   session_pointer_output NAME     (sway) the pointer goes through that output's wayvnc from now on
#   session_drive COMMAND           (kwin, gnome) one command to the desktop's driver
#                                   (tests/desktops/); prints its answer
#   session_stop                    stops it all now, the last started first, and removes its
#                                   files; it also runs when the sourcing script ends
# The ways to look and act have the same names in every kind: geometry, screenshot (into $SHOT),
# pixel and wpixel, wclick, clipboard, primary and output_text, app_running; each kind's own are
# in tests/session/*_act.sh, read by session_start. Shared by all: wait_for, fail, pass,
# expect_eq, keep_screenshot, session_track PID (stopped with the session), session_exec and
# session_as (a command as the Wayland session's user), and the pictures of pictures.sh. Files of
# the session live in $SESSION_DIR ($WORK), removed at the end. The parts are kept by job in
# tests/session/.
set -euo pipefail

SESSION_TIMEOUT_STEPS=100 # tenths of a second
# How long a program's window may take to appear; Wine's first start in a prefix takes a while.
SESSION_PROGRAM_STEPS=100 # tenths of a second
SESSION_USER=glimmox-session
SESSION_COLOUR='#2e7d32'
# shellcheck disable=SC2034 # the tests read these
ROOT_COLOUR=$SESSION_COLOUR ROOT_RGB='46,125,50'
SESSION_DIR=$(mktemp -d)
# shellcheck disable=SC2034 # the tests read it
WORK=$SESSION_DIR
SHOT=$SESSION_DIR/shot.png
SESSION_NAME=$(basename "$0" .sh)
SESSION_KIND=""
SESSION_PIDS=()
SESSION_AT_STOP=()
trap session_stop EXIT

pass() { echo "ok: $*"; }

# fail MESSAGE: the test fails; what the session shows is kept for a person to see.
fail() {
    echo "FAIL: $*" >&2
    [ -z "$SESSION_KIND" ] || session_keep_failure
    exit 1
}
session_fail() { fail "$@"; }

expect_eq() {
    [ "$1" = "$2" ] || fail "$3: expected '$2', got '$1'"
    pass "$3"
}

session_track() { SESSION_PIDS+=("$1"); }

# session_running PID: PID is there and has not ended (one that ended and was not waited for yet
# is left as a zombie).
session_running() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null) && [[ $state != Z* ]]
}

# Stops the tracked processes, the last started first, and removes the session's files. A process
# still there after SESSION_STOP_STEPS is killed: GNOME Shell now and then spins at exit instead of
# ending.
SESSION_STOP_STEPS=50 # tenths of a second
session_stop() {
    local i step
    for ((i = 0; i < ${#SESSION_AT_STOP[@]}; i++)); do
        ${SESSION_AT_STOP[i]} || true
    done
    SESSION_AT_STOP=()
    for ((i = ${#SESSION_PIDS[@]} - 1; i >= 0; i--)); do
        kill "${SESSION_PIDS[i]}" 2>/dev/null || true
    done
    for ((i = ${#SESSION_PIDS[@]} - 1; i >= 0; i--)); do
        for ((step = 0; step < SESSION_STOP_STEPS; step++)); do
            session_running "${SESSION_PIDS[i]}" || break
            sleep 0.1
        done
        kill -KILL "${SESSION_PIDS[i]}" 2>/dev/null || true
        wait "${SESSION_PIDS[i]}" 2>/dev/null || true
    done
    SESSION_PIDS=()
    session_pointer_release
    exec 7>&- 8>&- 9<&- 2>/dev/null || true
    [ -z "$SESSION_DIR" ] || rm -rf "$SESSION_DIR"
    SESSION_DIR=""
}

# session_wait COMMAND...: retries COMMAND for up to ten seconds.
session_wait() {
    local i
    for i in $(seq $SESSION_TIMEOUT_STEPS); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
wait_for() { session_wait "$@"; }

# session_start KIND [OPTION...]: see the top of this file.
session_start() {
    local kind=$1 dpi=96 wm=openbox scale="" a11y="" engine="" settings=""
    shift
    while [ $# -gt 0 ]; do
        case $1 in
        --dpi) dpi=$2 && shift ;;
        --wm) wm=$2 && shift ;;
        --scale) scale=$2 && shift ;;
        --a11y) a11y=1 ;;
        --ibus) engine=$2 && shift ;;
        --ibus-settings) settings=$2 && shift ;;
        --wine) session_wine "$2" && shift ;;
        --name) SESSION_NAME=$2 && shift ;;
        *) fail "session_start: no option $1" ;;
        esac
        shift
    done
    case $kind in
    x11 | xorg)
        # shellcheck source=session/x11_act.sh
        source "$SESSION_PARTS/x11_act.sh"
        if [ "$kind" = x11 ]; then session_x "$dpi" "$wm"; else session_xorg "$wm"; fi
        DPI=$dpi
        xsetroot -solid "$SESSION_COLOUR"
        ;;
    sway)
        session_needs sway swaymsg wayvnc wtype wl-copy wl-paste grim Xwayland Xvfb convert compare
        SESSION_KIND=$kind
        # shellcheck source=session/wayland_act.sh
        source "$SESSION_PARTS/wayland_act.sh"
        session_sway "${scale:-1}"
        SCALE=$SESSION_SCALE
        ;;
    kwin | gnome)
        session_needs wl-copy wl-paste Xwayland Xvfb xdotool convert compare python3
        SESSION_KIND=$kind
        # shellcheck source=session/wayland_act.sh
        source "$SESSION_PARTS/wayland_act.sh"
        # shellcheck source=session/desktop_act.sh
        source "$SESSION_PARTS/desktop_act.sh"
        "session_$kind" ${scale:+"$scale"}
        SCALE=${scale:-1}
        ;;
    *) fail "session_start: no session of the kind $kind" ;;
    esac
    SESSION_KIND=$kind
    # The programs are copied where the session's user reads them.
    [ "$kind" = x11 ] || [ "$kind" = xorg ] || mkdir -m 755 "$SESSION_DIR/bin"
    [ -z "$a11y" ] || session_a11y_bus
    [ -z "$engine" ] || session_ibus "$engine" "$settings"
}

# session_needs TOOL...: each is installed.
session_needs() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is not installed"
    done
}

# Looking at what the user sees: each session's screenshot writes the whole screen to $SHOT.
# keep_screenshot NAME: keeps the last screenshot with the build's artifacts, for a person to see.
keep_screenshot() {
    [ -n "${ARTIFACTS:-}" ] || return 0
    mkdir -p "$ARTIFACTS"
    cp "$SHOT" "$ARTIFACTS/$1.png"
}

# pixel X Y: the pixel of the last screenshot as "R,G,B", in the screen's own pixels.
pixel() {
    convert "$SHOT" -crop "1x1+$1+$2" -depth 8 txt:- |
        sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

app_running() { kill -0 "$APP_PID" 2>/dev/null; }

SESSION_PARTS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/session
# shellcheck source=session/user.sh
source "$SESSION_PARTS/user.sh"
# shellcheck source=session/x11.sh
source "$SESSION_PARTS/x11.sh"
# shellcheck source=session/sway.sh
source "$SESSION_PARTS/sway.sh"
# shellcheck source=session/desktops.sh
source "$SESSION_PARTS/desktops.sh"
# shellcheck source=session/ibus.sh
source "$SESSION_PARTS/ibus.sh"
# shellcheck source=session/a11y.sh
source "$SESSION_PARTS/a11y.sh"
# shellcheck source=session/wine.sh
source "$SESSION_PARTS/wine.sh"
# shellcheck source=session/pictures.sh
source "$SESSION_PARTS/pictures.sh"
