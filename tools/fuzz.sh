#!/usr/bin/env bash
# Builds the libFuzzer target for ReverseText with clang into build-fuzz and runs it for a bounded
# number of runs, starting from the seeds in tests/fuzz/corpus. A broken property or a sanitizer
# finding stops it with the input kept in build-fuzz/crashes/.
#   tools/fuzz.sh                   200,000 runs from seed 1
#   FUZZ_RUNS=N FUZZ_SEED=N tools/fuzz.sh
set -euo pipefail

cd "$(dirname "$0")/.."
SOURCE=$PWD
BUILD=${GLIMMOX_FUZZ_BUILD:-$SOURCE/build-fuzz}
RUNS=${FUZZ_RUNS:-200000}
SEED=${FUZZ_SEED:-1}

say() { printf '== %s\n' "$*"; }

say "fuzz build in $BUILD"
CC=clang CXX=clang++ cmake -S "$SOURCE/tests/fuzz" -B "$BUILD" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLIMMOX_FUZZ=ON >/dev/null
cmake --build "$BUILD"

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

say "every seed once"
ctest --test-dir "$BUILD" --output-on-failure

# New inputs go to a corpus of the run's own, begun afresh so that a seed gives the same run; the
# committed seeds are only read. Lengths may run up to 65,536 units, twice the mirror's limit: the
# seeds at and just over the limit are mutated at their own length from the start, while short
# inputs grow as they find something new, which finds more in them than starting them all long.
say "$RUNS runs from seed $SEED"
rm -rf "$BUILD/corpus"
mkdir -p "$BUILD/corpus" "$BUILD/crashes"
"$BUILD/reverse_text_fuzz" -seed="$SEED" -runs="$RUNS" -max_len=131072 \
    -artifact_prefix="$BUILD/crashes/" -print_final_stats=1 \
    "$BUILD/corpus" "$SOURCE/tests/fuzz/corpus"
