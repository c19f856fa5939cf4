#pragma once

#include "raster.h"

#include <string_view>

namespace glimmox::drawing {

struct TextStyle {
    Rgb ink;
    Rgb shadow;        // drawn one pixel down and to the right of the ink
    int letterSpacing; // empty columns between letters
};

// Inclusive pixel bounds.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
};

// The pixels a line of bold italic text covers, shadow included, when drawn
// with its top-left glyph cell at the origin. Throws for letters the font
// does not have.
PixelBox measureText(std::string_view text, const TextStyle& style);

// Draws the text so that its covered pixels (shadow included) are centred on
// column centreX and start at row top.
void drawTextCentred(Image& image, std::string_view text, int centreX, int top,
                     const TextStyle& style);

} // namespace glimmox::drawing
