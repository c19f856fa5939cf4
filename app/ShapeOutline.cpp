/*
 * Builds the window's outline as a single region, an ellipse joined with a rounded tab. The
 * corners, fixed in design pixels, are first scaled to the screen's density on each axis and then
 * passed to the region calls. The two partial regions are deleted here; the combined one is
 * returned.
 */
#include "ShapeOutline.h"

#include "platform/Twips.h"

namespace glimmox {

namespace {

constexpr int kTwipsPerDesignPixel = 15;

// Design pixels: the ellipse's box is one column wider than the 269-pixel window.
constexpr int kEllipseLeft = 0, kEllipseTop = 0, kEllipseRight = 270, kEllipseBottom = 106;
constexpr int kTabLeft = 196, kTabTop = 7, kTabRight = 240, kTabBottom = 30;
constexpr int kTabCornerWidth = 16, kTabCornerHeight = 16;

std::int32_t toDevice(int designPixels, double twipsPerPixel)
{
    // At 12 twips per pixel, 270 design pixels are 4050 twips or 337.5 pixels, rounded to 338; 106
    // give 132.5, rounded to 132.
    return RoundHalfEven(static_cast<double>(designPixels * kTwipsPerDesignPixel) / twipsPerPixel);
}

} // namespace

ShapeOutline ComputeShapeOutline(double tppX, double tppY)
{
    return ShapeOutline{
        toDevice(kEllipseLeft, tppX),    toDevice(kEllipseTop, tppY),
        toDevice(kEllipseRight, tppX),   toDevice(kEllipseBottom, tppY),
        toDevice(kTabLeft, tppX),        toDevice(kTabTop, tppY),
        toDevice(kTabRight, tppX),       toDevice(kTabBottom, tppY),
        toDevice(kTabCornerWidth, tppX), toDevice(kTabCornerHeight, tppY),
    };
}

RegionHandle BuildShapeRegion(WindowingServices& services)
{
    const double tppX = services.twipsPerPixelX();
    const double tppY = services.twipsPerPixelY();
    const ShapeOutline o = ComputeShapeOutline(tppX, tppY);
    // CombineRgn needs an existing region as its destination, so an empty one is made first.
    const RegionHandle result = services.CreateRectRgn(0, 0, 0, 0);

    const RegionHandle ellipse =
        services.CreateEllipticRgn(o.ellipseLeft, o.ellipseTop, o.ellipseRight, o.ellipseBottom);
    // A copy reads only the first source, so the second ellipse argument has no effect.
    services.CombineRgn(result, ellipse, ellipse, kRgnCopy);
    services.DeleteObject(ellipse);

    const RegionHandle tab = services.CreateRoundRectRgn(
        o.tabLeft, o.tabTop, o.tabRight, o.tabBottom, o.tabCornerWidth, o.tabCornerHeight);
    services.CombineRgn(result, result, tab, kRgnOr);
    services.DeleteObject(tab);

    return result;
}

} // namespace glimmox
