#!/usr/bin/env bash
# Builds the benchmarks (Release, in build-bench) and runs them all, then prints each goal beside
# the ratio measured in this run. Both sides of every ratio are measured in the same run.
#   bench/run.sh           measure (a few minutes)
#   bench/run.sh --brief   build and run everything once, briefly, so that nothing rots; for CI.
#                          Its numbers mean nothing, and no ratio fails it.
# A benchmark that errors or crashes fails the script in either mode. The start-up goals need
# Xvfb; without it they are left out, and said so.
set -euo pipefail

cd "$(dirname "$0")/.."
SOURCE=$PWD
BUILD=${GLIMMOX_BENCH_BUILD:-$SOURCE/build-bench}
RESULTS=$BUILD/bench-results
TARGETS=(glimmox reverse_bench keystroke_bench long_paste_bench bare_window first_frame_probe)

BRIEF=0
case "${1:-}" in
--brief) BRIEF=1 ;;
"") ;;
*)
    echo "usage: bench/run.sh [--brief]" >&2
    exit 2
    ;;
esac

if [ $BRIEF -eq 1 ]; then
    MICRO_ARGS=(--benchmark_min_time=0.01)
    QT_ARGS=(--benchmark_min_time=0.01)
    LONG_ARGS=(--benchmark_min_time=0.01)
    STARTUP_RUNS=1
else
    MICRO_ARGS=(--benchmark_repetitions=7 --benchmark_report_aggregates_only=true)
    QT_ARGS=(--benchmark_min_time=1 --benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
    LONG_ARGS=(--benchmark_min_time=2 --benchmark_repetitions=3 --benchmark_report_aggregates_only=true)
    STARTUP_RUNS=11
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

build
rm -rf "$RESULTS"
mkdir -p "$RESULTS"
bench reverse_bench "${MICRO_ARGS[@]}"
bench keystroke_bench "${QT_ARGS[@]}"
bench long_paste_bench "${LONG_ARGS[@]}"
startup
echo
bash "$SOURCE/bench/report.sh" "$RESULTS"
