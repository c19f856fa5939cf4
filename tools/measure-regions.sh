#!/usr/bin/env bash
# Measures the regions gdi32 makes for tools/regionprobe's table of boxes, under Wine, and writes
# them to tests/data/region_rows.txt, which the region arithmetic's tests read. Needs what
# `tools/dev.sh win` installs; builds the probe in build-win/.
set -euo pipefail
cd "$(dirname "$0")/.."

out=tests/data/region_rows.txt
cmake -S . -B build-win -G Ninja -DCMAKE_BUILD_TYPE=Release \
    --toolchain "$PWD/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build build-win --target region_probe
mkdir -p "$(dirname "$out")"
{
    echo "# The rows of pixels of gdi32's CreateEllipticRgn and CreateRoundRectRgn regions, as"
    echo "# GetRegionData gives them; measured by tools/measure-regions.sh with $(wine --version)."
    env -u DISPLAY tools/wine-run build-win/tools/regionprobe/region_probe.exe | tr -d '\r'
} >"$out.new"
mv "$out.new" "$out"
echo "wrote $out ($(grep -c -E '^(ellipse|roundrect)' "$out") boxes)"
