// Asks gdi32 for ellipse and rounded-rectangle regions over a table of boxes and prints each
// region's pixels row by row, as GetRegionData gives them:
//   ellipse LEFT TOP RIGHT BOTTOM            or   roundrect LEFT TOP RIGHT BOTTOM WIDTH HEIGHT
//   Y LEFT RIGHT                             one line for each run of pixels, LEFT to RIGHT - 1
// with a blank line after each box.
#include "app/ShapeOutline.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <tuple>
#include <vector>

namespace {

struct Box {
    int left, top, right, bottom;
    bool ellipse;
    int cornerWidth = 0, cornerHeight = 0;
};

// The densities the program's own outline is measured at: 96, 120, 144 and 192 dots per inch,
// and 15 across by 12 down.
constexpr std::array<std::pair<double, double>, 5> kDensities{
    {{15, 15}, {12, 12}, {10, 10}, {7.5, 7.5}, {15, 12}}};

// Small and odd boxes, where an off-by-one in the arithmetic shows most.
constexpr std::array kSmallSizes{1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 17};
constexpr std::array kCorners{0, 1, 2, 3, 5, 8, 15, 16, 17, 40, -6};

std::vector<Box> boxes()
{
    std::vector<Box> table;
    for (const auto& [tppX, tppY] : kDensities) {
        const glimmox::ShapeOutline o = glimmox::ComputeShapeOutline(tppX, tppY);
        table.push_back({o.ellipseLeft, o.ellipseTop, o.ellipseRight, o.ellipseBottom, true});
        table.push_back({o.tabLeft, o.tabTop, o.tabRight, o.tabBottom, false, o.tabCornerWidth,
                         o.tabCornerHeight});
    }
    for (int width : kSmallSizes)
        for (int height : kSmallSizes)
            table.push_back({3, 2, 3 + width, 2 + height, true});
    for (int corner : kCorners)
        for (int other : kCorners)
            table.push_back({-4, 5, 14, 21, false, corner, other});
    // Boxes given back to front, empty boxes, a wide flat and a tall thin ellipse.
    table.push_back({30, 20, 10, 5, true});
    table.push_back({30, 20, 10, 5, false, 7, 9});
    table.push_back({6, 6, 6, 6, true});
    table.push_back({6, 6, 6, 16, false, 4, 4});
    table.push_back({0, 0, 300, 11, true});
    table.push_back({0, 0, 11, 300, true});
    return table;
}

void printRegion(HRGN region)
{
    const DWORD size = GetRegionData(region, 0, nullptr);
    std::vector<unsigned char> buffer(size);
    auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
    GetRegionData(region, size, data);
    const auto* rects = reinterpret_cast<const RECT*>(data->Buffer);
    std::vector<std::tuple<LONG, LONG, LONG>> rows;
    for (DWORD i = 0; i < data->rdh.nCount; ++i)
        for (LONG y = rects[i].top; y < rects[i].bottom; ++y)
            rows.emplace_back(y, rects[i].left, rects[i].right);
    std::sort(rows.begin(), rows.end());
    for (const auto& [y, left, right] : rows)
        std::printf("%ld %ld %ld\n", static_cast<long>(y), static_cast<long>(left),
                    static_cast<long>(right));
}

} // namespace

int main()
{
    for (const Box& box : boxes()) {
        HRGN region;
        if (box.ellipse) {
            std::printf("ellipse %d %d %d %d\n", box.left, box.top, box.right, box.bottom);
            region = CreateEllipticRgn(box.left, box.top, box.right, box.bottom);
        } else {
            std::printf("roundrect %d %d %d %d %d %d\n", box.left, box.top, box.right, box.bottom,
                        box.cornerWidth, box.cornerHeight);
            region = CreateRoundRectRgn(box.left, box.top, box.right, box.bottom, box.cornerWidth,
                                        box.cornerHeight);
        }
        printRegion(region);
        DeleteObject(region);
        std::printf("\n");
    }
    return 0;
}
