#include "DesignOutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace glimmox::testing {

namespace {

constexpr double kTwipsPerDesignPixel = 15.0;

// The design, in design pixels: the ellipse's box is one column wider than the window.
constexpr PixelBox kDesignEllipse{0, 0, 270, 106};
constexpr PixelBox kDesignTab{196, 7, 240, 30};
constexpr int kDesignCorner = 16;

// How far from a curve, in device pixels, a pixel's centre may lie and still go either way, and
// how many points around the centre are tried at that distance.
constexpr double kEdgeBand = 1.1;
constexpr int kEdgeProbes = 32;

constexpr std::size_t kPixelsListed = 8;

int toDevice(int designPixels, double twipsPerPixel)
{
    return static_cast<int>(std::nearbyint(designPixels * kTwipsPerDesignPixel / twipsPerPixel));
}

PixelBox toDevice(PixelBox box, double tppX, double tppY)
{
    return {toDevice(box.left, tppX), toDevice(box.top, tppY), toDevice(box.right, tppX),
            toDevice(box.bottom, tppY)};
}

bool insideEllipse(double x, double y, double cx, double cy, double rx, double ry)
{
    const double dx = (x - cx) / rx;
    const double dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}

std::string describe(PixelBox box)
{
    return std::to_string(box.left) + "," + std::to_string(box.top) + " to " +
           std::to_string(box.right) + "," + std::to_string(box.bottom);
}

} // namespace

DesignOutline::DesignOutline(double tppX, double tppY)
    : ellipse_(toDevice(kDesignEllipse, tppX, tppY)), tab_(toDevice(kDesignTab, tppX, tppY)),
      cornerWidth_(toDevice(kDesignCorner, tppX)),
      cornerHeight_(toDevice(kDesignCorner, tppY)), bounds_{0, 0, 0, 0}
{
    bool any = false;
    for (int y = ellipse_.top - 1; y <= ellipse_.bottom; ++y)
        for (int x = ellipse_.left - 1; x <= std::max(ellipse_.right, tab_.right); ++x) {
            if (!containsPoint(x + 0.5, y + 0.5))
                continue;
            bounds_ =
                any ? PixelBox{std::min(bounds_.left, x), std::min(bounds_.top, y),
                               std::max(bounds_.right, x + 1), std::max(bounds_.bottom, y + 1)}
                    : PixelBox{x, y, x + 1, y + 1};
            any = true;
        }
}

bool DesignOutline::containsPoint(double x, double y) const
{
    const double rx = (ellipse_.right - ellipse_.left) / 2.0;
    const double ry = (ellipse_.bottom - ellipse_.top) / 2.0;
    if (insideEllipse(x, y, ellipse_.left + rx, ellipse_.top + ry, rx, ry))
        return true;
    if (x < tab_.left || x > tab_.right || y < tab_.top || y > tab_.bottom)
        return false;
    // Within the tab's box, the nearest point of its inner rectangle is a corner ellipse's centre.
    const double cornerRx = cornerWidth_ / 2.0;
    const double cornerRy = cornerHeight_ / 2.0;
    const double cx = std::clamp(x, tab_.left + cornerRx, tab_.right - cornerRx);
    const double cy = std::clamp(y, tab_.top + cornerRy, tab_.bottom - cornerRy);
    return insideEllipse(x, y, cx, cy, cornerRx, cornerRy);
}

OutlinePixel DesignOutline::at(int x, int y) const
{
    const double cx = x + 0.5;
    const double cy = y + 0.5;
    const bool inside = containsPoint(cx, cy);
    for (double radius : {kEdgeBand / 2, kEdgeBand})
        for (int i = 0; i < kEdgeProbes; ++i) {
            const double angle = 2 * std::numbers::pi * i / kEdgeProbes;
            if (containsPoint(cx + radius * std::cos(angle), cy + radius * std::sin(angle)) !=
                inside)
                return OutlinePixel::Either;
        }
    return inside ? OutlinePixel::Inside : OutlinePixel::Outside;
}

std::vector<std::string> DesignOutline::mismatches(const std::function<bool(int, int)>& covered,
                                                   PixelBox area) const
{
    std::vector<std::string> found;
    std::size_t wrongPixels = 0;
    PixelBox reach{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const bool in = covered(x, y);
            if (in)
                reach = {std::min(reach.left, x), std::min(reach.top, y),
                         std::max(reach.right, x + 1), std::max(reach.bottom, y + 1)};
            const OutlinePixel design = at(x, y);
            if (design == OutlinePixel::Either || in == (design == OutlinePixel::Inside))
                continue;
            if (++wrongPixels <= kPixelsListed)
                found.push_back("pixel " + std::to_string(x) + "," + std::to_string(y) +
                                (in ? " is covered, the design leaves it out"
                                    : " is left out, the design covers it"));
        }
    if (wrongPixels > kPixelsListed)
        found.push_back(std::to_string(wrongPixels) + " pixels differ in all");
    const PixelBox expected{std::max(bounds_.left, area.left), std::max(bounds_.top, area.top),
                            std::min(bounds_.right, area.right),
                            std::min(bounds_.bottom, area.bottom)};
    if (reach != expected)
        found.push_back("the outline reaches " + describe(reach) + ", the design " +
                        describe(expected));
    return found;
}

} // namespace glimmox::testing
