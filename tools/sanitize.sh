#!/usr/bin/env bash
# Builds everything with the address and undefined-behaviour sanitizers into build-asan and runs
# the whole test suite there; any finding fails the run.
#   tools/sanitize.sh            configure, build, run every test
#   tools/sanitize.sh -R REGEX   the same, passing further arguments to ctest
set -euo pipefail

cd "$(dirname "$0")/.."
SOURCE=$PWD
BUILD=${GLIMMOX_ASAN_BUILD:-$SOURCE/build-asan}
JOBS=$(nproc)

say() { printf '== %s\n' "$*"; }

say "sanitizer build in $BUILD"
cmake -S "$SOURCE" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DGLIMMOX_SANITIZE=ON -DGLIMMOX_TESTS=ON >/dev/null
cmake --build "$BUILD" -j "$JOBS"

# The first finding ends the process with a report and a failing status. Leaks are looked for in
# every test program and at each clean exit of glimmox (the window tests that close it with its
# close button); tools/lsan.supp names the one library, libdbus under Qt, whose memory is let go
# only by the exit itself.
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1:detect_odr_violation=2
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:report_error_type=1
export LSAN_OPTIONS=suppressions=$SOURCE/tools/lsan.supp:print_suppressions=0

say "tests under the sanitizers"
ctest --test-dir "$BUILD" --output-on-failure -j "$JOBS" "$@"
