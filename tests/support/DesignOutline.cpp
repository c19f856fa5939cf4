/*
 * Builds the expected outline as a set of device pixels and compares a painted one with it. The
 * constructor scales the ellipse and the tab to the given density, turns both into rows of pixels,
 * and gathers these in pixels_ while growing bounds_. mismatches then asks its callback about the
 * pixels of an area and describes the differences in words.
 */
#include "DesignOutline.h"

#include "platform/RegionSpans.h"

#include <algorithm>
#include <cmath>

namespace glimmox::testing {

namespace {

constexpr double kTwipsPerDesignPixel = 15.0;

// The design, in design pixels: the ellipse's box is one column wider than the window.
constexpr PixelBox kDesignEllipse{0, 0, 270, 106};
constexpr PixelBox kDesignTab{196, 7, 240, 30};
constexpr int kDesignCorner = 16;

constexpr std::size_t kPixelsListed = 8;

// Halves go to the even neighbour in the default rounding mode: at 12 twips per pixel, 270 gives
// 337.5 and so 338, while 106 gives 132.5 and so 132.
int toDevice(int designPixels, double twipsPerPixel)
{
    return static_cast<int>(std::nearbyint(designPixels * kTwipsPerDesignPixel / twipsPerPixel));
}

PixelBox toDevice(PixelBox box, double tppX, double tppY)
{
    return {toDevice(box.left, tppX), toDevice(box.top, tppY), toDevice(box.right, tppX),
            toDevice(box.bottom, tppY)};
}

std::string describe(PixelBox box)
{
    return std::to_string(box.left) + "," + std::to_string(box.top) + " to " +
           std::to_string(box.right) + "," + std::to_string(box.bottom);
}

} // namespace

DesignOutline::DesignOutline(double tppX, double tppY) : bounds_{0, 0, 0, 0}
{
    const PixelBox e = toDevice(kDesignEllipse, tppX, tppY);
    const PixelBox t = toDevice(kDesignTab, tppX, tppY);
    std::vector<SpanRow> rows = EllipseSpans(e.left, e.top, e.right, e.bottom);
    const std::vector<SpanRow> tab =
        RoundRectSpans(t.left, t.top, t.right, t.bottom, toDevice(kDesignCorner, tppX),
                       toDevice(kDesignCorner, tppY));
    // The shapes may overlap; the set keeps a shared pixel once, which makes this a union.
    rows.insert(rows.end(), tab.begin(), tab.end());
    bool any = false;
    for (const SpanRow& row : rows)
        for (int x = row.left; x < row.right; ++x) {
            pixels_.insert({x, row.y});
            // The first pixel replaces the initial box, which would otherwise hold 0,0 in the
            // bounds for good. Right and bottom are exclusive, hence the + 1.
            bounds_ = any ? PixelBox{std::min(bounds_.left, x), std::min(bounds_.top, row.y),
                                     std::max(bounds_.right, x + 1),
                                     std::max(bounds_.bottom, row.y + 1)}
                          : PixelBox{x, row.y, x + 1, row.y + 1};
            any = true;
        }
}

std::vector<std::string> DesignOutline::mismatches(const std::function<bool(int, int)>& covered,
                                                   PixelBox area) const
{
    std::vector<std::string> found;
    std::size_t wrongPixels = 0;
    // Starts inside out, so the first covered pixel sets all four sides. If nothing is covered it
    // stays that way and is reported so.
    PixelBox reach{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const bool in = covered(x, y);
            if (in)
                reach = {std::min(reach.left, x), std::min(reach.top, y),
                         std::max(reach.right, x + 1), std::max(reach.bottom, y + 1)};
            if (in == covers(x, y))
                continue;
            // Counting goes on past the listed ones: 12 wrong pixels give eight lines and then "12
            // pixels differ in all".
            if (++wrongPixels <= kPixelsListed)
                found.push_back("pixel " + std::to_string(x) + "," + std::to_string(y) +
                                (in ? " is covered, the design leaves it out"
                                    : " is left out, the design covers it"));
        }
    if (wrongPixels > kPixelsListed)
        found.push_back(std::to_string(wrongPixels) + " pixels differ in all");
    // The design may reach past the area, where `covered` is not asked, so its bounds are cut to
    // the area first.
    const PixelBox expected{std::max(bounds_.left, area.left), std::max(bounds_.top, area.top),
                            std::min(bounds_.right, area.right),
                            std::min(bounds_.bottom, area.bottom)};
    if (reach != expected)
        found.push_back("the outline reaches " + describe(reach) + ", the design " +
                        describe(expected));
    return found;
}

} // namespace glimmox::testing
