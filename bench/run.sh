#!/usr/bin/env bash
# Builds the benchmarks (Release, in build-bench) and runs them all, then prints each goal beside
# the ratio measured in this run. Both sides of every ratio are measured in the same run.
#   bench/run.sh           measure (a few minutes)
#   bench/run.sh --brief   build and run everything once, briefly, so that nothing rots; for CI.
#                          Its numbers mean nothing, and no ratio fails it.
#   bench/run.sh --release RELEASE...
#                          (root) measure in a pristine root of each Debian release given
#                          (bookworm, trixie, sid), made as tools/fresh-machine.sh makes one, with
#                          the committed HEAD and what `tools/dev.sh bench` installs; one release
#                          after another, each result in build-bench/bench-results-RELEASE; then
#                          one column a release.
# A benchmark that errors or crashes fails the script in either mode. The start-up goals need
# Xvfb, and the Windows build's goals mingw-w64 and Wine; without them those are left out, and
# said so.
set -euo pipefail

cd "$(dirname "$0")/.."
SOURCE=$PWD
BUILD=${GLIMMOX_BENCH_BUILD:-$SOURCE/build-bench}
RESULTS=$BUILD/bench-results
TARGETS=(glimmox reverse_bench keystroke_bench long_paste_bench range_extents_bench bare_window
    first_frame_probe)

usage() {
    echo "usage: bench/run.sh [--brief | --release bookworm|trixie|sid...]" >&2
    exit 2
}

BRIEF=0
RELEASES=()
case "${1:-}" in
--brief) BRIEF=1 ;;
--release)
    shift
    RELEASES=("$@")
    [ ${#RELEASES[@]} -gt 0 ] || usage
    for release in "${RELEASES[@]}"; do
        case $release in bookworm | trixie | sid) ;; *) usage ;; esac
    done
    ;;
"") ;;
*) usage ;;
esac

if [ $BRIEF -eq 1 ]; then
    MICRO_ARGS=(--benchmark_min_time=0.01)
    QT_ARGS=(--benchmark_min_time=0.01)
    LONG_ARGS=(--benchmark_min_time=0.01)
    EXTENTS_ARGS=(--benchmark_min_time=0.01)
    STARTUP_RUNS=1
    RATIO_ROUNDS=1
else
    # Repetitions of the two sides of a ratio take turns, so that both meet the same load.
    MICRO_ARGS=(--benchmark_repetitions=15 --benchmark_enable_random_interleaving=true
        --benchmark_report_aggregates_only=true)
    QT_ARGS=(--benchmark_min_time=1 --benchmark_repetitions=7
        --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true)
    LONG_ARGS=(--benchmark_min_time=2 --benchmark_repetitions=3
        --benchmark_report_aggregates_only=true)
    # The bridge's own way takes seconds a repetition at 8,000 characters.
    EXTENTS_ARGS=(--benchmark_repetitions=3 --benchmark_report_aggregates_only=true)
    STARTUP_RUNS=11
    RATIO_ROUNDS=300
fi

say() { printf '== %s\n' "$*"; }

build() {
    say "build (Release, $BUILD)"
    cmake -S "$SOURCE" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGLIMMOX_TESTS=OFF \
        -DGLIMMOX_BENCHMARKS=ON -DGLIMMOX_WERROR=ON >/dev/null
    cmake --build "$BUILD" -j "$(nproc)" --target "${TARGETS[@]}"
}

# bench NAME ARGUMENT...: runs one benchmark program, its table to the terminal and to a CSV file.
bench() {
    local name=$1
    shift
    say "$name"
    QT_QPA_PLATFORM=offscreen "$BUILD/bench/$name" "$@" \
        --benchmark_out="$RESULTS/$name.csv" --benchmark_out_format=csv
}

startup() {
    if ! command -v Xvfb >/dev/null; then
        say "start-up: left out, Xvfb is not installed"
        return
    fi
    say "start-up, $STARTUP_RUNS starts each"
    bash "$SOURCE/bench/startup.sh" "$BUILD" "$STARTUP_RUNS" | tee "$RESULTS/startup.txt"
}

# ReverseText against a plain copy in the Windows build, cross-built into BUILD/windows.
windows_reverse() {
    local wine
    wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
    if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null || [ ! -x "$wine" ]; then
        say "ReverseText in the Windows build: left out, mingw-w64 or Wine is not installed"
        return
    fi
    say "ReverseText in the Windows build, under Wine"
    cmake -S "$SOURCE" -B "$BUILD/windows" -G Ninja \
        --toolchain "$SOURCE/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DGLIMMOX_TESTS=OFF -DGLIMMOX_BENCHMARKS=ON -DGLIMMOX_WERROR=ON >/dev/null
    cmake --build "$BUILD/windows" -j "$(nproc)" --target reverse_ratio
    env -u DISPLAY "$SOURCE/tools/wine-run" "$BUILD/windows/bench/reverse_ratio.exe" \
        "$RATIO_ROUNDS" | tr -d '\r' | tee "$RESULTS/windows_reverse.txt"
}

# Each release in a root of its own, one after another so that no run loads another; what it
# measured is copied out before its root goes.
in_releases() {
    local folders=() folder
    KEEP=0
    # shellcheck source=SCRIPTDIR/../tools/pristine-root.sh
    source "$SOURCE/tools/pristine-root.sh"
    trap cleanup EXIT
    for SUITE in "${RELEASES[@]}"; do
        pristine_prepare
        make_root
        say "$SUITE: tools/dev.sh bench in the root"
        in_root 'tools/dev.sh bench'
        folder=$BUILD/bench-results-$SUITE
        rm -rf "$folder"
        mkdir -p "$BUILD"
        cp -r "$ROOT/root/glimmox/build-bench/bench-results" "$folder"
        folders+=("$folder")
        cleanup
        ROOT=""
    done
    echo
    bash "$SOURCE/bench/report.sh" "${folders[@]}"
}

if [ ${#RELEASES[@]} -gt 0 ]; then
    in_releases
    exit
fi
build
rm -rf "$RESULTS"
mkdir -p "$RESULTS"
(. /etc/os-release && echo "$VERSION_CODENAME $PRETTY_NAME") >"$RESULTS/release.txt"
bench reverse_bench "${MICRO_ARGS[@]}"
windows_reverse
bench keystroke_bench "${QT_ARGS[@]}"
bench long_paste_bench "${LONG_ARGS[@]}"
bench range_extents_bench "${EXTENTS_ARGS[@]}"
startup
echo
bash "$SOURCE/bench/report.sh" "$RESULTS"
