#!/usr/bin/env bash
# command_line_test.sh PROGRAM VERSION MANUAL: with no display at all, --help and --version answer
# on standard output with status 0, and a command line that is not understood gets one line on
# standard error naming the mistake and pointing at --help, status 2, and no window. The whole
# command line is read before anything is answered: a mistake anywhere in it wins over --help and
# --version, and --help wins over --version. The manual
# page made from --help says the same.
set -euo pipefail
PROGRAM=$1
VERSION=$2
MANUAL=$3

fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }

OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT

# run ARGUMENT...: the program with no display to reach; sets status, out and err.
run() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$PROGRAM" "$@" \
        >"$OUT/out" 2>"$OUT/err" </dev/null || status=$?
    out=$(cat "$OUT/out")
    err=$(cat "$OUT/err")
}

# Answered: name | arguments | the first line expected on standard output.
while IFS='|' read -r name arguments first; do
    read -r -a words <<<"$arguments"
    run "${words[@]}"
    [ "$status" -eq 0 ] || fail "$name: status $status, stderr: $err"
    [ -z "$err" ] || fail "$name: wrote to standard error: $err"
    [ "${out%%$'\n'*}" = "$first" ] || fail "$name: first line '${out%%$'\n'*}', expected '$first'"
    pass "$name answers on standard output with status 0"
done <<TABLE
long help|--help|Usage: glimmox [options]
short help|-h|Usage: glimmox [options]
long version|--version|glimmox $VERSION
short version|-v|glimmox $VERSION
help before version|--help --version|Usage: glimmox [options]
help after version|--version --help|Usage: glimmox [options]
TABLE

# The version line whole, its line end included: $(...) above drops line ends.
for option in --version -v; do
    run "$option"
    printf 'glimmox %s\n' "$VERSION" | cmp -s - "$OUT/out" ||
        fail "$option wrote $(od -An -c "$OUT/out" | tr -s " " | head -c 80), expected 'glimmox $VERSION' and a line end"
done
pass "--version and -v write exactly 'glimmox $VERSION' and a line end"

run --help
for option in --help --version; do
    grep -q -- "$option" <<<"$out" || fail "--help does not list $option"
done
grep -q '^Exit status:' <<<"$out" || fail "--help does not give the exit statuses"
pass "--help lists both options and the exit statuses"

# Not understood: name | arguments | the line expected on standard error.
while IFS='|' read -r name arguments expected; do
    read -r -a words <<<"$arguments"
    run "${words[@]}"
    [ "$status" -eq 2 ] || fail "$name: status $status, expected 2"
    [ -z "$out" ] || fail "$name: wrote to standard output: $out"
    [ "$err" = "$expected" ] || fail "$name: stderr '$err', expected '$expected'"
    pass "$name: one line on standard error, status 2"
done <<TABLE
unknown long option|--bogus|glimmox: unknown option '--bogus'; try 'glimmox --help'
unknown short option|-x|glimmox: unknown option '-x'; try 'glimmox --help'
unknown option with a value|--size=3|glimmox: unknown option '--size'; try 'glimmox --help'
unknown option after a known one|--version --bogus|glimmox: unknown option '--bogus'; try 'glimmox --help'
help before an unknown option|--help --bogus|glimmox: unknown option '--bogus'; try 'glimmox --help'
unknown option before help|--bogus --help|glimmox: unknown option '--bogus'; try 'glimmox --help'
a value where none is taken|--help=yes|glimmox: unexpected value after '--help'; try 'glimmox --help'
a stray argument|notes.txt|glimmox: unexpected argument 'notes.txt'; try 'glimmox --help'
TABLE

# With a display named, a mistake still opens no window: the program ends before it tries.
status=0
env DISPLAY=:glimmox-none "$PROGRAM" --bogus >/dev/null 2>"$OUT/err" || status=$?
[ "$status" -eq 2 ] && grep -q "unknown option '--bogus'" "$OUT/err" ||
    fail "with a display named, --bogus gave status $status: $(cat "$OUT/err")"
pass "with a display named, an unknown option ends the program before any window"

# The manual page: made from --help, so its options and statuses are the program's own.
[ -f "$MANUAL" ] || fail "no manual page at $MANUAL"
page=$(env MANWIDTH=80 man -l "$MANUAL" 2>/dev/null | col -b)
for heading in NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT; do
    grep -qx "$heading" <<<"$page" || fail "the manual page has no $heading section"
done
for text in '--help' '--version' 'Exit status:' 'the command line was not understood' \
    "glimmox $VERSION"; do
    grep -qF -- "$text" <<<"$page" || fail "the manual page does not say '$text'"
done
pass "the manual page has its sections, both options, the exit statuses and version $VERSION"
