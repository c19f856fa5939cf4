/*
 * Writes an image as a bitmap file in one pass: file header, info header, then the pixel rows from
 * the bottom up. All sizes are worked out first, because the headers state them before any pixel
 * is written.
 */
#include "bmp_writer.h"

namespace glimmox::drawing {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kBitsPerPixel = 24;
constexpr std::uint32_t kNoCompression = 0;
constexpr std::uint32_t kPixelsPerMetre = 2835; // 72 dots per inch

// Rounds a row of 3-byte pixels up to a multiple of 4, as the format requires: 5 pixels take 15
// bytes, and (15 + 3) & ~3 gives 16.
std::uint32_t rowStride(int width)
{
    return (static_cast<std::uint32_t>(width) * 3u + 3u) & ~3u;
}

} // namespace

Bytes encodeBmp(const Image& image)
{
    // A 16 by 14 image has a stride of 48 and 672 pixel bytes; with the 54 header bytes the file
    // is 726 long.
    const std::uint32_t stride = rowStride(image.width());
    const std::uint32_t pixelBytes = stride * static_cast<std::uint32_t>(image.height());
    const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize;

    Bytes out;
    out.reserve(pixelOffset + pixelBytes);
    putByte(out, 'B');
    putByte(out, 'M');
    putLe32(out, pixelOffset + pixelBytes);
    putLe32(out, 0); // two reserved words
    putLe32(out, pixelOffset);

    putLe32(out, kInfoHeaderSize);
    putLe32(out, static_cast<std::uint32_t>(image.width()));
    putLe32(out, static_cast<std::uint32_t>(image.height())); // positive: bottom-up
    putLe16(out, 1);                                          // planes
    putLe16(out, kBitsPerPixel);
    putLe32(out, kNoCompression);
    putLe32(out, pixelBytes);
    putLe32(out, kPixelsPerMetre);
    putLe32(out, kPixelsPerMetre);
    putLe32(out, 0); // colours used
    putLe32(out, 0); // important colours

    for (int y = image.height() - 1; y >= 0; --y) {
        const std::size_t rowStart = out.size();
        for (int x = 0; x < image.width(); ++x) {
            const Rgb& pixel = image.at(x, y);
            // The format stores blue first.
            putByte(out, pixel.b);
            putByte(out, pixel.g);
            putByte(out, pixel.r);
        }
        // Fills the row up to the stride with zeros.
        out.resize(rowStart + stride, 0);
    }
    return out;
}

} // namespace glimmox::drawing
