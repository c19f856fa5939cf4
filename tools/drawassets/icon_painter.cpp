/*
 * Paints the icon by testing the centre of each pixel against shapes laid out on a 32-unit square,
 * so any size comes from the same geometry. The result is a raster of named colours, which
 * separate converters turn into a 16-colour image, a two-colour image or RGBA. Window pixels are
 * coloured by position and by their neighbours; the wedge fills pixels outside the window, and the
 * rest stay transparent.
 */
#include "icon_painter.h"

namespace glimmox::drawing {
namespace {

// Geometry on a 32-unit square, scaled to the icon size. The window is a
// parallelogram with vertical sides whose top and bottom edges fall to the right.
constexpr double kDesignSize = 32.0;
constexpr double kWindowLeft = 2.0;
constexpr double kWindowRight = 26.0;
constexpr double kWindowTop = 4.0;
constexpr double kWindowDrop = 7.0; // how much lower the right end of each edge is
constexpr double kWindowHeight = 18.0;
constexpr double kTitleDepth = 5.0;
// The shadow wedge: a right triangle against the window's right side.
constexpr double kWedgeLeft = 26.0;
constexpr double kWedgeRight = 31.0;
constexpr double kWedgeTop = 17.0;
constexpr double kWedgeBottom = 30.0;

// These are positions in kVgaPalette and must follow its order; the two mono values index the
// two-entry palette built in toMonochromeIconImage.
constexpr int kVgaBlack = 0;
constexpr int kVgaLightGrey = 7;
constexpr int kVgaDarkGrey = 8;
constexpr int kVgaCyan = 14;
constexpr int kVgaWhite = 15;
constexpr int kMonoBlack = 0;
constexpr int kMonoWhite = 1;

// clang-format off
constexpr std::array<Rgb, 16> kVgaPalette = {{
    {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},
    {0, 0, 128},     {128, 0, 128},   {0, 128, 128},   {192, 192, 192},
    {128, 128, 128}, {255, 0, 0},     {0, 255, 0},     {255, 255, 0},
    {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
}};
// clang-format on

struct Point {
    double u;
    double v;
};

// Maps a pixel's centre, not its corner, to the design square. At size 16 the scale is 2, so pixel
// 0 lands on 1.0; at size 32 pixel 2 lands on 2.5.
Point designPoint(int x, int y, int size)
{
    const double scale = kDesignSize / size;
    return {(x + 0.5) * scale, (y + 0.5) * scale};
}

// The height of the slanted top edge at u: 4 at the left side, 7.5 at u = 14 and 11 at the right
// side.
double windowTopAt(double u)
{
    return kWindowTop + kWindowDrop * (u - kWindowLeft) / (kWindowRight - kWindowLeft);
}

// The right side is excluded, so the window ends at u = 26 exactly where the wedge begins and the
// two never overlap.
bool insideWindow(Point p)
{
    const double top = windowTopAt(p.u);
    return p.u >= kWindowLeft && p.u < kWindowRight && p.v >= top && p.v < top + kWindowHeight;
}

// Tests only the lower limit of the strip; the caller must already know that the point lies in the
// window.
bool insideTitle(Point p)
{
    return p.v < windowTopAt(p.u) + kTitleDepth;
}

// The wedge widens downwards from nothing at v = 17 to 5 units at v = 30. Above 17 the width turns
// negative, so the test fails without a separate check for the top.
bool insideWedge(Point p)
{
    const double slope = (kWedgeRight - kWedgeLeft) / (kWedgeBottom - kWedgeTop);
    return p.u >= kWedgeLeft && p.v < kWedgeBottom && p.u - kWedgeLeft < (p.v - kWedgeTop) * slope;
}

// Accepts coordinates outside the picture and answers false, so neighbours can be tested without
// bounds checks.
bool windowAt(int x, int y, int size)
{
    return x >= 0 && y >= 0 && x < size && y < size && insideWindow(designPoint(x, y, size));
}

// For a window pixel: true if one of its four direct neighbours is outside the window. Diagonal
// neighbours do not count.
bool onOutline(int x, int y, int size)
{
    return !windowAt(x - 1, y, size) || !windowAt(x + 1, y, size) || !windowAt(x, y - 1, size) ||
           !windowAt(x, y + 1, size);
}

// The order of the tests matters: the outline wins over the title, and the underline is the first
// pixel below the title. At size 32, column 14 runs black at row 8, cyan for 9 to 12, light grey
// at 13, white for 14 to 24 and black at 25.
IconColour windowColour(int x, int y, int size)
{
    if (onOutline(x, y, size))
        return IconColour::Black;
    if (insideTitle(designPoint(x, y, size)))
        return IconColour::Cyan;
    if (insideTitle(designPoint(x, y - 1, size)))
        return IconColour::LightGrey;
    return IconColour::White;
}

int vgaIndex(IconColour colour)
{
    switch (colour) {
    case IconColour::Black: return kVgaBlack;
    case IconColour::White: return kVgaWhite;
    case IconColour::Cyan: return kVgaCyan;
    case IconColour::LightGrey: return kVgaLightGrey;
    case IconColour::DarkGrey: return kVgaDarkGrey;
    case IconColour::Transparent: break;
    }
    return IconImage::kTransparent;
}

// Two colours only: the title strip turns solid black, its underline white,
// and the grey wedge becomes a checkerboard.
int monochromeIndex(IconColour colour, int x, int y)
{
    switch (colour) {
    case IconColour::Black:
    case IconColour::Cyan: return kMonoBlack;
    case IconColour::White:
    case IconColour::LightGrey: return kMonoWhite;
    // The coordinates matter for this colour alone: an even sum gives black, an odd one white.
    case IconColour::DarkGrey: return (x + y) % 2 == 0 ? kMonoBlack : kMonoWhite;
    case IconColour::Transparent: break;
    }
    return IconImage::kTransparent;
}

} // namespace

const std::array<Rgb, 16>& vgaPalette()
{
    return kVgaPalette;
}

// Starts fully transparent and sets only the pixels that a shape covers.
IconPicture paintIcon(int size)
{
    IconPicture picture(size, size, IconColour::Transparent);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (windowAt(x, y, size))
                picture.at(x, y) = windowColour(x, y, size);
            else if (insideWedge(designPoint(x, y, size)))
                picture.at(x, y) = IconColour::DarkGrey;
        }
    }
    return picture;
}

IconImage toVgaIconImage(const IconPicture& picture)
{
    IconImage image{4,
                    {kVgaPalette.begin(), kVgaPalette.end()},
                    Raster<int>(picture.width(), picture.height())};
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            image.pixels.at(x, y) = vgaIndex(picture.at(x, y));
    return image;
}

// The palette order has to match kMonoBlack and kMonoWhite, and its two entries are what encodeIco
// demands of a 1-bit image.
IconImage toMonochromeIconImage(const IconPicture& picture)
{
    IconImage image{1,
                    {kVgaPalette[kVgaBlack], kVgaPalette[kVgaWhite]},
                    Raster<int>(picture.width(), picture.height())};
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            image.pixels.at(x, y) = monochromeIndex(picture.at(x, y), x, y);
    return image;
}

RgbaImage toRgbaImage(const IconPicture& picture)
{
    RgbaImage image(picture.width(), picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int index = vgaIndex(picture.at(x, y));
            // Transparent has no palette entry, so it must be skipped before the lookup; the pixel
            // keeps the value the image was created with.
            if (index == IconImage::kTransparent)
                continue;
            const Rgb& c = kVgaPalette[static_cast<std::size_t>(index)];
            image.at(x, y) = {c.r, c.g, c.b, 255};
        }
    }
    return image;
}

} // namespace glimmox::drawing
