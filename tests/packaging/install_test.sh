#!/usr/bin/env bash
# install_test.sh BUILD_DIR VERSION LINGUAS: `cmake --install` into an empty prefix lays out the
# program, its desktop entry, its icons, its AppStream metadata and its manual page, each pointing
# at the others, both data files pass their validators, and the entry, the metadata and the manual
# page are there in each language LINGUAS (po/LINGUAS) names.
set -euo pipefail
BUILD=$1
VERSION=$2
mapfile -t LANGUAGES < <(grep -v '^#' "$3" | tr -s ' \t' '\n' | sed '/^$/d')
APP_ID=io.github.glimmox.Glimmox

fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }
# shellcheck source=appstream.sh
source "$(dirname "$0")/appstream.sh"
mapfile -t HOMEPAGE_OVERRIDES < <(appstream_homepage_overrides)

PREFIX=$(mktemp -d)
trap 'rm -rf "$PREFIX"' EXIT
unset DESTDIR
cmake --install "$BUILD" --prefix "$PREFIX" >"$PREFIX.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$PREFIX.log")"
rm -f "$PREFIX.log"

DESKTOP=share/applications/$APP_ID.desktop
METAINFO=share/metainfo/$APP_ID.metainfo.xml
expected=$(grep -v "^$" <<LIST | sort
bin/glimmox
$DESKTOP
$METAINFO
share/icons/hicolor/16x16/apps/$APP_ID.png
share/icons/hicolor/32x32/apps/$APP_ID.png
share/icons/hicolor/48x48/apps/$APP_ID.png
share/doc/glimmox/copyright
share/doc/glimmox/changelog.gz
share/man/man1/glimmox.1.gz
$(printf 'share/man/%s/man1/glimmox.1.gz\n' "${LANGUAGES[@]}")
$(if appstream_checks_homepage; then echo share/lintian/overrides/glimmox; fi)
LIST
)
actual=$(cd "$PREFIX" && find . ! -type d | sed 's|^\./||' | sort)
[ "$actual" = "$expected" ] ||
    fail "installed files differ from the expected ones:
$(diff <(echo "$expected") <(echo "$actual") || true)"
pass "the install holds exactly the program, desktop entry, three icons, metainfo, licence, changelog and manual pages${HOMEPAGE_OVERRIDES:+, and the lintian override for the missing homepage}"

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
report=$(appstreamcli validate --no-net --strict "${HOMEPAGE_OVERRIDES[@]}" "$PREFIX/$METAINFO" 2>&1) ||
    fail "appstreamcli validate: $report"
pass "appstreamcli validate --strict ${HOMEPAGE_OVERRIDES[*]:+${HOMEPAGE_OVERRIDES[*]} }accepts the metainfo"
report=$(appstreamcli validate-tree --no-net "${HOMEPAGE_OVERRIDES[@]}" "$PREFIX" 2>&1) ||
    fail "appstreamcli validate-tree: $report"
pass "appstreamcli validate-tree ${HOMEPAGE_OVERRIDES[*]:+${HOMEPAGE_OVERRIDES[*]} }accepts the installed tree"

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

# Each language: the entry's three translated keys, the metainfo's summary and every paragraph of
# its description, and a manual page in that language; the name stays Glimmox everywhere.
english_paragraphs=$(sed -n '/<description>/,/<\/description>/p' "$PREFIX/$METAINFO" |
    sed '/<\/description>/q' | grep -c '<p>')
for language in "${LANGUAGES[@]}"; do
    for key in GenericName Comment Keywords; do
        [ -n "$(entry "$key\[$language\]")" ] || fail "the desktop entry has no $key[$language]"
    done
    grep -q "<summary xml:lang=\"$language\">[^<]" "$PREFIX/$METAINFO" ||
        fail "the metainfo has no summary in $language"
    paragraphs=$(grep -c "<p xml:lang=\"$language\">[^<]" "$PREFIX/$METAINFO" || true)
    [ "$paragraphs" = "$english_paragraphs" ] ||
        fail "the metainfo's description has $paragraphs paragraphs in $language, $english_paragraphs in English"
    page=$(env MANWIDTH=80 man -l "$PREFIX/share/man/$language/man1/glimmox.1.gz" 2>/dev/null | col -b)
    grep -qE '^ *glimmox[[:space:]]+- ' <<<"$page" || fail "the $language manual page has no name line"
    grep -qF -- '--version' <<<"$page" || fail "the $language manual page does not list --version"
    ! grep -qF 'Shows this help and exits.' <<<"$page" || fail "the $language manual page is in English"
    warnings=$(env MANWIDTH=80 man --warnings -l "$PREFIX/share/man/$language/man1/glimmox.1.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "the $language manual page formats with warnings: $warnings"
    pass "$language: desktop entry, metainfo summary and description, and manual page"
done

# Every page, the English one too, is found by whatis and apropos: lexgrog reads its name line.
for manual in "$PREFIX/share/man/man1/glimmox.1.gz" "$PREFIX"/share/man/*/man1/glimmox.1.gz; do
    lexgrog "$manual" >/dev/null 2>&1 ||
        fail "lexgrog cannot read the name line of ${manual#"$PREFIX"/}, so whatis and apropos miss it"
done
pass "lexgrog reads the name line of every manual page"

# page_at LANGUAGE WIDTH: the page as man shows it in a terminal of that width, tabs expanded.
page_at() {
    env MANWIDTH="$2" man -l "$PREFIX/share/man/$1/man1/glimmox.1.gz" 2>/dev/null | col -b | expand
}
# French puts a space that does not break before : ; ! ? » and after «: at no width does a line
# begin with one of those marks or end on «.
for width in $(seq 40 120); do
    split=$(page_at fr "$width" | grep -nE '^[[:space:]]*[:;!?»]|«[[:space:]]*$' || true)
    [ -z "$split" ] || fail "at $width columns the French manual page parts a mark from its word: $split"
done
pass "the French manual page keeps its punctuation with its word at 40 to 120 columns"
# Japanese has no spaces to break at: the page still keeps to the terminal's width.
for width in 60 65 80; do
    widest=$(page_at ja "$width" | wc -L)
    [ "$widest" -le "$width" ] ||
        fail "at $width columns the Japanese manual page has a line $widest columns wide"
done
pass "the Japanese manual page keeps to 60, 65 and 80 columns"
! grep -q '^Name\[' "$PREFIX/$DESKTOP" || fail "the desktop entry translates the name"
! grep -q '<name xml:lang=' "$PREFIX/$METAINFO" || fail "the metainfo translates the name"
pass "the name stays Glimmox in the desktop entry and the metainfo"

# Nothing shipped points at a web address: the project has none. The copyright file's Format line
# names the address of Debian's format, as that format requires.
addresses=$(grep -rIno 'https\?://[^"<[:space:]]*' "$PREFIX/share" |
    grep -vxF "$PREFIX/share/doc/glimmox/copyright:1:https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" || true)
[ -z "$addresses" ] || fail "the installed files name web addresses: $addresses"
pass "no installed file names a web address"
