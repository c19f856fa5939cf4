// Checks a picture of the window's outline against the outline worked out from its design.
//   outline_check MASK.png TWIPS_PER_PIXEL [SCALE]
// MASK is white where the window paints and black where the desktop shows, cut to the window;
// SCALE is how many of its pixels across one pixel of the design's density takes (a compositor's
// output scale). Prints what differs and fails, or prints nothing and succeeds.
#include "DesignOutline.h"

#include <QImage>

#include <cstdio>
#include <string>

using glimmox::testing::DesignOutline;

namespace {

constexpr int kUsage = 2;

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

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4) {
        std::fputs("usage: outline_check MASK.png TWIPS_PER_PIXEL [SCALE]\n", stderr);
        return kUsage;
    }
    const QImage mask(QString::fromLocal8Bit(argv[1]));
    const double twipsPerPixel = std::stod(argv[2]);
    const int scale = argc == 4 ? std::stoi(argv[3]) : 1;
    if (mask.isNull() || twipsPerPixel <= 0 || scale < 1) {
        std::fprintf(stderr, "outline_check: cannot read %s, or a bad density or scale\n", argv[1]);
        return kUsage;
    }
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
