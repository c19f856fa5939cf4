#pragma once

#include "byte_buffer.h"
#include "raster.h"

#include <vector>

namespace glimmox::drawing {

// One palette image inside an icon file.
struct IconImage {
    static constexpr int kTransparent = -1;

    int bitsPerPixel = 4;     // 1 or 4
    std::vector<Rgb> palette; // exactly 2 to the power of bitsPerPixel entries
    Raster<int> pixels;       // palette indices, or kTransparent
};

// Encodes an icon resource; each image carries its own transparency mask.
Bytes encodeIco(const std::vector<IconImage>& images);

} // namespace glimmox::drawing
