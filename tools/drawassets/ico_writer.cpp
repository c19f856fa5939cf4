/*
 * Builds an icon file from palette images: a directory header, one directory entry per image, then
 * the image bodies in the same order. Each body is checked and encoded before its entry is
 * written, because the entry states the body's size and offset. The bodies wait in a list until
 * the directory is complete. A body holds a header, the palette, the colour rows and a one-bit
 * transparency mask.
 */
#include "ico_writer.h"

#include <stdexcept>

namespace glimmox::drawing {
namespace {

constexpr std::uint32_t kDirectoryHeaderSize = 6;
constexpr std::uint32_t kDirectoryEntrySize = 16;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kIconResourceType = 1;
// The directory has one byte for each dimension, and 0 in it means 256.
constexpr int kMaxDirectoryDimension = 255;

// Rounds a row up to whole 32-bit words: 16 pixels at 4 bits are 64 bits or 8 bytes, while their
// 16 mask bits still take 4 bytes.
std::uint32_t rowStride(int width, int bitsPerPixel)
{
    return ((static_cast<std::uint32_t>(width * bitsPerPixel) + 31u) / 32u) * 4u;
}

// Throws unless the palette is exactly full, 2 or 16 colours. The body's header gives no colour
// count of its own, so readers derive it from the depth.
void checkImage(const IconImage& image)
{
    const bool supportedDepth = image.bitsPerPixel == 1 || image.bitsPerPixel == 4;
    if (!supportedDepth || image.palette.size() != (1u << image.bitsPerPixel))
        throw std::invalid_argument("icon image needs a 1 or 4 bit palette");
    if (image.pixels.width() > kMaxDirectoryDimension ||
        image.pixels.height() > kMaxDirectoryDimension)
        throw std::invalid_argument("icon image too large for a palette icon");
}

// Packs one row of sub-byte values, most significant bits first.
void putPackedRow(Bytes& out, const std::vector<unsigned>& values, int bitsPerValue,
                  std::uint32_t stride)
{
    const std::size_t rowStart = out.size();
    unsigned byte = 0;
    int filled = 0;
    // Each value must fit in bitsPerValue, or it would spill into its neighbour. With widths of 1
    // or 4, filled reaches exactly 8: the 4-bit values 1 and 14 pack into 0x1E.
    for (unsigned value : values) {
        byte = (byte << bitsPerValue) | value;
        filled += bitsPerValue;
        if (filled == 8) {
            putByte(out, byte);
            byte = 0;
            filled = 0;
        }
    }
    // Moves a part-filled byte to the high end: the three bits 101 become 0xA0.
    if (filled > 0)
        putByte(out, byte << (8 - filled));
    out.resize(rowStart + stride, 0);
}

// For a 32 by 32 image at 4 bits this gives 40 header bytes, 64 palette bytes and 32 rows of 16 +
// 4 bytes, 744 in all.
Bytes imageData(const IconImage& image)
{
    const int width = image.pixels.width();
    const int height = image.pixels.height();
    const std::uint32_t colourStride = rowStride(width, image.bitsPerPixel);
    const std::uint32_t maskStride = rowStride(width, 1);

    Bytes out;
    putLe32(out, kInfoHeaderSize);
    putLe32(out, static_cast<std::uint32_t>(width));
    putLe32(out, static_cast<std::uint32_t>(height * 2)); // colour rows then mask rows
    putLe16(out, 1);
    putLe16(out, static_cast<std::uint32_t>(image.bitsPerPixel));
    putLe32(out, 0); // no compression
    putLe32(out, (colourStride + maskStride) * static_cast<std::uint32_t>(height));
    putLe32(out, 0);
    putLe32(out, 0);
    putLe32(out, 0);
    putLe32(out, 0);

    for (const Rgb& colour : image.palette)
        out.insert(out.end(), {colour.b, colour.g, colour.r, 0});

    // Transparent pixels carry index 0 (black) so that AND-then-XOR leaves the screen as is.
    std::vector<unsigned> colours(static_cast<std::size_t>(width));
    std::vector<unsigned> mask(static_cast<std::size_t>(width));
    // Rows are stored from the bottom up, for the colours and for the mask alike.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const int index = image.pixels.at(x, y);
            colours[static_cast<std::size_t>(x)] =
                index == IconImage::kTransparent ? 0u : static_cast<unsigned>(index);
        }
        putPackedRow(out, colours, image.bitsPerPixel, colourStride);
    }
    // A mask bit of 1 marks a pixel where the screen shows through.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x)
            mask[static_cast<std::size_t>(x)] = image.pixels.at(x, y) == IconImage::kTransparent;
        putPackedRow(out, mask, 1, maskStride);
    }
    return out;
}

} // namespace

Bytes encodeIco(const std::vector<IconImage>& images)
{
    Bytes out;
    putLe16(out, 0);
    putLe16(out, kIconResourceType);
    putLe16(out, static_cast<std::uint32_t>(images.size()));

    std::vector<Bytes> bodies;
    // The first body follows the whole directory: with three images it starts at 6 + 3 * 16 = 54.
    std::uint32_t offset =
        kDirectoryHeaderSize + kDirectoryEntrySize * static_cast<std::uint32_t>(images.size());
    for (const IconImage& image : images) {
        checkImage(image);
        bodies.push_back(imageData(image));
        putByte(out, static_cast<unsigned>(image.pixels.width()));
        putByte(out, static_cast<unsigned>(image.pixels.height()));
        putByte(out, static_cast<unsigned>(image.palette.size()));
        putByte(out, 0);
        putLe16(out, 1); // planes
        putLe16(out, static_cast<std::uint32_t>(image.bitsPerPixel));
        putLe32(out, static_cast<std::uint32_t>(bodies.back().size()));
        putLe32(out, offset);
        // Has to grow by exactly what the final loop appends, or later entries would point into
        // the wrong body.
        offset += static_cast<std::uint32_t>(bodies.back().size());
    }
    for (const Bytes& body : bodies)
        append(out, body);
    return out;
}

} // namespace glimmox::drawing
