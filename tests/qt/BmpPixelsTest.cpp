/*
 * Compares BmpPixels with Qt's own BMP reader, pixel by pixel, on the program's pictures and on
 * small images made here. For files it does not handle, BmpPixels must return a null image, which
 * leaves them to the toolkit.
 */
#include "platform/qt/BmpPixels.h"

#include <QBuffer>
#include <QImageReader>
#include <QResource>
#include <QTest>

using glimmox::qt::BmpPixels;

namespace {

QByteArray saved(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// Images of different formats do not compare equal even when their colours match, so the toolkit's
// result is brought to RGB32 first.
QImage readByTheToolkit(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    return QImageReader(&buffer, "bmp").read().convertToFormat(QImage::Format_RGB32);
}

// A picture with a different colour in every pixel, and rows that need padding to four bytes.
QImage everyPixelDifferent(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 40 % 256, y * 30 % 256, (x + y) * 20 % 256));
    return image;
}

} // namespace

class BmpPixelsTest : public QObject {
    Q_OBJECT

  private slots:
    void theProgramsPicturesReadAsTheToolkitReadsThem_data();
    void theProgramsPicturesReadAsTheToolkitReadsThem();
    void everyRowWidthReadsAsTheToolkitReadsIt();
    void otherKindsOfFileAreLeftToTheToolkit();
};

void BmpPixelsTest::theProgramsPicturesReadAsTheToolkitReadsThem_data()
{
    QTest::addColumn<QString>("path");
    for (const char* name : {"skin", "close_normal", "close_pressed", "min_normal", "min_pressed"})
        QTest::newRow(name) << QStringLiteral(":/assets/%1.bmp").arg(QLatin1String(name));
}

void BmpPixelsTest::theProgramsPicturesReadAsTheToolkitReadsThem()
{
    QFETCH(QString, path);
    const QResource resource(path);
    QVERIFY(resource.isValid());
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
    const QByteArray bytes = resource.uncompressedData();
    const QImage pixels = BmpPixels(bytes);
    QVERIFY(!pixels.isNull());
    QCOMPARE(pixels, readByTheToolkit(bytes));
}

void BmpPixelsTest::everyRowWidthReadsAsTheToolkitReadsIt()
{
    // At three bytes a pixel the rows take 3, 6, 9, 12 and 15 bytes and need 1, 2, 3, 0 and 1
    // bytes of padding, so each possible padding occurs.
    for (int width = 1; width <= 5; ++width) {
        const QByteArray bytes = saved(everyPixelDifferent(width, 3));
        QCOMPARE(BmpPixels(bytes), readByTheToolkit(bytes));
    }
}

void BmpPixelsTest::otherKindsOfFileAreLeftToTheToolkit()
{
    const QByteArray whole = saved(everyPixelDifferent(4, 4));
    // One byte short cuts into the last row; 20 bytes end inside the headers, which take 54.
    QVERIFY(BmpPixels(whole.chopped(1)).isNull());
    QVERIFY(BmpPixels(whole.left(20)).isNull());
    QVERIFY(BmpPixels(QByteArray()).isNull());

    // A sound BMP file, but its pixels are indices into a colour table instead of colours.
    QImage indexed(4, 4, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    indexed.fill(1);
    QVERIFY(BmpPixels(saved(indexed)).isNull());

    QByteArray notABmp = whole;
    // A BMP file starts with the letters BM; all else in this copy is as before.
    notABmp[0] = 'P';
    QVERIFY(BmpPixels(notABmp).isNull());
}

QTEST_MAIN(BmpPixelsTest)
#include "BmpPixelsTest.moc"
