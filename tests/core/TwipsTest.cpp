/*
 * Checks that TwipsToPixels divides twips by the twips in a pixel and rounds to a whole pixel, on
 * both sides of zero.
 */
#include "platform/Twips.h"

#include <gtest/gtest.h>

namespace glimmox {
namespace {

struct TwipsCase {
    double twips;
    double twipsPerPixel;
    int pixels;
};

TEST(TwipsToPixels, RoundsHalvesToEven)
{
    // 37.5 / 15 is 2.5 and goes down to 2, while 52.5 / 15 is 3.5 and goes up to 4.
    const TwipsCase cases[] = {
        {4035, 15, 269}, {1590, 15, 106}, {22.5, 15, 2},   {37.5, 15, 2},
        {52.5, 15, 4},   {150, 12, 12},   {1530, 12, 128}, {-22.5, 15, -2},
        {-37.5, 15, -2}, {-52.5, 15, -4}, {-7.5, 15, 0},   {-1530, 12, -128},
    };
    for (const TwipsCase& c : cases)
        EXPECT_EQ(TwipsToPixels(c.twips, c.twipsPerPixel), c.pixels)
            << c.twips << " twips at " << c.twipsPerPixel;
}

} // namespace
} // namespace glimmox
