#!/usr/bin/env bash
# Start-up under a private Xvfb with no window manager: the program against the bare window with
# the program's two boxes as stock line edits, and without them, started in turn RUNS times each.
# Prints one line a start:
#   <name> first_frame_ms=<ms> max_rss_kb=<kB> cpu_ms=<ms>
# Usage: bench/startup.sh BUILD_DIR RUNS
set -euo pipefail

BUILD=$1
RUNS=$2
PROBE=$BUILD/bench/first_frame_probe

source "$(dirname "$0")/../tests/session.sh"
WORK=$SESSION_DIR

# measure NAME PROGRAM [ARGUMENT...]
measure() {
    local name=$1
    shift
    printf '%s %s\n' "$name" "$("$PROBE" "$@" 2>>"$WORK/programs.log")"
}

session_start x11 --wm none
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# One start of each first, unmeasured, so that every measured start finds the files cached.
"$PROBE" "$BUILD/glimmox" >/dev/null 2>&1
"$PROBE" "$BUILD/bench/bare_window" --text-boxes >/dev/null 2>&1
for _ in $(seq "$RUNS"); do
    measure two_text_boxes "$BUILD/bench/bare_window" --text-boxes
    measure glimmox "$BUILD/glimmox"
    measure bare_window "$BUILD/bench/bare_window"
done
