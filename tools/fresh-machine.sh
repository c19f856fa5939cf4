#!/usr/bin/env bash
# A developer's check that the README's test command passes on a machine that has nothing yet:
# builds a pristine Debian 12 root, clones this repository's committed HEAD into it, and runs
# `.ci/run` there as CI does (root, CI=true, no standard input), then says what failed.
#
#   sudo tools/fresh-machine.sh [--keep] [--runs N]
#
# Needs root (mmdebstrap, chroot and bind mounts) and reaches Debian's package mirror; installs
# mmdebstrap if it is missing. Each run gets a new root under /var/tmp, removed afterwards unless
# --keep is given. The whole log of each run is kept beside it, in /var/tmp/glimmox-fresh-N.log.
# Takes about 20 minutes a run on two cores. Not part of CI.
set -euo pipefail

SOURCE=$(cd "$(dirname "$0")/.." && pwd)
SUITE=bookworm
KEEP=0
RUNS=1

while [ $# -gt 0 ]; do
    case $1 in
    --keep) KEEP=1 ;;
    --runs)
        RUNS=$2
        shift
        ;;
    *)
        echo "usage: tools/fresh-machine.sh [--keep] [--runs N]" >&2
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

# Debian 12 as a new machine has it: the release, its updates and its security updates.
MIRRORS=("deb http://deb.debian.org/debian $SUITE main"
    "deb http://deb.debian.org/debian $SUITE-updates main"
    "deb http://deb.debian.org/debian-security $SUITE-security main")

make_root() {
    ROOT=$(mktemp -d /var/tmp/glimmox-fresh.XXXXXX)
    chmod 755 "$ROOT"
    say "a pristine $SUITE root in $ROOT"
    mmdebstrap --variant=important --include=git,ca-certificates "$SUITE" "$ROOT" "${MIRRORS[@]}"
    local mount
    for mount in "${MOUNTS[@]}"; do
        mkdir -p "$ROOT/$mount"
        mount --bind "/$mount" "$ROOT/$mount"
    done
    git clone -q --no-local "$SOURCE" "$ROOT/root/glimmox"
}

# run_ci LOG: .ci/run inside the root, as CI runs it; its status is the run's.
run_ci() {
    local status=0
    chroot "$ROOT" /usr/bin/env -i HOME=/root TERM=dumb CI=true LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        bash -c 'cd /root/glimmox && bash .ci/run' </dev/null >"$1" 2>&1 || status=$?
    return $status
}

# What failed, from a run's log.
summarise() {
    grep -E '^== |tests passed|tests failed|\(Failed\)|\(Timeout\)|\(SEGFAULT\)|^FAIL|Error running|^The following tests' "$1" |
        tail -n 40
}

failed=0
for run in $(seq "$RUNS"); do
    LOG=/var/tmp/glimmox-fresh-$run.log
    make_root
    say "run $run of $RUNS: .ci/run in the root (log: $LOG)"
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
say "$((RUNS - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
