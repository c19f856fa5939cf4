#!/usr/bin/env bash
# install_test.sh BUILD_DIR VERSION: `cmake --install` into an empty prefix lays out the program,
# its desktop entry, its icons and its AppStream metadata, each pointing at the others, and both
# data files pass their validators.
set -euo pipefail
BUILD=$1
VERSION=$2
APP_ID=io.github.glimmox.Glimmox

fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }

PREFIX=$(mktemp -d)
trap 'rm -rf "$PREFIX"' EXIT
unset DESTDIR
cmake --install "$BUILD" --prefix "$PREFIX" >"$PREFIX.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$PREFIX.log")"
rm -f "$PREFIX.log"

DESKTOP=share/applications/$APP_ID.desktop
METAINFO=share/metainfo/$APP_ID.metainfo.xml
expected=$(sort <<LIST
bin/glimmox
$DESKTOP
$METAINFO
share/icons/hicolor/16x16/apps/$APP_ID.png
share/icons/hicolor/32x32/apps/$APP_ID.png
share/icons/hicolor/48x48/apps/$APP_ID.png
share/doc/glimmox/copyright
share/doc/glimmox/changelog.gz
share/man/man1/glimmox.1.gz
LIST
)
actual=$(cd "$PREFIX" && find . ! -type d | sed 's|^\./||' | sort)
[ "$actual" = "$expected" ] ||
    fail "installed files differ from the expected ones:
$(diff <(echo "$expected") <(echo "$actual") || true)"
pass "the install holds exactly the program, desktop entry, three icons, metainfo, licence, changelog and manual page"

[ -x "$PREFIX/bin/glimmox" ] || fail "bin/glimmox is not executable"
file -b "$PREFIX/bin/glimmox" | grep -q '^ELF' || fail "bin/glimmox is not a program"
for size in 16 32 48; do
    icon=$PREFIX/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png
    file -b "$icon" | grep -q "^PNG image data, $size x $size," ||
        fail "the ${size}x${size} icon is $(file -b "$icon")"
done
pass "each icon is a PNG of its folder's size"

report=$(desktop-file-validate "$PREFIX/$DESKTOP" 2>&1) && [ -z "$report" ] ||
    fail "desktop-file-validate: $report"
pass "desktop-file-validate finds nothing to say"
report=$(appstreamcli validate --no-net --strict "$PREFIX/$METAINFO" 2>&1) ||
    fail "appstreamcli validate: $report"
pass "appstreamcli validate --strict accepts the metainfo"
report=$(appstreamcli validate-tree --no-net "$PREFIX" 2>&1) ||
    fail "appstreamcli validate-tree: $report"
pass "appstreamcli validate-tree accepts the installed tree"

entry() { sed -n "s/^$1=//p" "$PREFIX/$DESKTOP"; }
[ "$(entry Exec)" = glimmox ] || fail "Exec is '$(entry Exec)', not the installed program"
[ "$(entry Icon)" = "$APP_ID" ] || fail "Icon is '$(entry Icon)', not the installed icon's name"
# Qt names the X11 window class after the program file.
[ "$(entry StartupWMClass)" = glimmox ] || fail "StartupWMClass is '$(entry StartupWMClass)'"
pass "the desktop entry names the installed program, icon and window class"

tag() { sed -n "s|.*<$1[^>]*>\([^<]*\)</$1>.*|\1|p" "$PREFIX/$METAINFO" | head -n 1; }
[ "$(tag id)" = "$APP_ID" ] || fail "the metainfo's id is '$(tag id)'"
[ "$(tag launchable)" = "$APP_ID.desktop" ] || fail "the metainfo launches '$(tag launchable)'"
release=$(sed -n 's|.*<release version="\([^"]*\)".*|\1|p' "$PREFIX/$METAINFO" | head -n 1)
[ "$release" = "$VERSION" ] || fail "the newest release in the metainfo is $release, the project is $VERSION"
pass "the metainfo names the app id, its desktop entry and the project's version"

# Nothing shipped points at a web address: the project has none. The copyright file's Format line
# names the address of Debian's format, as that format requires.
addresses=$(grep -rIno 'https\?://[^"<[:space:]]*' "$PREFIX/share" |
    grep -vxF "$PREFIX/share/doc/glimmox/copyright:1:https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" || true)
[ -z "$addresses" ] || fail "the installed files name web addresses: $addresses"
pass "no installed file names a web address"
