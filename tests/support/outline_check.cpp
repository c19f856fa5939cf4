// Checks a picture of the window's outline against the outline worked out from its design.
//   outline_check MASK.png TWIPS_PER_PIXEL [SCALE]
// MASK is white where the window paints and black where the desktop shows, cut to the window;
// SCALE is how many of its pixels across one pixel of the design's density takes (a compositor's
// output scale). At a whole SCALE each pixel of the design is a block of the picture's, all of it
// one way; at a fractional one (1.25, 1.5) a pixel of the picture shows the pixel of the design
// its centre lies in, and on the line between two the earlier one, as a region scaled by the
// toolkit's rounding of its edges covers it. Prints what differs and fails, or prints nothing and
// succeeds.
#include "DesignOutline.h"

#include <QImage>

#include <cmath>
#include <cstdio>
#include <string>

using glimmox::testing::DesignOutline;

namespace {

constexpr int kUsage = 2;
constexpr std::size_t kPixelsListed = 8;
constexpr double kOnTheLine = 1e-9;

enum class Block { Covered, Bare, Mixed };

// A pixel of the design's density, as the picture shows it: all of its block white, all black,
// or neither.
Block blockAt(const QImage& mask, int x, int y, int scale)
{
    int white = 0;
    for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx)
            white += qGray(mask.pixel(x * scale + dx, y * scale + dy)) > 127 ? 1 : 0;
    return white == scale * scale ? Block::Covered : white == 0 ? Block::Bare : Block::Mixed;
}

// The pixel of the design that the picture's pixel PIXEL shows along one axis.
int designPixel(int pixel, double scale)
{
    const double centre = (pixel + 0.5) / scale;
    const double whole = std::round(centre);
    return std::abs(centre - whole) < kOnTheLine ? static_cast<int>(whole) - 1
                                                 : static_cast<int>(std::floor(centre));
}

// Every pixel of MASK against the design pixel it shows; prints the first few that differ.
int checkFractional(const QImage& mask, const DesignOutline& design, double scale)
{
    std::size_t wrong = 0;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            const bool covered = qGray(mask.pixel(x, y)) > 127;
            if (covered == design.covers(designPixel(x, scale), designPixel(y, scale)))
                continue;
            if (++wrong <= kPixelsListed)
                std::printf("pixel %d,%d is %s at scale %g\n", x, y,
                            covered ? "covered, the design leaves it out"
                                    : "left out, the design covers it",
                            scale);
        }
    if (wrong > kPixelsListed)
        std::printf("%zu pixels differ in all\n", wrong);
    return wrong == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4) {
        std::fputs("usage: outline_check MASK.png TWIPS_PER_PIXEL [SCALE]\n", stderr);
        return kUsage;
    }
    const QImage mask(QString::fromLocal8Bit(argv[1]));
    const double twipsPerPixel = std::stod(argv[2]);
    const double given = argc == 4 ? std::stod(argv[3]) : 1.0;
    if (mask.isNull() || twipsPerPixel <= 0 || given < 1) {
        std::fprintf(stderr, "outline_check: cannot read %s, or a bad density or scale\n", argv[1]);
        return kUsage;
    }
    if (given != std::floor(given))
        return checkFractional(mask, DesignOutline(twipsPerPixel, twipsPerPixel), given);
    const int scale = static_cast<int>(given);
    const int width = mask.width() / scale;
    const int height = mask.height() / scale;
    bool mixed = false;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (blockAt(mask, x, y, scale) == Block::Mixed && !mixed) {
                std::printf("pixel %d,%d is only partly covered at scale %d\n", x, y, scale);
                mixed = true;
            }
    const DesignOutline design(twipsPerPixel, twipsPerPixel);
    const auto wrong = design.mismatches(
        [&](int x, int y) { return blockAt(mask, x, y, scale) == Block::Covered; },
        {0, 0, width, height});
    for (const std::string& line : wrong)
        std::printf("%s\n", line.c_str());
    return wrong.empty() && !mixed ? 0 : 1;
}
