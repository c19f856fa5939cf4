#!/usr/bin/env bash
# Start-up under a private Xvfb with no window manager: the program against the bare window,
# started in turn RUNS times each. Prints one line a start:
#   <name> first_frame_ms=<ms> max_rss_kb=<kB> cpu_ms=<ms>
# Usage: bench/startup.sh BUILD_DIR RUNS
set -euo pipefail

BUILD=$1
RUNS=$2
PROBE=$BUILD/bench/first_frame_probe
TIMEOUT_STEPS=100 # tenths of a second

WORK=$(mktemp -d)
XVFB_PID=""
cleanup() {
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

start_x() {
    exec 3>"$WORK/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local i
    for i in $(seq $TIMEOUT_STEPS); do
        [ -s "$WORK/display" ] && break
        sleep 0.1
    done
    exec 3>&-
    export DISPLAY=":$(tr -d '\n' <"$WORK/display")"
    if [ "$DISPLAY" = ":" ]; then
        echo "startup: Xvfb did not start: $(cat "$WORK/xvfb.log")" >&2
        exit 1
    fi
}

# measure NAME PROGRAM [ARGUMENT...]
measure() {
    local name=$1
    shift
    printf '%s %s\n' "$name" "$("$PROBE" "$@" 2>>"$WORK/programs.log")"
}

start_x
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# One start of each first, unmeasured, so that every measured start finds the files cached.
"$PROBE" "$BUILD/glimmox" >/dev/null 2>&1
"$PROBE" "$BUILD/bench/bare_window" >/dev/null 2>&1
for _ in $(seq "$RUNS"); do
    measure bare_window "$BUILD/bench/bare_window"
    measure glimmox "$BUILD/glimmox"
    measure bare_text_box "$BUILD/bench/bare_window" --text-box
done
