/*
 * Turns a string into a list of slanted ink pixels, then either measures that list or paints it
 * twice, first as shadow and then as ink. Measuring and drawing share inkPoints and
 * boundsWithShadow, so the box reported for a text is the one used to centre it. The glyph table
 * is constant and no state is kept between calls.
 */
#include "pixel_font.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace glimmox::drawing {
namespace {

// Glyph cells are 13 rows: 3 for ascenders, 7 for the x-height, 3 for descenders.
constexpr int kCellRows = 13;
// Italic slant: one column to the right for every this many rows above the descender.
constexpr int kRowsPerSlantStep = 3;
// A space has no glyph; the pen moves by this plus the letter spacing, so 5 columns at a spacing
// of 2.
constexpr int kSpaceWidth = 3;

using GlyphRows = std::array<std::string_view, kCellRows>;

// One letter's picture, where '#' is ink and other characters are blank. Rows may be shorter than
// the glyph or empty, and the missing columns count as blank.
struct Glyph {
    char letter;
    GlyphRows rows;
};

// clang-format off
constexpr std::array kGlyphs = {
    Glyph{'G', {".######.",
                "##....##",
                "##......",
                "##......",
                "##..####",
                "##....##",
                "##....##",
                "##....##",
                "##....##",
                ".######.",
                "", "", ""}},
    Glyph{'T', {"######",
                "######",
                "..##..",
                "..##..",
                "..##..",
                "..##..",
                "..##..",
                "..##..",
                "..##..",
                "..##..",
                "", "", ""}},
    Glyph{'a', {"", "", "",
                ".####.",
                "....##",
                ".#####",
                "##..##",
                "##..##",
                "##..##",
                ".#####",
                "", "", ""}},
    Glyph{'b', {"##....",
                "##....",
                "##....",
                "#####.",
                "##..##",
                "##..##",
                "##..##",
                "##..##",
                "##..##",
                "#####.",
                "", "", ""}},
    Glyph{'e', {"", "", "",
                ".####.",
                "##..##",
                "##..##",
                "######",
                "##....",
                "##....",
                ".#####",
                "", "", ""}},
    Glyph{'i', {"##",
                "##",
                "..",
                "##",
                "##",
                "##",
                "##",
                "##",
                "##",
                "##",
                "", "", ""}},
    Glyph{'l', {"##",
                "##",
                "##",
                "##",
                "##",
                "##",
                "##",
                "##",
                "##",
                "##",
                "", "", ""}},
    Glyph{'m', {"", "", "",
                "#########.",
                "##..##..##",
                "##..##..##",
                "##..##..##",
                "##..##..##",
                "##..##..##",
                "##..##..##",
                "", "", ""}},
    Glyph{'o', {"", "", "",
                ".####.",
                "##..##",
                "##..##",
                "##..##",
                "##..##",
                "##..##",
                ".####.",
                "", "", ""}},
    Glyph{'x', {"", "", "",
                "##..##",
                "##..##",
                ".####.",
                "..##..",
                ".####.",
                "##..##",
                "##..##",
                "", "", ""}},
    Glyph{'y', {"", "", "",
                "##..##",
                "##..##",
                "##..##",
                "##..##",
                "##..##",
                "##..##",
                ".#####",
                "....##",
                "....##",
                "#####.",}},
};
// clang-format on

int glyphWidth(const Glyph& glyph)
{
    // The longest row sets the width, since unused rows are empty strings: 'm' is 10 columns wide
    // and 'i' is 2.
    std::size_t width = 0;
    for (std::string_view row : glyph.rows)
        width = std::max(width, row.size());
    return static_cast<int>(width);
}

// Matches case exactly, so 'g' is not found although 'G' is. The returned reference points into
// the constant table and stays valid for the whole run.
const Glyph& findGlyph(char letter)
{
    const auto found = std::find_if(kGlyphs.begin(), kGlyphs.end(), [letter](const Glyph& glyph) {
        return glyph.letter == letter;
    });
    if (found == kGlyphs.end())
        throw std::invalid_argument(std::string("pixel font has no letter '") + letter + "'");
    return *found;
}

// Integer division moves rows in steps: row 0 shifts by 12 / 3 = 4 columns, row 9, the last above
// the descenders, by 1, and rows 10 to 12 not at all.
int slant(int row)
{
    return (kCellRows - 1 - row) / kRowsPerSlantStep;
}

struct Point {
    int x;
    int y;
};

// Ink pixels of the text relative to the top-left of its first glyph cell.
std::vector<Point> inkPoints(std::string_view text, int letterSpacing)
{
    std::vector<Point> points;
    int penX = 0;
    for (char letter : text) {
        // Spaces must be handled before the lookup, which would throw for them. They add no
        // points, so leading and trailing spaces do not widen the measured box.
        if (letter == ' ') {
            penX += kSpaceWidth + letterSpacing;
            continue;
        }
        const Glyph& glyph = findGlyph(letter);
        for (int row = 0; row < kCellRows; ++row) {
            const std::string_view bits = glyph.rows[static_cast<std::size_t>(row)];
            for (std::size_t column = 0; column < bits.size(); ++column) {
                if (bits[column] == '#')
                    points.push_back({penX + static_cast<int>(column) + slant(row), row});
            }
        }
        // The advance uses the upright width. Every glyph shifts a given row by the same amount,
        // so the slant leaves the gaps between letters unchanged even though the tops lean past
        // their cells.
        penX += glyphWidth(glyph) + letterSpacing;
    }
    return points;
}

PixelBox boundsWithShadow(const std::vector<Point>& points)
{
    // The default box has right = -1, so text without ink gets a width of -1 - 0 + 1 = 0.
    if (points.empty())
        return {};
    PixelBox box{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const Point& p : points) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        // The extra 1 is the shadow pixel, not an exclusive bound: a single point at (4, 2) gives
        // left 4, top 2, right 5, bottom 3. Left and top need no allowance because the shadow
        // falls only down and right.
        box.right = std::max(box.right, p.x + 1);
        box.bottom = std::max(box.bottom, p.y + 1);
    }
    return box;
}

// Clips to the image, because Image::at does no bounds check; text that runs over an edge is cut
// off there.
void plot(Image& image, int x, int y, Rgb colour)
{
    if (image.contains(x, y))
        image.at(x, y) = colour;
}

} // namespace

PixelBox measureText(std::string_view text, const TextStyle& style)
{
    return boundsWithShadow(inkPoints(text, style.letterSpacing));
}

void drawTextCentred(Image& image, std::string_view text, int centreX, int top,
                     const TextStyle& style)
{
    // All points are gathered before the first pixel is written, so a letter missing from the font
    // throws with the image untouched.
    const std::vector<Point> points = inkPoints(text, style.letterSpacing);
    const PixelBox box = boundsWithShadow(points);
    const int width = box.right - box.left + 1;
    // Subtracting box.left cancels the slant's indent and any leading spaces. With centreX 135 and
    // a width of 10 the text covers columns 130 to 139; an even width puts the spare column on the
    // left.
    const int offsetX = centreX - width / 2 - box.left;
    const int offsetY = top - box.top;
    // The whole shadow goes down first. Drawing shadow and ink point by point would let one
    // pixel's shadow overwrite ink already placed to its lower right.
    for (const Point& p : points)
        plot(image, p.x + offsetX + 1, p.y + offsetY + 1, style.shadow);
    for (const Point& p : points)
        plot(image, p.x + offsetX, p.y + offsetY, style.ink);
}

} // namespace glimmox::drawing
