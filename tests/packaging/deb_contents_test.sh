#!/usr/bin/env bash
# deb_contents_test.sh BUILD_DIR VERSION LINGUAS: `cpack -G DEB` makes glimmox_<version>_<arch>.deb
# with the installed files owned by root (a manual page for each language LINGUAS names), its fields filled in and the Qt libraries among its
# dependencies, which are what dpkg-shlibdeps gives on this release.
set -euo pipefail
BUILD=$1
VERSION=$2
mapfile -t LANGUAGES < <(grep -v '^#' "$3" | tr -s ' \t' '\n' | sed '/^$/d')
APP_ID=io.github.glimmox.Glimmox

fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }
# shellcheck source=appstream.sh
source "$(dirname "$0")/appstream.sh"

OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
unset DESTDIR
cpack --config "$BUILD/CPackConfig.cmake" -G DEB -B "$OUT" >"$OUT/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$OUT/cpack.log")"

ARCH=$(dpkg --print-architecture)
DEB=$OUT/glimmox_${VERSION}_$ARCH.deb
[ -f "$DEB" ] || fail "no $(basename "$DEB"): $(ls "$OUT")"
pass "cpack made $(basename "$DEB")"

field() { dpkg-deb -f "$DEB" "$1"; }
expect_field() {
    [ "$(field "$1")" = "$2" ] || fail "$1 is '$(field "$1")', expected '$2'"
}
expect_field Package glimmox
expect_field Version "$VERSION"
expect_field Architecture "$ARCH"
expect_field Section utils
expect_field Maintainer 'The Glimmox developers <glimmox@users.noreply.github.com>'
# The project has no web site, so the package names none.
expect_field Homepage ''
description=$(field Description)
[ "${description%%$'\n'*}" = 'shows what you type with its characters in reverse order' ] ||
    fail "the Description's summary line is '${description%%$'\n'*}'"
[ "$(wc -l <<<"$description")" -gt 1 ] || fail "the Description has no long description"
pass "the control fields name, version, section and maintainer, no homepage, and describe it"

# Depends is what dpkg-shlibdeps makes of the packaged program on this release (whose package
# names, versions and private Qt interface vary with it), and names the package of each library
# the program is linked with.
depends=$(field Depends)
dpkg-deb -x "$DEB" "$OUT/root"
mkdir "$OUT/root/debian"
touch "$OUT/root/debian/control"
shlibdeps=$(cd "$OUT/root" && dpkg-shlibdeps -O usr/bin/glimmox 2>"$OUT/shlibdeps.err") ||
    fail "dpkg-shlibdeps failed: $(cat "$OUT/shlibdeps.err")"
shlibdeps=${shlibdeps#shlibs:Depends=}
[ "$depends" = "$shlibdeps" ] || fail "Depends is '$depends', dpkg-shlibdeps gives '$shlibdeps'"
names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
linked=$(readelf -d "$OUT/root/usr/bin/glimmox" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
grep -qx 'libQt6Widgets\.so\.6' <<<"$linked" || fail "the program is not linked with Qt Widgets: $linked"
for library in $linked; do
    # "libfoo1:amd64, libfoo1:i386: /usr/lib/…/libfoo.so.1": the packages, without architecture.
    owners=$(dpkg-query -S "*/$library" 2>/dev/null | sed 's|: /.*||' | tr ',' '\n' |
        sed 's/^ *//; s/:.*//' | sort -u)
    [ -n "$owners" ] || fail "no package holds $library, which the program is linked with"
    grep -qxFf <(echo "$owners") <<<"$names" ||
        fail "Depends names no package of $library ($(echo $owners)): $depends"
done
pass "Depends is what dpkg-shlibdeps gives, with the package of each linked library: $depends"
expect_field Recommends 'qt6-wayland, qt6-translations-l10n'
pass "Recommends the toolkit's Wayland plugin and its translations"

# Regular files as "mode owner path", e.g. "-rwxr-xr-x root/root ./usr/bin/glimmox".
actual=$(dpkg-deb -c "$DEB" | awk '$1 !~ /^d/ {print $1, $2, $6}' | sort -k3)
expected=$(grep -v "^$" <<LIST | sort -k3
-rwxr-xr-x root/root ./usr/bin/glimmox
-rw-r--r-- root/root ./usr/share/applications/$APP_ID.desktop
-rw-r--r-- root/root ./usr/share/metainfo/$APP_ID.metainfo.xml
-rw-r--r-- root/root ./usr/share/icons/hicolor/16x16/apps/$APP_ID.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/32x32/apps/$APP_ID.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/48x48/apps/$APP_ID.png
-rw-r--r-- root/root ./usr/share/doc/glimmox/copyright
-rw-r--r-- root/root ./usr/share/doc/glimmox/changelog.gz
-rw-r--r-- root/root ./usr/share/man/man1/glimmox.1.gz
$(printf -- '-rw-r--r-- root/root ./usr/share/man/%s/man1/glimmox.1.gz\n' "${LANGUAGES[@]}")
$(if appstream_checks_homepage; then echo '-rw-r--r-- root/root ./usr/share/lintian/overrides/glimmox'; fi)
LIST
)
[ "$actual" = "$expected" ] ||
    fail "the package's files differ from the expected ones:
$(diff <(echo "$expected") <(echo "$actual") || true)"
pass "the package holds exactly the expected files under /usr, owned by root"

dpkg-deb -c "$DEB" | awk '$1 ~ /^d/ && $2 != "root/root" {bad = 1} END {exit bad}' ||
    fail "some folders in the package are not owned by root"
pass "its folders are owned by root"
