#pragma once

#include "byte_buffer.h"
#include "raster.h"

namespace glimmox::drawing {

// Encodes an uncompressed 24-bit bottom-up Windows bitmap.
Bytes encodeBmp(const Image& image);

} // namespace glimmox::drawing
