#pragma once

#include <cstdint>

namespace glimmox {

// Left edge, in twips, that centres a window across a screen. Sizes in twips; the difference is
// rounded half to even before the division, which truncates toward zero.
std::int32_t CentredLeft(double screenWidth, double windowWidth);

// Top edge, in twips, that leaves twice as much room below the window as above it.
std::int32_t ThirdDownTop(double screenHeight, double windowHeight);

} // namespace glimmox
