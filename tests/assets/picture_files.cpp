/*
 * Decodes BMP, icon and PNG bytes into plain pixel lists, top row first, for the asset tests.
 * readAsset loads a file; the little-endian readers serve the BMP and icon decoders as well as the
 * deflate lengths, while PNG fields go through be32. An icon is read in two steps: iconDirectory
 * lists the entries, and decodeIconBitmap takes one of them. decodePng checks each chunk, joins
 * the image data and passes it to inflateStored. Input outside the narrow accepted forms ends in
 * an exception, not in a partial picture.
 */
#include "picture_files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace assets_test {
namespace {

// Throws instead of using a test assertion, so a bad file fails whichever test is decoding it.
void require(bool condition, const char* what)
{
    if (!condition)
        throw std::runtime_error(what);
}

std::uint32_t be32(const Bytes& bytes, std::size_t offset)
{
    require(offset + 4 <= bytes.size(), "read past the end");
    return std::uint32_t(bytes[offset]) << 24 | std::uint32_t(bytes[offset + 1]) << 16 |
           std::uint32_t(bytes[offset + 2]) << 8 | bytes[offset + 3];
}

// Bit by bit, without a table, to stay independent of the encoder.
std::uint32_t slowCrc32(const std::uint8_t* data, std::size_t length)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < length; ++i) {
        crc ^= data[i];
        // The subtraction makes a mask: a low bit of 1 gives all ones and applies the polynomial,
        // a low bit of 0 gives zero and leaves only the shift.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Sum a starts at 1 and sum b adds up each value of a, so b depends on the order of the bytes.
// Empty input gives 1.
std::uint32_t slowAdler32(const Bytes& data)
{
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::uint8_t byte : data) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    return b << 16 | a;
}

// Unpacks a zlib stream by copying its stored blocks one after another, then checks the result
// against the trailing checksum. The smallest size is the 2-byte header plus the 4-byte checksum.
Bytes inflateStored(const Bytes& zlib)
{
    require(zlib.size() >= 6, "zlib stream too short");
    require((zlib[0] & 0x0F) == 8, "zlib method is not deflate");
    // The two header bytes, read as one big-endian number, must divide by 31: 0x78 0x01 is 30721,
    // which is 31 * 991.
    require((zlib[0] * 256 + zlib[1]) % 31 == 0, "zlib header check failed");
    Bytes out;
    std::size_t pos = 2;
    bool last = false;
    while (!last) {
        require(pos + 5 <= zlib.size(), "truncated deflate block");
        last = (zlib[pos] & 1) != 0;
        // The low bit marks the last block. The rest must be zero: two bits of block type, where 0
        // means stored, and the padding up to the next byte.
        require((zlib[pos] >> 1) == 0, "deflate block is not stored");
        const std::uint32_t length = le16(zlib, pos + 1);
        // The length is followed by its one's complement, so the two XOR to all ones: 5 and 0xFFFA
        // give 0xFFFF.
        require((length ^ le16(zlib, pos + 3)) == 0xFFFF, "stored length check failed");
        pos += 5;
        require(pos + length <= zlib.size(), "stored block runs past the end");
        out.insert(out.end(), zlib.begin() + std::ptrdiff_t(pos),
                   zlib.begin() + std::ptrdiff_t(pos + length));
        pos += length;
    }
    // Exactly the four checksum bytes may remain, which also keeps the be32 read below in range.
    require(pos + 4 == zlib.size(), "unexpected bytes after the deflate stream");
    require(be32(zlib, pos) == slowAdler32(out), "Adler-32 mismatch");
    return out;
}

} // namespace

Bytes readAsset(std::string_view name)
{
    const std::string path = std::string(GLIMMOX_ASSETS_DIR) + "/" + std::string(name);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t le16(const Bytes& bytes, std::size_t offset)
{
    require(offset + 2 <= bytes.size(), "read past the end");
    return std::uint32_t(bytes[offset]) | std::uint32_t(bytes[offset + 1]) << 8;
}

// Both halves go through le16, so each has its own range check.
std::uint32_t le32(const Bytes& bytes, std::size_t offset)
{
    return le16(bytes, offset) | le16(bytes, offset + 2) << 16;
}

std::int32_t le32Signed(const Bytes& bytes, std::size_t offset)
{
    return static_cast<std::int32_t>(le32(bytes, offset));
}

Bitmap decodeBmp(const Bytes& file)
{
    require(file.size() >= 54 && file[0] == 'B' && file[1] == 'M', "not a BMP");
    require(le32(file, 14) == 40 && le16(file, 28) == 24 && le32(file, 30) == 0,
            "not an uncompressed 24-bit BMP");
    const std::int32_t width = le32Signed(file, 18);
    const std::int32_t height = le32Signed(file, 22);
    // A negative height would mean rows stored from the top down, which the row arithmetic below
    // does not handle.
    require(width > 0 && height > 0, "not a bottom-up BMP");
    // Rows are padded to a multiple of 4 bytes: 16 pixels take 48 bytes and need no padding, 5
    // pixels take 15 and are padded to 16.
    const std::size_t stride = (std::size_t(width) * 3 + 3) / 4 * 4;
    const std::size_t start = le32(file, 10);
    require(start + stride * std::size_t(height) <= file.size(), "BMP pixels truncated");

    Bitmap bitmap{width, height, {}};
    for (int y = 0; y < height; ++y) {
        // The last stored row is the top of the picture: with height 14, y = 0 reads stored row
        // 13.
        const std::size_t row = start + std::size_t(height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            const std::size_t p = row + std::size_t(x) * 3;
            // BMP stores blue, green, red.
            bitmap.pixels.push_back({file[p + 2], file[p + 1], file[p]});
        }
    }
    return bitmap;
}

std::vector<IconEntry> iconDirectory(const Bytes& file)
{
    require(le16(file, 0) == 0 && le16(file, 2) == 1, "not an icon file");
    std::vector<IconEntry> entries;
    const std::uint32_t count = le16(file, 4);
    for (std::uint32_t i = 0; i < count; ++i) {
        // A 6-byte header comes first, then 16 bytes for each entry.
        const std::size_t at = 6 + 16 * std::size_t(i);
        require(at + 16 <= file.size(), "icon directory truncated");
        entries.push_back({file[at], file[at + 1], file[at + 2], int(le16(file, at + 4)),
                           int(le16(file, at + 6)), le32(file, at + 8), le32(file, at + 12)});
    }
    return entries;
}

// Works out where the palette, colour rows and mask rows start from the image's own header, then
// reads both bitmaps in one pass. Pixel and palette reads use at(), so a header that claims too
// much ends in an exception.
IconBitmap decodeIconBitmap(const Bytes& file, const IconEntry& entry)
{
    require(std::size_t(entry.offset) + entry.size <= file.size(), "icon image past the end");
    const std::size_t at = entry.offset;
    IconBitmap image;
    image.headerSize = le32Signed(file, at);
    image.width = le32Signed(file, at + 4);
    image.height = le32Signed(file, at + 8);
    image.bitCount = int(le16(file, at + 14));
    require(image.bitCount == 1 || image.bitCount == 4, "unexpected icon colour depth");
    require(le32(file, at + 16) == 0, "compressed icon image");

    // The stored height covers the colour rows and the equally many mask rows.
    const int rows = image.height / 2;
    const std::size_t paletteStart = at + std::size_t(image.headerSize);
    const std::size_t colours = std::size_t(1) << image.bitCount;
    for (std::size_t i = 0; i < colours; ++i) {
        const std::size_t p = paletteStart + 4 * i;
        image.palette.push_back({file.at(p + 2), file.at(p + 1), file.at(p)});
    }
    const std::size_t colourStart = paletteStart + 4 * colours;
    // Rows are padded to 32 bits: 16 pixels of 4 bits are 64 bits, so 8 bytes, while a 16-pixel
    // mask row still takes 4.
    const std::size_t colourStride = (std::size_t(image.width * image.bitCount) + 31) / 32 * 4;
    const std::size_t maskStart = colourStart + colourStride * std::size_t(rows);
    const std::size_t maskStride = (std::size_t(image.width) + 31) / 32 * 4;
    image.encodedSize = maskStart + maskStride * std::size_t(rows) - at;

    auto bitsAt = [&](std::size_t rowStart, int x, int depth) {
        const std::size_t bit = std::size_t(x * depth);
        // The leftmost pixel sits in the highest bits. At depth 4, x = 0 shifts by 4 and x = 1 by
        // 0, taking the high and then the low half of the byte.
        const int shift = 8 - depth - int(bit % 8);
        return (file.at(rowStart + bit / 8) >> shift) & ((1 << depth) - 1);
    };
    for (int y = 0; y < rows; ++y) {
        const std::size_t bottomUpRow = std::size_t(rows - 1 - y);
        for (int x = 0; x < image.width; ++x) {
            image.indices.push_back(
                bitsAt(colourStart + bottomUpRow * colourStride, x, image.bitCount));
            image.transparent.push_back(bitsAt(maskStart + bottomUpRow * maskStride, x, 1) != 0);
        }
    }
    return image;
}

PngPicture decodePng(const Bytes& file)
{
    const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    require(file.size() > 8 && Bytes(file.begin(), file.begin() + 8) == signature,
            "missing PNG signature");
    PngPicture picture;
    Bytes compressed;
    bool ended = false;
    for (std::size_t pos = 8; pos < file.size();) {
        const std::uint32_t length = be32(file, pos);
        // The 12 extra bytes are the length, type and CRC fields, 4 bytes each.
        require(pos + 12 + length <= file.size(), "PNG chunk truncated");
        const std::string type(file.begin() + std::ptrdiff_t(pos + 4),
                               file.begin() + std::ptrdiff_t(pos + 8));
        // The CRC covers the type and the data but not the length field, hence length + 4 from the
        // type onwards.
        require(be32(file, pos + 8 + length) == slowCrc32(&file[pos + 4], length + 4),
                "PNG chunk CRC mismatch");
        const std::size_t data = pos + 8;
        if (type == "IHDR") {
            picture.width = int(be32(file, data));
            picture.height = int(be32(file, data + 4));
            picture.bitDepth = file[data + 8];
            picture.colourType = file[data + 9];
            require(file[data + 12] == 0, "interlaced PNG");
        } else if (type == "IDAT") {
            // One zlib stream may be spread over several IDAT chunks, so they are joined before
            // unpacking.
            compressed.insert(compressed.end(), file.begin() + std::ptrdiff_t(data),
                              file.begin() + std::ptrdiff_t(data + length));
        } else if (type == "IEND") {
            ended = true;
        }
        pos += 12 + length;
    }
    require(ended, "PNG has no IEND chunk");
    require(picture.bitDepth == 8 && picture.colourType == 6, "PNG is not 8-bit RGBA");

    const Bytes raw = inflateStored(compressed);
    // Each scanline has one filter byte ahead of its 4-byte pixels.
    const std::size_t stride = 1 + 4 * std::size_t(picture.width);
    // The exact size keeps the unchecked raw[] reads below in range.
    require(raw.size() == stride * std::size_t(picture.height), "PNG image data size mismatch");
    for (int y = 0; y < picture.height; ++y) {
        const std::size_t row = std::size_t(y) * stride;
        require(raw[row] == 0, "filtered PNG scanline");
        for (int x = 0; x < picture.width; ++x) {
            const std::size_t p = row + 1 + 4 * std::size_t(x);
            picture.pixels.push_back({raw[p], raw[p + 1], raw[p + 2], raw[p + 3]});
        }
    }
    return picture;
}

} // namespace assets_test
