#!/usr/bin/env bash
# Started where there is no display to open the window on, the program says so in one plain line
# and ends with a failure status: no crash, no core dump, nothing else on its output.
#   nodisplay_test.sh PROGRAM
source "$(dirname "$0")/../session.sh"
PROGRAM=$(realpath "$1")

# A display number that no X server answers on.
free=999
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done

# starts NAME ENV...: runs the program under env with ENV, where cores would be written.
starts() {
    local name=$1 status=0
    shift
    mkdir -p "$WORK/$name"
    (
        cd "$WORK/$name"
        ulimit -c unlimited 2>/dev/null || true
        exec timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$PROGRAM" \
            >stdout 2>stderr
    ) || status=$?
    local err
    err=$(cat "$WORK/$name/stderr")
    [ "$status" -ne 0 ] || fail "$name: the program ended with status 0"
    [ "$status" -ne 124 ] || fail "$name: the program was still running after a minute"
    [ "$status" -lt 124 ] || fail "$name: the program was ended by a signal (status $status): $err"
    [ ! -s "$WORK/$name/stdout" ] || fail "$name: the program wrote to its output: $(cat "$WORK/$name/stdout")"
    [ "$(wc -l <"$WORK/$name/stderr")" -eq 1 ] || fail "$name: not one line but: $err"
    [[ $err == glimmox:* ]] && [[ ${err,,} == *display* ]] ||
        fail "$name: the line does not say there is no display: $err"
    [ -z "$(find "$WORK/$name" -name 'core*')" ] || fail "$name: the program dumped core"
    pass "$name: status $status and one line: $err"
}

starts "no display at all"
starts "an empty DISPLAY" DISPLAY=
starts "DISPLAY=:$free, where no server is" "DISPLAY=:$free"
starts "DISPLAY=:$free.3, a screen of no server" "DISPLAY=:$free.3"
starts "a Wayland display that is not there" WAYLAND_DISPLAY=glimmox-no-such-display
starts "a Wayland socket missing from its folder" WAYLAND_DISPLAY=glimmox-no-such-display \
    XDG_RUNTIME_DIR="$WORK"
starts "the X platform asked for with no display" QT_QPA_PLATFORM=xcb
