# shellcheck shell=bash
# Part of tests/session.sh, which sources it: the unprivileged user that runs a Wayland
# session's compositor and programs when the tests run as root, and its folders.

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

