#!/usr/bin/env bash
# A developer's check that the README's test command passes on a machine that has nothing yet:
# builds a pristine root of a Debian release from this machine's own package sources, clones this
# repository's committed HEAD into it, and runs `.ci/run` there as CI does (root, CI=true, no
# standard input), then says what failed.
#
#   sudo tools/fresh-machine.sh [RELEASE] [--keep] [--runs N] [--window]
#
# RELEASE is bookworm, trixie or sid; this machine's own release unless given. The root's package
# sources are this machine's, their suites renamed for RELEASE (sid has no updates or security
# suites). On sid, which changes daily, the check is the build with warnings as errors and the
# offscreen tests (`tools/dev.sh unit`), not the whole test command.
#
# --window first opens the window the way a newcomer would, with `tools/dev.sh run` in a pristine
# root of its own, on a virtual display of this machine (Xvfb with openbox): it waits for the
# window, keeps a screenshot in /var/tmp/glimmox-fresh-RELEASE-window.png, closes it with Alt+F4 and
# expects the program to end with status 0.
#
# Needs root (mmdebstrap, chroot and bind mounts) and reaches the package mirror apt uses here
# (through apt's proxy, if it has one); installs mmdebstrap if it is missing. Each run gets a new
# root under /var/tmp, made by tools/pristine-root.sh, removed afterwards unless --keep is given.
# The whole log of each run is kept beside it, in /var/tmp/glimmox-fresh-RELEASE-N.log. Takes
# about 20 minutes a run on two cores.
set -euo pipefail

SOURCE=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=SCRIPTDIR/pristine-root.sh
source "$SOURCE/tools/pristine-root.sh"
SUITE=$HOST_SUITE
KEEP=0
RUNS=1
WINDOW=0
WINDOW_WAIT=1800 # seconds for the install and build that come before the window

while [ $# -gt 0 ]; do
    case $1 in
    --keep) KEEP=1 ;;
    --window) WINDOW=1 ;;
    --runs)
        RUNS=$2
        shift
        ;;
    bookworm | trixie | sid) SUITE=$1 ;;
    *)
        echo "usage: tools/fresh-machine.sh [bookworm|trixie|sid] [--keep] [--runs N] [--window]" >&2
        exit 2
        ;;
    esac
    shift
done

say() { printf '== %s\n' "$*"; }
pristine_prepare
trap cleanup EXIT

# run_ci LOG: .ci/run inside the root, as CI runs it; its status is the run's. On sid, only the
# build and the offscreen tests.
run_ci() {
    if [ "$SUITE" = sid ]; then
        in_root 'tools/dev.sh unit' >"$1" 2>&1
    else
        in_root 'bash .ci/run' CI=true GLIMMOX_CI_IN_ROOT=1 >"$1" 2>&1
    fi
}

# The virtual display is this machine's: the root reaches it through Xvfb's abstract socket, which
# belongs to the network, not to the file system.
check_window() {
    local log=/var/tmp/glimmox-fresh-$SUITE-window.log shot=/var/tmp/glimmox-fresh-$SUITE-window.png
    local started program window="" status=0
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        xvfb openbox xdotool imagemagick x11-utils x11-xserver-utils >/dev/null
    # shellcheck source=SCRIPTDIR/../tests/session.sh
    source "$SOURCE/tests/session.sh"
    trap 'session_stop; cleanup' EXIT
    session_start x11
    make_root
    say "tools/dev.sh run in the root, on the display $DISPLAY (log: $log)"
    started=$(date +%s)
    # A process group of its own, so that the install or build can be stopped whole.
    set -m
    in_root 'tools/dev.sh run' DISPLAY="$DISPLAY" >"$log" 2>&1 &
    program=$!
    set +m
    while [ -z "$window" ] && kill -0 "$program" 2>/dev/null &&
        [ $(($(date +%s) - started)) -lt "$WINDOW_WAIT" ]; do
        sleep 2
        window=$(xdotool search --onlyvisible --name '^Glimmox$' 2>/dev/null | head -n 1) || true
    done
    if [ -z "$window" ]; then
        kill -- -"$program" 2>/dev/null || true
        wait "$program" || true
        say "no window after $(($(date +%s) - started)) s; the end of its log:"
        tail -n 20 "$log"
        return 1
    fi
    say "the window is up after $(($(date +%s) - started)) s"
    sleep 1
    import -window root "$shot"
    xdotool windowactivate --sync "$window" key alt+F4
    wait "$program" || status=$?
    session_stop
    [ "$status" -eq 0 ] || { say "after Alt+F4 the program ended with status $status"; return 1; }
    say "Alt+F4 closed it with status 0; the screen as it was: $shot"
}

# What failed, from a run's log.
summarise() {
    grep -E '^== |tests passed|tests failed|\(Failed\)|\(Timeout\)|\(SEGFAULT\)|^FAIL|Error running|^The following tests' "$1" |
        tail -n 40
}

failed=0
if [ "$WINDOW" = 1 ]; then
    check_window || failed=$((failed + 1))
    cleanup
    ROOT=""
fi
for run in $(seq "$RUNS"); do
    LOG=/var/tmp/glimmox-fresh-$SUITE-$run.log
    make_root
    say "run $run of $RUNS on $SUITE: .ci/run in the root (log: $LOG)"
    start=$(date +%s)
    if run_ci "$LOG"; then
        say "run $run passed in $(($(date +%s) - start)) s"
    else
        say "run $run FAILED after $(($(date +%s) - start)) s; what failed:"
        summarise "$LOG"
        failed=$((failed + 1))
    fi
    cleanup
    ROOT=""
done
say "$((RUNS + WINDOW - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
