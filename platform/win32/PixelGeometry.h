#pragma once

#include "platform/Twips.h"

namespace glimmox::win32 {

using glimmox::TwipsToPixels;

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Position and size are rounded apart: at 15 twips a pixel, left 20 and width 20 give 1 and 1,
// though the right edge at 40 would round to 3.
inline PixelRect TwipsToPixels(int left, int top, int width, int height, double twipsPerPixelX,
                               double twipsPerPixelY)
{
    return PixelRect{TwipsToPixels(left, twipsPerPixelX), TwipsToPixels(top, twipsPerPixelY),
                     TwipsToPixels(width, twipsPerPixelX), TwipsToPixels(height, twipsPerPixelY)};
}

} // namespace glimmox::win32
