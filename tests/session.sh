# shellcheck shell=bash
# Starts the display servers that the real-window tests and the benchmarks run under, and stops
# them again, with everything started through it, when the sourcing script ends. Source it, then:
#   session_x DPI openbox|none   a private Xvfb, 1280x1024 at DPI, with openbox or no window manager;
#                                exports DISPLAY
#   session_xorg openbox|none    a private Xorg on the dummy video driver at 96 dpi, its screen
#                                3840x2048 for RandR monitors set with xrandr --setmonitor; exports
#                                DISPLAY
#   session_sway [SCALE]         a headless sway (1280x1024 pixels, at SCALE), its Xwayland on first
#                                use, and a wayvnc bound to 127.0.0.1 for a pointer that goes the
#                                compositor's real way; as root, all of it runs as an unprivileged
#                                user, made if missing
#   session_sway_output X Y SCALE
#                                another headless output of 1280x1024 pixels at X, Y in the layout,
#                                at SCALE, with a wayvnc of its own; its name in $SESSION_OUTPUT
#   session_pointer_output NAME  the pointer goes through that output's wayvnc from now on
#   session_kwin [SCALE]         a headless KWin (1280x1024, at SCALE) with its Xwayland and a plain
#                                desktop in the session's colour, run as session_sway runs sway;
#                                session_drive acts and looks in it
#   session_gnome                a headless GNOME Shell (one 1280x1024 virtual monitor) with its
#                                Xwayland, a plain background in the session's colour, a system bus
#                                and PipeWire of its own, run as session_kwin runs KWin
#   session_ibus ENGINE [KEYFILE]
#                                an ibus-daemon of the session's own with ENGINE, its settings in
#                                the session's folder, preset from KEYFILE; exports IBUS_ADDRESS
#                                and QT_IM_MODULE=ibus
#   session_drive COMMAND        one command to the desktop's driver (tests/desktops/); prints its
#                                answer
#   session_as COMMAND...        runs COMMAND in the Wayland session, as its user, in a clean
#                                environment; with DISPLAY=$SESSION_XWAYLAND before COMMAND it is
#                                an X11 client of the session's Xwayland
#   session_exec COMMAND...      the same in place of the calling (sub)shell: "session_exec CMD &"
#                                leaves the command's own process in $!
#   session_track PID            stops PID with the session
#   session_stop                 stops it all now (a script with its own exit trap calls it there)
# Files of the session live in $SESSION_DIR, removed at the end. The session kinds are kept by job
# in tests/session/.

SESSION_TIMEOUT_STEPS=100 # tenths of a second
SESSION_USER=glimmox-session
SESSION_COLOUR='#2e7d32'
SESSION_DIR=$(mktemp -d)
SESSION_PIDS=()
trap session_stop EXIT

session_fail() {
    echo "FAIL: $*" >&2
    exit 1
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

# Looking at what the user sees: each session's screenshot() writes the whole screen to $SHOT.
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

# sway will not run as root: as root the session belongs to an unprivileged user.
session_user() {
    if [ "$(id -u)" -ne 0 ]; then
        id -un
        return
    fi
    id -u "$SESSION_USER" >/dev/null 2>&1 ||
        useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
            "$SESSION_USER" >/dev/null
    echo "$SESSION_USER"
}

# session_exec COMMAND...: becomes COMMAND, as session_as runs it; started in the background it
# leaves $! as the command's own process.
# The pointer's pictures, which screenshots show where the compositor draws the pointer itself:
# Adwaita's, as GNOME's, whichever theme the machine's x-cursor-theme names (a KDE package's
# recommends make it Breeze, whose grabbing hand covers a button beside the pointer).
SESSION_CURSOR=(XCURSOR_THEME=Adwaita XCURSOR_SIZE=24)
session_exec() {
    local environment=(HOME="$SESSION_HOME" PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8
        XDG_RUNTIME_DIR="$SESSION_RUNTIME" XDG_SESSION_TYPE=wayland
        "${SESSION_CURSOR[@]}"
        DBUS_SESSION_BUS_ADDRESS="${SESSION_BUS:-unix:path=$SESSION_RUNTIME/no-bus}")
    [ -z "${WAYLAND_DISPLAY:-}" ] || environment+=(WAYLAND_DISPLAY="$WAYLAND_DISPLAY")
    [ -z "${SWAYSOCK:-}" ] || environment+=(SWAYSOCK="$SWAYSOCK")
    [ -z "${SESSION_XAUTHORITY:-}" ] || environment+=(XAUTHORITY="$SESSION_XAUTHORITY")
    [ -z "${ASAN_OPTIONS:-}" ] || environment+=(ASAN_OPTIONS="$ASAN_OPTIONS")
    [ -z "${UBSAN_OPTIONS:-}" ] || environment+=(UBSAN_OPTIONS="$UBSAN_OPTIONS")
    [ -z "${SESSION_LSAN_OPTIONS:-}" ] || environment+=(LSAN_OPTIONS="$SESSION_LSAN_OPTIONS")
    if [ "$(id -u)" -eq 0 ]; then
        exec setpriv --reuid="$SESSION_USER" --regid="$SESSION_USER" --clear-groups \
            env -i "${environment[@]}" "$@"
    fi
    exec env -i "${environment[@]}" "$@"
}

session_as() { (session_exec "$@"); }

# The runtime and home folders of a Wayland session's user.
session_home() {
    local user
    user=$(session_user)
    chmod 711 "$SESSION_DIR" # the session's user passes through to its own folders
    SESSION_RUNTIME=$SESSION_DIR/runtime
    SESSION_HOME=$SESSION_DIR/home
    mkdir -m 700 "$SESSION_RUNTIME" "$SESSION_HOME"
    chown "$user:" "$SESSION_RUNTIME" "$SESSION_HOME"
    # A sanitizer build's settings go with the session's programs, its suppressions copied where
    # the session's user can read them.
    SESSION_LSAN_OPTIONS=${LSAN_OPTIONS:-}
    if [[ $SESSION_LSAN_OPTIONS =~ suppressions=([^:]*) ]]; then
        install -m 644 "${BASH_REMATCH[1]}" "$SESSION_DIR/lsan.supp"
        SESSION_LSAN_OPTIONS=${SESSION_LSAN_OPTIONS/"${BASH_REMATCH[0]}"/suppressions=$SESSION_DIR/lsan.supp}
    fi
    # Xwayland's sockets go where X servers run as root keep theirs.
    [ -d /tmp/.X11-unix ] || [ "$(id -u)" -ne 0 ] || mkdir -m 1777 /tmp/.X11-unix
}

SESSION_PARTS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/session
# shellcheck source=session/x11.sh
source "$SESSION_PARTS/x11.sh"
# shellcheck source=session/sway.sh
source "$SESSION_PARTS/sway.sh"
# shellcheck source=session/desktops.sh
source "$SESSION_PARTS/desktops.sh"
# shellcheck source=session/ibus.sh
source "$SESSION_PARTS/ibus.sh"
