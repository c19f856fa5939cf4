#pragma once

#include <QByteArrayView>
#include <QImage>

namespace glimmox::qt {

// The pixels of an uncompressed 24-bit BMP file held in memory, as the toolkit's own reader gives
// them (RGB32, top row first), copied a row at a time; a null image for any other kind of file.
QImage BmpPixels(QByteArrayView file);

} // namespace glimmox::qt
