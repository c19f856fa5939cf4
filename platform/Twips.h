#pragma once

#include <cmath>
#include <cstdint>

namespace glimmox {

// The forms model's unit: a twip is 1/1440 inch.
constexpr double kTwipsPerInch = 1440.0;

// Nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4), in any rounding
// mode the floating-point unit is left in.
inline std::int32_t RoundHalfEven(double value)
{
    const double nearest = std::round(value);
    if (std::fabs(value - std::trunc(value)) == 0.5)
        return static_cast<std::int32_t>(2.0 * std::round(value / 2.0));
    return static_cast<std::int32_t>(nearest);
}

// Twips to whole device pixels, halves to the even neighbour.
inline std::int32_t TwipsToPixels(double twips, double twipsPerPixel)
{
    return RoundHalfEven(twips / twipsPerPixel);
}

} // namespace glimmox
