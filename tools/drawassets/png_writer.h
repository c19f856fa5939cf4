#pragma once

#include "byte_buffer.h"
#include "raster.h"

#include <cstdint>
#include <span>

namespace glimmox::drawing {

std::uint32_t crc32(std::span<const std::uint8_t> data);
std::uint32_t adler32(std::span<const std::uint8_t> data);

// Encodes an 8-bit RGBA PNG. The image data is deflated with stored blocks
// only: the pictures are tiny, and the output stays trivially reproducible.
Bytes encodePng(const RgbaImage& image);

} // namespace glimmox::drawing
