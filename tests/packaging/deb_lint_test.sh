#!/usr/bin/env bash
# deb_lint_test.sh BUILD_DIR [DEB]: the Debian package passes lintian --pedantic with nothing to
# report, not even an info line, and its program, like the one in the build tree, is hardened as
# Debian hardens its own (tests/packaging/hardening.sh). Without DEB, cpack makes the package from
# BUILD_DIR first.
set -euo pipefail
BUILD=$1
DEB=${2:-}

fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }
# shellcheck source=hardening.sh
source "$(dirname "$0")/hardening.sh"
# shellcheck source=appstream.sh
source "$(dirname "$0")/appstream.sh"

OUT=$(mktemp -d)
chmod 755 "$OUT" # lintian reads it as an unprivileged user when run as root
trap 'rm -rf "$OUT"' EXIT
if [ -z "$DEB" ]; then
    unset DESTDIR
    cpack --config "$BUILD/CPackConfig.cmake" -G DEB -B "$OUT" >"$OUT/cpack.log" 2>&1 ||
        fail "cpack failed: $(cat "$OUT/cpack.log")"
    DEB=$(echo "$OUT"/glimmox_*.deb)
fi
[ -f "$DEB" ] || fail "no package at $DEB"

# lintian warns on standard error that it runs as root; only its tags count.
report=$(lintian --pedantic --display-info --display-experimental "$DEB" 2>"$OUT/lintian.err") ||
    fail "lintian failed: $report $(cat "$OUT/lintian.err")"
[ -z "$report" ] || fail "lintian --pedantic on $(basename "$DEB"):
$report"
pass "lintian --pedantic has nothing to say about $(basename "$DEB")"

dpkg-deb -x "$DEB" "$OUT/root"
# Where the package overrides lintian's AppStream check for the missing homepage, the check is made
# here with that one warning lowered, so that the override hides nothing else.
if appstream_checks_homepage; then
    mapfile -t overrides < <(appstream_homepage_overrides)
    report=$(appstreamcli validate-tree --no-net "${overrides[@]}" "$OUT/root" 2>&1) ||
        fail "appstreamcli validate-tree ${overrides[*]} on the package: $report"
    pass "appstreamcli validate-tree finds nothing in the package but the homepage it has not"
fi
for program in "$BUILD/glimmox" "$OUT/root/usr/bin/glimmox"; do
    lacking=$(hardening_verdict "$program")
    [ -z "$lacking" ] || fail "hardening-check on $program:
$lacking"
done
pass "hardening-check finds both the built and the packaged program hardened"
unmarked=$(hardening_cf_unmarked "$BUILD" "$BUILD/glimmox" "$OUT/root/usr/bin/glimmox")
[ -z "$unmarked" ] || fail "control-flow protection is not compiled in:
$unmarked"
pass "every object of the program is marked for control-flow protection, and its main begins with a landing pad"
if ! hardening_start_files_marked; then
    echo "note: control-flow protection is compiled in, but this C library's start files are not" \
        "marked for it, so no program linked here can be"
fi

# Stripped, as Debian ships programs: no symbol table and no compiler notes.
sections=$(readelf -S "$OUT/root/usr/bin/glimmox")
for section in .symtab .comment; do
    ! grep -qF " $section " <<<"$sections" || fail "the packaged program keeps its $section section"
done
pass "the packaged program is stripped of its symbols and the compiler's notes"
