# shellcheck shell=bash
# A pristine root of a Debian release, made from this machine's own package sources, with a clone
# of this repository's committed HEAD in /root/glimmox: what tools/fresh-machine.sh checks the test
# command in, and bench/run.sh --release measures in. Source it with SOURCE (the repository), SUITE
# (bookworm, trixie or sid) and KEEP (1 keeps the root) set and a say function; then:
#   pristine_prepare             checks for root, installs mmdebstrap if missing, reads the sources
#   make_root                    a new root in $ROOT, under /var/tmp, its clone made
#   in_root COMMAND [VAR=VALUE...]
#                                COMMAND run by bash in the clone, clean environment, no stdin
#   cleanup                      unmounts, and removes the root unless KEEP=1; the caller traps it
# Needs root (mmdebstrap, chroot and bind mounts) and reaches the package mirror apt uses here
# (through apt's proxy, if it has one).

HOST_SUITE=$(. /etc/os-release && echo "$VERSION_CODENAME")
ROOT=""
MOUNTS=(proc sys dev dev/pts dev/shm)
SOURCES=()
APT_OPTIONS=()

pristine_prepare() {
    SOURCES=()
    APT_OPTIONS=()
    [ "$(id -u)" -eq 0 ] || { echo "$0: run this as root (sudo)" >&2; exit 1; }
    if ! command -v mmdebstrap >/dev/null; then
        apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q mmdebstrap
    fi
    [ -z "$(git -C "$SOURCE" status --porcelain --untracked-files=no)" ] ||
        say "note: uncommitted changes are not part of the root; it has the committed HEAD"
    # The root is made from this machine's own package sources, the files apt reads, so that it
    # works behind the same mirror or proxy as this machine does. Only Debian's own entries are
    # taken (those whose suite is this machine's release or one of its -updates, -security...),
    # renamed for SUITE.
    local uri suite components proxy scheme
    local keyring='[signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]'
    while read -r uri suite components; do
        case $suite in
        "$HOST_SUITE") SOURCES+=("deb $keyring $uri $SUITE $components") ;;
        "$HOST_SUITE"-*) [ "$SUITE" = sid ] || SOURCES+=("deb $keyring $uri $SUITE-${suite#"$HOST_SUITE"-} $components") ;;
        esac
    done < <(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' 2>/dev/null |
        sed 's|/ | |' | sort -u | awk '{ c[$1" "$2] = c[$1" "$2] " " $3 } END { for (k in c) print k c[k] }')
    [ ${#SOURCES[@]} -gt 0 ] || { echo "$0: apt has no Debian package sources here" >&2; exit 1; }
    # sid's Release file may have outlived its Valid-Until on a mirror that is a snapshot.
    [ "$SUITE" = sid ] && APT_OPTIONS+=('--aptopt=Acquire::Check-Valid-Until "false"')
    # apt's proxy, if this machine's apt has one, for the root's apt too.
    for scheme in http https; do
        proxy=$(apt-config dump --format '%v' "Acquire::$scheme::Proxy" 2>/dev/null || true)
        [ -n "$proxy" ] && APT_OPTIONS+=("--aptopt=Acquire::$scheme::Proxy \"$proxy\"")
    done
    return 0
}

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

in_root() {
    local command=$1
    shift
    chroot "$ROOT" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@" \
        bash -c "cd /root/glimmox && $command" </dev/null
}
