/*
 * Holds a rectangle in pixels and the conversion from twips to it.
 */
#pragma once

#include <cmath>

namespace glimmox::win32 {

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Twips to whole device pixels, halves to the even neighbour.
inline int TwipsToPixels(double twips, double twipsPerPixel)
{
    // At 15 twips a pixel, 37.5 twips are 2.5 pixels and give 2, while 52.5 are 3.5 and give 4, in
    // the default rounding mode.
    return static_cast<int>(std::nearbyint(twips / twipsPerPixel));
}

// Position and size are rounded apart: at 15 twips a pixel, left 20 and width 20 give 1 and 1,
// though the right edge at 40 would round to 3.
inline PixelRect TwipsToPixels(int left, int top, int width, int height, double twipsPerPixelX,
                               double twipsPerPixelY)
{
    return PixelRect{TwipsToPixels(left, twipsPerPixelX), TwipsToPixels(top, twipsPerPixelY),
                     TwipsToPixels(width, twipsPerPixelX), TwipsToPixels(height, twipsPerPixelY)};
}

} // namespace glimmox::win32
