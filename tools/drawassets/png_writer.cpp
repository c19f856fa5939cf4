/*
 * Builds a complete PNG in memory: signature, header chunk, one image data chunk and an end chunk.
 * Pixels become filter-tagged rows, those are wrapped uncompressed in a zlib stream, and putChunk
 * frames the result. Two checksums apply at different levels, adler32 over the raw rows and crc32
 * over each chunk.
 */
#include "png_writer.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace glimmox::drawing {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint32_t kCrcPolynomial = 0xEDB88320u; // reflected IEEE 802.3
constexpr std::uint32_t kAdlerModulus = 65521u;
constexpr std::size_t kMaxStoredBlock = 65535;
constexpr std::uint8_t kBitDepth = 8;
constexpr std::uint8_t kColourTypeRgba = 6;
constexpr std::uint8_t kFilterNone = 0;
constexpr std::uint8_t kZlibMethodByte = 0x78; // deflate, 32K window
constexpr std::uint8_t kZlibFlagsByte = 0x01;  // fastest level; makes the header a multiple of 31

// Each entry is the effect of shifting one byte value through the CRC bit by bit, low bit first,
// which lets crc32 take a whole byte per step.
std::array<std::uint32_t, 256> makeCrcTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < table.size(); ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1u) ? kCrcPolynomial ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

// The length counts the data alone, while the CRC also covers the four type letters, hence the
// joined buffer.
void putChunk(Bytes& out, std::string_view type, const Bytes& data)
{
    putBe32(out, static_cast<std::uint32_t>(data.size()));
    Bytes typed(type.begin(), type.end());
    append(typed, data);
    append(out, typed);
    putBe32(out, crc32(typed));
}

Bytes headerChunk(const RgbaImage& image)
{
    Bytes data;
    putBe32(data, static_cast<std::uint32_t>(image.width()));
    putBe32(data, static_cast<std::uint32_t>(image.height()));
    data.push_back(kBitDepth);
    data.push_back(kColourTypeRgba);
    data.push_back(0); // compression: deflate
    data.push_back(0); // filter method: adaptive
    data.push_back(0); // no interlace
    return data;
}

Bytes filteredScanlines(const RgbaImage& image)
{
    Bytes raw;
    for (int y = 0; y < image.height(); ++y) {
        // PNG expects a filter byte before every row, so a 2 by 1 image gives 1 + 2 * 4 = 9 bytes.
        raw.push_back(kFilterNone);
        for (int x = 0; x < image.width(); ++x) {
            const Rgba& pixel = image.at(x, y);
            raw.insert(raw.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
        }
    }
    return raw;
}

Bytes storedZlibStream(const Bytes& raw)
{
    Bytes out{kZlibMethodByte, kZlibFlagsByte};
    std::size_t offset = 0;
    // The body runs at least once, so empty input still yields the final block the format
    // requires. An input of 100000 bytes gives blocks of 65535 and 34465, with only the second
    // marked last.
    do {
        const std::size_t length = std::min(kMaxStoredBlock, raw.size() - offset);
        const bool last = offset + length == raw.size();
        putByte(out, last ? 1u : 0u); // BFINAL bit, BTYPE 00 (stored)
        putLe16(out, static_cast<std::uint32_t>(length));
        // A stored block repeats its length as a one's complement so that decoders can check it.
        putLe16(out, static_cast<std::uint32_t>(~length));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(offset),
                   raw.begin() + static_cast<std::ptrdiff_t>(offset + length));
        offset += length;
    } while (offset < raw.size());
    putBe32(out, adler32(raw));
    return out;
}

} // namespace

std::uint32_t crc32(std::span<const std::uint8_t> data)
{
    // Built on the first call and reused afterwards; initialisation of a local static is
    // thread-safe.
    static const std::array<std::uint32_t, 256> table = makeCrcTable();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::uint8_t byte : data)
        c = table[(c ^ byte) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t adler32(std::span<const std::uint8_t> data)
{
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::uint8_t byte : data) {
        // Reducing at every step keeps both sums below 65521, so neither can overflow and each
        // fits its 16-bit half of the result.
        a = (a + byte) % kAdlerModulus;
        b = (b + a) % kAdlerModulus;
    }
    return (b << 16) | a;
}

Bytes encodePng(const RgbaImage& image)
{
    Bytes out(kSignature.begin(), kSignature.end());
    putChunk(out, "IHDR", headerChunk(image));
    putChunk(out, "IDAT", storedZlibStream(filteredScanlines(image)));
    putChunk(out, "IEND", {});
    return out;
}

} // namespace glimmox::drawing
