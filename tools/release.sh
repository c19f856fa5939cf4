#!/usr/bin/env bash
# Makes the files a release publishes, in dist/:
#   glimmox_<version>_<arch>.deb           the Debian package
#   glimmox-<version>-windows-x86_64.zip   glimmox.exe, with README.md and LICENSE
#   glimmox-<version>.tar.gz               the source of the committed tree (git archive HEAD)
#   SHA256SUMS                             their checksums, for sha256sum -c
#
#   tools/release.sh [--check]
#
# Builds Release into build/ and build-win/ (the test command's folders, reused as they are
# configured), so that after the test command it only packs. --check then checks what it made
# (tests/packaging/release_test.sh). Needs what `tools/dev.sh test` installs.
set -euo pipefail

cd "$(dirname "$0")/.."
SOURCE=$PWD
BUILD=${GLIMMOX_BUILD:-$SOURCE/build}
BUILD_WIN=${GLIMMOX_BUILD_WIN:-$SOURCE/build-win}
DIST=$SOURCE/dist
JOBS=$(nproc)
CHECK=0

case "${1:-}" in
"") ;;
--check) CHECK=1 ;;
*)
    echo "usage: tools/release.sh [--check]" >&2
    exit 2
    ;;
esac

say() { printf '== %s\n' "$*"; }
die() {
    echo "release: $*" >&2
    exit 1
}

[ -d .git ] || [ -f .git ] || die "not a git checkout: the source tarball is made from git"
[ -z "$(git status --porcelain --untracked-files=no)" ] ||
    say "note: uncommitted changes are built into the programs but are not in the source tarball"

# build DIR [ARGUMENT...]: Release, keeping whatever else DIR is configured with.
build() {
    local dir=$1
    shift
    if grep -qs '^GLIMMOX_SANITIZE:BOOL=ON' "$dir/CMakeCache.txt"; then
        die "$dir is a sanitizer build; a release is not made from one"
    fi
    cmake -S "$SOURCE" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
    cmake --build "$dir" -j "$JOBS"
}

say "Linux build in $BUILD"
build "$BUILD"
VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
[ -n "$VERSION" ] || die "no project version in $BUILD/CMakeCache.txt"
say "Windows build in $BUILD_WIN"
build "$BUILD_WIN" --toolchain "$SOURCE/cmake/mingw-w64-x86_64.cmake"

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
rm -rf "$DIST"
mkdir -p "$DIST"

say "the Debian package"
cpack --config "$BUILD/CPackConfig.cmake" -G DEB -B "$WORK/deb" >"$WORK/cpack.log" 2>&1 ||
    die "cpack failed: $(cat "$WORK/cpack.log")"
mv "$WORK"/deb/glimmox_*.deb "$DIST/"

say "the Windows program"
ZIP_DIR=glimmox-$VERSION-windows-x86_64
mkdir -p "$WORK/$ZIP_DIR"
cp "$BUILD_WIN/glimmox.exe" README.md LICENSE "$WORK/$ZIP_DIR/"
# Its files' dates are the commit's, so that the same commit gives the same zip.
touch -d "@$(git log -1 --format=%ct)" "$WORK/$ZIP_DIR" "$WORK/$ZIP_DIR"/*
(cd "$WORK" && zip -q -X -r "$DIST/$ZIP_DIR.zip" "$ZIP_DIR")

say "the source of the committed tree"
git archive --format=tar.gz --prefix="glimmox-$VERSION/" -o "$DIST/glimmox-$VERSION.tar.gz" HEAD

(cd "$DIST" && sha256sum -- *.deb *.zip *.tar.gz >SHA256SUMS)
say "made $DIST:"
(cd "$DIST" && ls -l)

if [ "$CHECK" = 1 ]; then
    say "checking the release"
    bash tests/packaging/release_test.sh "$DIST" "$BUILD" "$VERSION"
fi
