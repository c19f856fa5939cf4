#!/usr/bin/env bash
# deb_install_test.sh [--ctest] [BUILD_DIR]: builds the Debian package, installs it on this machine
# with apt-get, starts the installed program from its desktop entry under a private X server with
# openbox, waits for its window, closes it as a user does, and removes the package again.
#
# It changes the system, so it needs root or passwordless sudo and skips without either. Without
# BUILD_DIR it builds the program in a temporary folder first. With --ctest (as CTest runs it) it
# runs only when GLIMMOX_SYSTEM_TESTS=1, and a skip exits 77 rather than 0.
set -euo pipefail
SOURCE=$(cd "$(dirname "$0")/../.." && pwd)
APP_ID=io.github.glimmox.Glimmox
TIMEOUT_STEPS=100 # tenths of a second

SKIP_CODE=0
if [ "${1:-}" = --ctest ]; then
    SKIP_CODE=77
    shift
fi
BUILD=${1:-}

skip() { echo "skipped: $*"; exit "$SKIP_CODE"; }
fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }

if [ "$SKIP_CODE" = 77 ] && [ "${GLIMMOX_SYSTEM_TESTS:-}" != 1 ]; then
    skip "installs system-wide; set GLIMMOX_SYSTEM_TESTS=1 to run it"
fi
if [ "$(id -u)" -eq 0 ]; then
    AS_ROOT=()
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    AS_ROOT=(sudo -n)
else
    skip "needs root or passwordless sudo to install the package"
fi
for tool in cpack apt-get dpkg-deb Xvfb openbox xdotool xprop xrdb; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
if dpkg-query -W -f='${Status}' glimmox 2>/dev/null | grep -q 'ok installed'; then
    fail "glimmox is already installed on this machine; remove it (apt-get remove glimmox) first"
fi

source "$SOURCE/tests/session.sh"
WORK=$(mktemp -d)
chmod 755 "$WORK" # apt reads the package as its unprivileged user where it can
PIDS=()
INSTALLED=0
cleanup() {
    local pid
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    session_stop
    wait 2>/dev/null || true
    if [ "$INSTALLED" = 1 ]; then
        "${AS_ROOT[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q glimmox >/dev/null 2>&1 || true
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT

# The package.
unset DESTDIR
if [ -z "$BUILD" ]; then
    BUILD=$WORK/build
    cmake -S "$SOURCE" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGLIMMOX_TESTS=OFF \
        >"$WORK/build.log" 2>&1 && cmake --build "$BUILD" >>"$WORK/build.log" 2>&1 ||
        fail "the build failed: $(tail -n 30 "$WORK/build.log")"
fi
cpack --config "$BUILD/CPackConfig.cmake" -G DEB -B "$WORK/deb" >"$WORK/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$WORK/cpack.log")"
DEBS=("$WORK"/deb/glimmox_*.deb)
[ ${#DEBS[@]} -eq 1 ] && [ -f "${DEBS[0]}" ] || fail "cpack made no single glimmox_*.deb"
DEB=${DEBS[0]}
pass "built $(basename "$DEB")"

# Installed.
INSTALLED=1
"${AS_ROOT[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "$DEB" >"$WORK/apt.log" 2>&1 || fail "apt-get install failed: $(cat "$WORK/apt.log")"
dpkg-query -W -f='${Status} ${Version}' glimmox | grep -q "ok installed $(dpkg-deb -f "$DEB" Version)" ||
    fail "dpkg does not list glimmox as installed after apt-get install"
PROGRAM=$(dpkg -L glimmox | grep '/bin/glimmox$')
DESKTOP=$(dpkg -L glimmox | grep "/applications/$APP_ID.desktop\$")
[ -x "$PROGRAM" ] && [ -f "$DESKTOP" ] || fail "the package installed no program or no desktop entry"
pass "apt-get installed $PROGRAM and $DESKTOP"

# A private X server with openbox.
session_start x11

# Started as a launcher does: the desktop entry's Exec line, found on the system's own PATH.
read -r -a COMMAND <<<"$(sed -n 's/^Exec=//p' "$DESKTOP")"
# shellcheck disable=SC2016 # $1 is for the inner shell
[ "$(env PATH=/usr/sbin:/usr/bin:/sbin:/bin sh -c 'command -v "$1"' sh "${COMMAND[0]}")" = "$PROGRAM" ] ||
    fail "the desktop entry's Exec=${COMMAND[*]} does not find $PROGRAM on the system's PATH"
env PATH=/usr/sbin:/usr/bin:/sbin:/bin "${COMMAND[@]}" >"$WORK/app.log" 2>&1 &
APP_PID=$!
PIDS+=("$APP_PID")
WIN=""
for _ in $(seq $TIMEOUT_STEPS); do
    WIN=$(xdotool search --onlyvisible --name '^Glimmox$' 2>/dev/null | head -n 1 || true)
    [ -n "$WIN" ] && break
    sleep 0.1
done
[ -n "$WIN" ] || fail "no window named Glimmox appeared: $(cat "$WORK/app.log")"
[ "$(xdotool getwindowpid "$WIN")" = "$APP_PID" ] || fail "the Glimmox window is not the started program's"
pass "the installed program shows its window named Glimmox"

# WM_CLASS(STRING) = "instance", "class": launchers match the class against StartupWMClass.
class=$(xprop -id "$WIN" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
expected_class=$(sed -n 's/^StartupWMClass=//p' "$DESKTOP")
[ "$class" = "$expected_class" ] ||
    fail "the window's class is '$class', the desktop entry's StartupWMClass '$expected_class'"
pass "the window's class matches the desktop entry's StartupWMClass ($class)"

# Closed as a user does, through the window manager (openbox closes on Alt+F4).
xdotool windowactivate --sync "$WIN"
xdotool key alt+F4
for _ in $(seq $TIMEOUT_STEPS); do
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$APP_PID" 2>/dev/null && fail "the program is still running after Alt+F4"
status=0
wait "$APP_PID" || status=$?
[ "$status" -eq 0 ] || fail "the program exited with status $status: $(cat "$WORK/app.log")"
pass "Alt+F4 closes the window and the program ends with status 0"

# Removed.
"${AS_ROOT[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q glimmox \
    >"$WORK/apt.log" 2>&1 || fail "apt-get remove failed: $(cat "$WORK/apt.log")"
INSTALLED=0
! dpkg-query -W -f='${Status}' glimmox 2>/dev/null | grep -q 'ok installed' ||
    fail "dpkg still lists glimmox as installed after apt-get remove"
[ ! -e "$PROGRAM" ] && [ ! -e "$DESKTOP" ] || fail "apt-get remove left $PROGRAM or $DESKTOP behind"
pass "apt-get remove takes the program and its desktop entry away"
