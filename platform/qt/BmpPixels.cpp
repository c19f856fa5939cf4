/*
 * Turns a BMP file in memory into an image in two stages: the header fields are read at fixed
 * offsets and checked, then the rows are copied in reverse order, as the file stores the bottom
 * one first. The read helpers check no bounds themselves, so the size test has to come before
 * them.
 */
#include "BmpPixels.h"

namespace glimmox::qt {

namespace {

// The file header (14 bytes) and the BITMAPINFOHEADER after it (40 bytes or a later, longer one).
constexpr qsizetype kPixelsOffsetAt = 10;
constexpr qsizetype kInfoSizeAt = 14;
constexpr qsizetype kWidthAt = 18;
constexpr qsizetype kHeightAt = 22;
constexpr qsizetype kPlanesAt = 26;
constexpr qsizetype kBitsAt = 28;
constexpr qsizetype kCompressionAt = 30;
constexpr qsizetype kHeadersSize = 54;
constexpr quint32 kSmallestInfoSize = 40;
constexpr quint32 kUncompressed = 0; // BI_RGB
constexpr int kBytesPerPixel = 3;

quint32 readU32(QByteArrayView file, qsizetype at)
{
    // Through quint8 first, as a signed char of 0xFF would widen to 0xFFFFFFFF and swamp the other
    // bytes.
    const auto byte = [&](qsizetype i) { return quint32(quint8(file[at + i])); };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

quint16 readU16(QByteArrayView file, qsizetype at)
{
    return quint16(quint8(file[at]) | quint8(file[at + 1]) << 8);
}

} // namespace

QImage BmpPixels(QByteArrayView file)
{
    if (file.size() < kHeadersSize || !file.startsWith("BM") ||
        readU32(file, kInfoSizeAt) < kSmallestInfoSize || readU16(file, kPlanesAt) != 1 ||
        readU16(file, kBitsAt) != kBytesPerPixel * 8 ||
        readU32(file, kCompressionAt) != kUncompressed)
        return QImage();
    // A negative height would mean rows stored top first, which these files never are.
    const auto width = qint32(readU32(file, kWidthAt));
    const auto height = qint32(readU32(file, kHeightAt));
    const quint32 offset = readU32(file, kPixelsOffsetAt);
    if (width <= 0 || height <= 0)
        return QImage();
    // A width of 5 gives 15 bytes, padded to 16.
    const qsizetype stride = (qsizetype(width) * kBytesPerPixel + 3) / 4 * 4; // rows end on 4 bytes
    // Dividing the bytes left by the height avoids a product that could overflow; the offset is
    // tested first so that the difference is not negative.
    if (offset < kHeadersSize || offset > file.size() ||
        stride > (file.size() - qsizetype(offset)) / height)
        return QImage();

    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const auto* bottomRow = reinterpret_cast<const uchar*>(file.data()) + offset;
    for (int y = 0; y < height; ++y) {
        // With 3 rows, y = 0 reads stored row 2.
        const uchar* in = bottomRow + (height - 1 - y) * stride;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, in += kBytesPerPixel)
            out[x] = qRgb(in[2], in[1], in[0]); // stored blue, green, red
    }
    return image;
}

} // namespace glimmox::qt
