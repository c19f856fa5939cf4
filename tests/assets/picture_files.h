#pragma once

// Plain readers for the committed picture files, written apart from the
// drawing tool so that the tests check the files rather than echo the encoder.

#include <array>
#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

namespace assets_test {

using Bytes = std::vector<std::uint8_t>;

Bytes readAsset(std::string_view name);

std::uint32_t le16(const Bytes& bytes, std::size_t offset);
std::uint32_t le32(const Bytes& bytes, std::size_t offset);
std::int32_t le32Signed(const Bytes& bytes, std::size_t offset);

struct Colour {
    int r = 0;
    int g = 0;
    int b = 0;

    friend bool operator==(const Colour&, const Colour&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Colour& c)
    {
        return out << '(' << c.r << ", " << c.g << ", " << c.b << ')';
    }
};

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels; // top row first

    const Colour& at(int x, int y) const
    {
        return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
};

// A 24-bit bottom-up BMP as committed; throws for anything else.
Bitmap decodeBmp(const Bytes& file);

struct IconEntry {
    int width = 0;
    int height = 0;
    int colourCount = 0;
    int planes = 0;
    int bitCount = 0;
    std::uint32_t size = 0;
    std::uint32_t offset = 0;
};

std::vector<IconEntry> iconDirectory(const Bytes& file);

struct IconBitmap {
    std::int32_t headerSize = 0;
    std::int32_t width = 0;
    std::int32_t height = 0; // colour rows plus mask rows
    int bitCount = 0;
    std::vector<Colour> palette;
    std::vector<int> indices;      // top row first
    std::vector<bool> transparent; // top row first, from the AND mask
    std::size_t encodedSize = 0;   // header, palette, colour rows and mask rows

    int indexAt(int x, int y) const { return indices[std::size_t(y * width + x)]; }
    bool transparentAt(int x, int y) const { return transparent[std::size_t(y * width + x)]; }
};

IconBitmap decodeIconBitmap(const Bytes& file, const IconEntry& entry);

struct PngPicture {
    int width = 0;
    int height = 0;
    int bitDepth = 0;
    int colourType = 0;
    std::vector<std::array<int, 4>> pixels; // RGBA, top row first

    const std::array<int, 4>& at(int x, int y) const { return pixels[std::size_t(y * width + x)]; }
};

// Checks the signature and every chunk CRC and the zlib checksum; reads only
// stored deflate blocks and unfiltered scanlines.
PngPicture decodePng(const Bytes& file);

} // namespace assets_test
