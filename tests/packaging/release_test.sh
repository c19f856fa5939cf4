#!/usr/bin/env bash
# release_test.sh DIST BUILD_DIR VERSION: what tools/release.sh made in DIST is what a release
# publishes, each file as a user would take it: the checksums hold; the Debian package passes
# lintian and its program is hardened; the zipped glimmox.exe starts under Wine and shows its
# window; the source tarball configures and builds on its own (in BUILD_DIR/release-source).
set -euo pipefail
DIST=$(cd "$1" && pwd)
BUILD=$(cd "$2" && pwd)
VERSION=$3
HERE=$(cd "$(dirname "$0")" && pwd)

fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }

ARCH=$(dpkg --print-architecture)
DEB=glimmox_${VERSION}_$ARCH.deb
ZIP=glimmox-$VERSION-windows-x86_64.zip
TARBALL=glimmox-$VERSION.tar.gz
expected=$(printf '%s\n' SHA256SUMS "$DEB" "$TARBALL" "$ZIP" | sort)
[ "$(cd "$DIST" && ls | sort)" = "$expected" ] ||
    fail "dist holds $(cd "$DIST" && ls | tr '\n' ' '), expected $(echo $expected)"
(cd "$DIST" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not match the files"
[ "$(wc -l <"$DIST/SHA256SUMS")" -eq 3 ] || fail "SHA256SUMS does not list the three files"
pass "dist holds the package, the zip, the source tarball and their checksums, which hold"

bash "$HERE/deb_lint_test.sh" "$BUILD" "$DIST/$DEB"

# The zip: one folder with the program, the README and the licence.
WORK=$BUILD/release-check
rm -rf "$WORK"
mkdir -p "$WORK"
listing=$(unzip -Z1 "$DIST/$ZIP" | grep -v '/$' | sort)
expected=$(printf "glimmox-$VERSION-windows-x86_64/%s\n" LICENSE README.md glimmox.exe | sort)
[ "$listing" = "$expected" ] || fail "the zip holds $(echo $listing), expected $(echo $expected)"
unzip -q "$DIST/$ZIP" -d "$WORK"
pass "the zip holds glimmox.exe, README.md and LICENSE in one folder"
ARTIFACTS=${ARTIFACTS:-$BUILD/window-artifacts} bash "$HERE/zip_window_test.sh" \
    "$WORK/glimmox-$VERSION-windows-x86_64/glimmox.exe"

# The source tarball, on its own: configured, built and run with nothing from this checkout.
SOURCE_DIR=$BUILD/release-source
rm -rf "$SOURCE_DIR"
mkdir -p "$SOURCE_DIR"
tar -xzf "$DIST/$TARBALL" -C "$SOURCE_DIR"
TREE=$SOURCE_DIR/glimmox-$VERSION
[ -f "$TREE/CMakeLists.txt" ] && [ ! -e "$TREE/.git" ] ||
    fail "the tarball does not unpack to glimmox-$VERSION/ with the source and no repository"
cmake -S "$TREE" -B "$TREE/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGLIMMOX_TESTS=OFF \
    >"$SOURCE_DIR/build.log" 2>&1 && cmake --build "$TREE/build" -j "$(nproc)" \
    >>"$SOURCE_DIR/build.log" 2>&1 || fail "the source tarball does not build: $(tail -n 30 "$SOURCE_DIR/build.log")"
[ "$(env -u DISPLAY "$TREE/build/glimmox" --version)" = "glimmox $VERSION" ] ||
    fail "the program built from the tarball is not version $VERSION"
rm -rf "$SOURCE_DIR" "$WORK"
pass "the source tarball configures and builds on its own, into glimmox $VERSION"
