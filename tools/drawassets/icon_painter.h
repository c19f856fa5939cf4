#pragma once

#include "ico_writer.h"
#include "raster.h"

#include <array>
#include <cstdint>

namespace glimmox::drawing {

enum class IconColour : std::uint8_t { Transparent, Black, White, Cyan, LightGrey, DarkGrey };

using IconPicture = Raster<IconColour>;

// The standard 16-colour VGA palette in Windows order.
const std::array<Rgb, 16>& vgaPalette();

// The application icon, a slanted blank window with its shadow wedge, drawn
// for a square of the given size.
IconPicture paintIcon(int size);

IconImage toVgaIconImage(const IconPicture& picture);
IconImage toMonochromeIconImage(const IconPicture& picture);
RgbaImage toRgbaImage(const IconPicture& picture);

} // namespace glimmox::drawing
