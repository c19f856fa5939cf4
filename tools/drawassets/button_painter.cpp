/*
 * Draws a push button by filling the face, laying two nested one-pixel rings around it for the 3D
 * edge, and stamping a symbol from a character grid on top. The pressed look comes from swapping
 * the two colours of each ring and moving the symbol by one pixel.
 */
#include "button_painter.h"

#include <array>
#include <string_view>

namespace glimmox::drawing {
namespace {

constexpr Rgb kFace{192, 192, 192};
constexpr Rgb kHighlight{255, 255, 255};
constexpr Rgb kLight{223, 223, 223};
constexpr Rgb kShadow{128, 128, 128};
constexpr Rgb kDarkShadow{0, 0, 0};
constexpr Rgb kSymbolInk{0, 0, 0};

// The rings take two pixels on each side. On the 16 by 14 face the lowest symbol row is Minimise
// pressed, at 9 + 1 + 1 = 11, just above the inner ring at row 12.
constexpr int kSymbolLeft = 4;
constexpr int kCloseTop = 3;
constexpr int kMinimiseTop = 9;

// clang-format off
constexpr std::array<std::string_view, 7> kCloseSymbol = {
    "##....##",
    ".##..##.",
    "..####..",
    "...##...",
    "..####..",
    ".##..##.",
    "##....##",
};
constexpr std::array<std::string_view, 2> kMinimiseSymbol = {
    "######",
    "######",
};
// clang-format on

struct Ring {
    Rgb topLeft;
    Rgb bottomRight;
};

// One single-pixel rectangle outline. Bottom and right edges are drawn last,
// so they own the bottom-left and top-right corners, as on a classic push
// button; the top-left corner belongs to the top and left edges.
void paintRing(Image& image, int inset, const Ring& ring)
{
    // Both ends are inclusive: on a 16 by 14 image, inset 1 runs from 1 to 14 across and 1 to 12
    // down.
    const int left = inset;
    const int top = inset;
    const int right = image.width() - 1 - inset;
    const int bottom = image.height() - 1 - inset;
    for (int x = left; x <= right; ++x)
        image.at(x, top) = ring.topLeft;
    for (int y = top; y <= bottom; ++y)
        image.at(left, y) = ring.topLeft;
    for (int x = left; x <= right; ++x)
        image.at(x, bottom) = ring.bottomRight;
    for (int y = top; y <= bottom; ++y)
        image.at(right, y) = ring.bottomRight;
}

// Inks the '#' cells and leaves the others as they are, so the face shows through. There is no
// clipping: the grid has to fit inside the image at the given position.
template <std::size_t Rows>
void paintSymbol(Image& image, const std::array<std::string_view, Rows>& rows, int left, int top)
{
    for (std::size_t row = 0; row < Rows; ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            if (rows[row][column] == '#')
                image.at(left + static_cast<int>(column), top + static_cast<int>(row)) = kSymbolInk;
        }
    }
}

} // namespace

Image paintButton(ButtonSymbol symbol, ButtonState state)
{
    Image image(kButtonWidth, kButtonHeight, kFace);
    const bool pressed = state == ButtonState::Pressed;
    if (pressed) {
        // Dark edges at the top left and light ones at the bottom right make the face look sunken;
        // the other branch has the same pairs reversed.
        paintRing(image, 0, {kDarkShadow, kHighlight});
        paintRing(image, 1, {kShadow, kLight});
    } else {
        paintRing(image, 0, {kHighlight, kDarkShadow});
        paintRing(image, 1, {kLight, kShadow});
    }

    const int shift = pressed ? 1 : 0;
    if (symbol == ButtonSymbol::Close)
        paintSymbol(image, kCloseSymbol, kSymbolLeft + shift, kCloseTop + shift);
    else
        paintSymbol(image, kMinimiseSymbol, kSymbolLeft + shift, kMinimiseTop + shift);
    return image;
}

} // namespace glimmox::drawing
