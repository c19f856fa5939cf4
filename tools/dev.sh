#!/usr/bin/env bash
# Set-up, build, run and test in one place, for a developer's machine and for CI alike.
#   tools/dev.sh run     install what is missing, build Release, open the window
#   tools/dev.sh test    install what is missing, build, run every test
#   tools/dev.sh unit    install what building needs, build with warnings as errors, run the tests
#                        that need no display (a quick check, and the one for Debian unstable)
#   tools/dev.sh win     install what is missing, cross-build build-win/glimmox.exe
#   tools/dev.sh bench   install what the benchmarks need, run them (bench/run.sh)
# The test command also makes a release into dist/ with tools/release.sh and checks it.
set -euo pipefail

cd "$(dirname "$0")/.."
SOURCE=$PWD
BUILD=$SOURCE/build
BUILD_WIN=$SOURCE/build-win
JOBS=$(nproc)

BUILD_PACKAGES=(build-essential cmake ninja-build pkg-config qt6-base-dev libgl-dev libxcb1-dev
    libgtest-dev googletest help2man gettext po4a appstream qt6-l10n-tools qt6-tools-dev python3)
# Not needed to build: the toolkit's Wayland plugin, so a Wayland session runs the window natively,
# and the toolkit's own translations, for the words it says itself (the command line's usage).
RUN_PACKAGES=(qt6-wayland qt6-translations-l10n)
# The tests that need no display still draw text: Japanese, with a font that has its letters, and
# the two fonts the character box tests pin. The touch cancel's test reaches Qt's window-system
# interface through its private headers.
UNIT_PACKAGES=(fonts-wqy-microhei fonts-dejavu-core qt6-base-private-dev)
TEST_PACKAGES=(xvfb openbox xdotool xclip imagemagick x11-utils x11-xserver-utils
    desktop-file-utils appstream dpkg-dev file libbenchmark-dev libx11-dev clang libclang-rt-dev
    python3 xauth sway wayvnc wtype wl-clipboard grim xwayland
    xserver-xorg-core xserver-xorg-video-dummy
    dbus dbus-x11 at-spi2-core python3-pyatspi orca speech-dispatcher ibus ibus-anthy
    devscripts lintian man-db bsdextrautils zip unzip
    kwin-wayland kwin-style-breeze swaybg python3-dbus python3-gi gnome-shell pipewire-bin
    adwaita-icon-theme)
# python3 turns the catalogues into the Windows build's message table.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64 wine wine64 python3)
# Start-up is measured under Xvfb; the text is drawn in the font the tests draw in.
BENCH_PACKAGES=(libbenchmark-dev libx11-dev xvfb x11-xserver-utils fonts-dejavu-core)

say() { printf '== %s\n' "$*"; }

die() {
    echo "glimmox: $*" >&2
    exit 1
}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installing needs root: as root, or through sudo where this user may use it.
can_install() {
    [ "$(id -u)" -eq 0 ] || { command -v sudo >/dev/null && sudo -v 2>/dev/null; }
}

# install PACKAGE...: installs those not yet installed, after refreshing the package lists.
install() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    can_install || die "Debian packages are missing, and installing them needs root or sudo:" \
        "as root, run apt-get install ${missing[*]}; then run this again"
    say "installing ${missing[*]}"
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "${missing[@]}"
}

configure_and_build() {
    local dir=$1
    shift
    cmake -S "$SOURCE" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
    cmake --build "$dir" -j "$JOBS"
}

# The Wine prefixes, before any test needs one: the headless one, and those of the tests on a
# display (Xvfb's, and the monitor test's own under Xorg), each made on a screen of the size those
# tests use. The display is a test session's, whose server picks a free number itself, so that
# another test run on the machine (a release's root beside it) cannot take the same one.
prepare_wine() {
    env -u DISPLAY tools/wine-run --prepare
    local prefix
    for prefix in wine-xvfb wine-xorg; do
        (
            # shellcheck source=SCRIPTDIR/../tests/session.sh
            source tests/session.sh
            session_start x11 --wm none
            GLIMMOX_WINE_PREFIX=$prefix tools/wine-run --prepare
        )
    done
}

build_windows() {
    configure_and_build "$BUILD_WIN" --toolchain "$SOURCE/cmake/mingw-w64-x86_64.cmake" "$@"
}

windows() {
    install "${BUILD_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
    build_windows -DGLIMMOX_TESTS=OFF
    say "built $BUILD_WIN/glimmox.exe"
}

run() {
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        die "no display to open the window on (is DISPLAY set?)"
    fi
    install "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}"
    configure_and_build "$BUILD" -DGLIMMOX_TESTS=OFF
    exec "$BUILD/glimmox"
}

unit() {
    install "${BUILD_PACKAGES[@]}" "${UNIT_PACKAGES[@]}"
    say "build (warnings are errors)"
    configure_and_build "$BUILD" -DGLIMMOX_TESTS=ON -DGLIMMOX_WERROR=ON
    say "tests that need no display"
    ctest --test-dir "$BUILD" --output-on-failure -j "$JOBS" -L offscreen
}

test_all() {
    install "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}" "${UNIT_PACKAGES[@]}" "${TEST_PACKAGES[@]}" \
        "${WINDOWS_PACKAGES[@]}"
    say "build (warnings are errors)"
    configure_and_build "$BUILD" -DGLIMMOX_TESTS=ON -DGLIMMOX_WERROR=ON
    say "tests"
    # On a CI machine the package is also installed system-wide, started, and removed again.
    [ "${CI:-}" = true ] && export GLIMMOX_SYSTEM_TESTS=1
    ctest --test-dir "$BUILD" --output-on-failure -j "$JOBS"
    say "sanitizers (address and undefined behaviour): every test again"
    bash tools/sanitize.sh
    say "fuzzing ReverseText"
    bash tools/fuzz.sh
    say "Windows build, its tests under Wine"
    prepare_wine
    build_windows -DGLIMMOX_TESTS=ON -DGLIMMOX_WERROR=ON
    ctest --test-dir "$BUILD_WIN" --output-on-failure -j "$JOBS"
    say "release: dist/ made from both builds, then checked"
    bash tools/release.sh --check
    say "benchmarks, briefly (built and run once; no ratio is judged)"
    bench/run.sh --brief
}

bench() {
    install "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
    exec bench/run.sh
}

case "${1:-}" in
run) run ;;
test) test_all ;;
unit) unit ;;
win) windows ;;
bench) bench ;;
*)
    echo "usage: tools/dev.sh run|test|unit|win|bench" >&2
    exit 2
    ;;
esac
