/*
 * Defines the pixel types and the grid that holds them, stored row by row in one vector that the
 * raster owns. Copying a raster therefore copies its pixels.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace glimmox::drawing {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// A rectangular grid of pixels addressed from the top-left corner.
template <typename Pixel> class Raster {
  public:
    // Sizes must not be negative: the casts to size_t would turn them into huge counts. Without a
    // fill, pixels start zeroed, which for Rgba means fully transparent.
    Raster(int width, int height, Pixel fill = {})
        : width_(width), height_(height),
          pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill)
    {}

    int width() const { return width_; }
    int height() const { return height_; }

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Unchecked: coordinates must satisfy contains(). In a raster 10 wide, (10, 0) would land on
    // (0, 1).
    Pixel& at(int x, int y) { return pixels_[index(x, y)]; }
    const Pixel& at(int x, int y) const { return pixels_[index(x, y)]; }

  private:
    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

using Image = Raster<Rgb>;
using RgbaImage = Raster<Rgba>;

} // namespace glimmox::drawing
