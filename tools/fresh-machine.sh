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
# root under /var/tmp, removed afterwards unless --keep is given. The whole log of each run is kept
# beside it, in /var/tmp/glimmox-fresh-RELEASE-N.log. Takes about 20 minutes a run on two cores.
set -euo pipefail

SOURCE=$(cd "$(dirname "$0")/.." && pwd)
HOST_SUITE=$(. /etc/os-release && echo "$VERSION_CODENAME")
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
[ "$(id -u)" -eq 0 ] || { echo "fresh-machine: run this as root (sudo)" >&2; exit 1; }
if ! command -v mmdebstrap >/dev/null; then
    apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q mmdebstrap
fi
[ -z "$(git -C "$SOURCE" status --porcelain --untracked-files=no)" ] ||
    say "note: uncommitted changes are not part of the check; it runs the committed HEAD"

ROOT=""
MOUNTS=(proc sys dev dev/pts dev/shm)

unmount_all() {
    local i
    [ -n "$ROOT" ] || return 0
    for ((i = ${#MOUNTS[@]} - 1; i >= 0; i--)); do
        mountpoint -q "$ROOT/${MOUNTS[i]}" && umount -l "$ROOT/${MOUNTS[i]}"
    done
    return 0
}
cleanup() {
    unmount_all
    if [ -n "$ROOT" ] && [ "$KEEP" = 0 ]; then rm -rf --one-file-system "$ROOT"; fi
}
trap cleanup EXIT

# The root is made from this machine's own package sources, the files apt reads, so that it works
# behind the same mirror or proxy as this machine does. Only Debian's own entries are taken (those
# whose suite is this machine's release or one of its -updates, -security...), renamed for SUITE.
SOURCES=()
KEYRING=[signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]
while read -r uri suite components; do
    case $suite in
    "$HOST_SUITE") SOURCES+=("deb $KEYRING $uri $SUITE $components") ;;
    "$HOST_SUITE"-*) [ "$SUITE" = sid ] || SOURCES+=("deb $KEYRING $uri $SUITE-${suite#"$HOST_SUITE"-} $components") ;;
    esac
done < <(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' 2>/dev/null |
    sed 's|/ | |' | sort -u | awk '{ c[$1" "$2] = c[$1" "$2] " " $3 } END { for (k in c) print k c[k] }')
[ ${#SOURCES[@]} -gt 0 ] || { echo "fresh-machine: apt has no Debian package sources here" >&2; exit 1; }
# apt's proxy, if this machine's apt has one, for the root's apt too.
APT_OPTIONS=()
# sid's Release file may have outlived its Valid-Until on a mirror that is a snapshot.
[ "$SUITE" = sid ] && APT_OPTIONS+=('--aptopt=Acquire::Check-Valid-Until "false"')
for scheme in http https; do
    proxy=$(apt-config dump --format '%v' "Acquire::$scheme::Proxy" 2>/dev/null || true)
    [ -n "$proxy" ] && APT_OPTIONS+=("--aptopt=Acquire::$scheme::Proxy \"$proxy\"")
done

make_root() {
    ROOT=$(mktemp -d /var/tmp/glimmox-fresh.XXXXXX)
    chmod 755 "$ROOT"
    say "a pristine $SUITE root in $ROOT"
    mmdebstrap --variant=important --include=git,ca-certificates "${APT_OPTIONS[@]}" \
        "$SUITE" "$ROOT" "${SOURCES[@]}"
    local mount
    for mount in "${MOUNTS[@]}"; do
        mkdir -p "$ROOT/$mount"
        mount --bind "/$mount" "$ROOT/$mount"
    done
    git clone -q --no-local "$SOURCE" "$ROOT/root/glimmox"
}

# in_root COMMAND [VARIABLE=VALUE...]: COMMAND run by bash in the clone inside the root, in a clean
# environment and with no standard input.
in_root() {
    local command=$1
    shift
    chroot "$ROOT" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@" \
        bash -c "cd /root/glimmox && $command" </dev/null
}

# run_ci LOG: .ci/run inside the root, as CI runs it; its status is the run's. On sid, only the
# build and the offscreen tests.
run_ci() {
    if [ "$SUITE" = sid ]; then
        in_root 'tools/dev.sh unit' >"$1" 2>&1
    else
        in_root 'bash .ci/run' CI=true >"$1" 2>&1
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
    session_x 96 openbox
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
