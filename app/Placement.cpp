/*
 * Turns leftover screen space into a window position; a window larger than the screen can give
 * negative edges.
 */
#include "Placement.h"

#include "platform/Twips.h"

namespace glimmox {

std::int32_t CentredLeft(double screenWidth, double windowWidth)
{
    return RoundHalfEven(screenWidth - windowWidth) / 2;
}

std::int32_t ThirdDownTop(double screenHeight, double windowHeight)
{
    return RoundHalfEven(screenHeight - windowHeight) / 3;
}

} // namespace glimmox
