#!/usr/bin/env bash
# deb_contents_test.sh BUILD_DIR VERSION LINGUAS: `cpack -G DEB` makes glimmox_<version>_<arch>.deb
# with the installed files owned by root (a manual page for each language LINGUAS names), its fields filled in and the Qt libraries among its
# dependencies.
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

depends=$(field Depends)
names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
for library in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
    grep -qxF "$library" <<<"$names" || fail "Depends lacks $library: $depends"
done
pass "Depends, from dpkg-shlibdeps, names the Qt, C and C++ libraries: $depends"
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
