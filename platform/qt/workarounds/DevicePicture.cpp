#include "DevicePicture.h"

#include <QLibraryInfo>
#include <QPainter>
#include <QVersionNumber>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace glimmox::qt {

namespace {

// The first Qt measured to move a scaled picture's corners to whole device pixels.
const QVersionNumber kCornersMoved(6, 8);

// Closer than this to a whole number, a place is on the line between two pixels, whatever the
// arithmetic left over.
constexpr qreal kOnTheLine = 1e-9;

bool whole(qreal value)
{
    return std::abs(value - std::round(value)) < kOnTheLine;
}

// The device pixels along one axis that show a picture of PIXELS pixels, each SPAN device pixels
// long, from ORIGIN: the first of them, and for each the picture's pixel it shows. A device
// pixel shows the one its centre lies in; a centre on the line between two, the earlier one.
struct Samples {
    int first = 0;
    std::vector<int> source;
};

Samples sample(qreal origin, qreal span, int pixels)
{
    Samples samples;
    samples.first = qFloor(origin + 0.5);
    const int last = qFloor(origin + pixels * span - 0.5);
    for (int device = samples.first; device <= last; ++device) {
        qreal at = (device + 0.5 - origin) / span;
        if (whole(at))
            at = std::round(at);
        samples.source.push_back(std::clamp(qCeil(at) - 1, 0, pixels - 1));
    }
    return samples;
}

// Qt's own drawing is exact where every edge of the picture's pixels falls on a device pixel's.
bool onDeviceGrid(const QTransform& device, qreal pictureRatio)
{
    return whole(device.dx()) && whole(device.dy()) && whole(device.m11() / pictureRatio) &&
           whole(device.m22() / pictureRatio);
}

} // namespace

void DevicePicture::draw(QPainter& painter, const QPixmap& picture)
{
    const QTransform device = painter.deviceTransform();
    if (QLibraryInfo::version() < kCornersMoved || device.type() > QTransform::TxScale ||
        device.m11() <= 0 || device.m22() <= 0 ||
        onDeviceGrid(device, picture.devicePixelRatio())) {
        painter.drawPixmap(0, 0, picture);
        return;
    }
    const QImage& image = scaled(picture, device);
    const qreal left = qFloor(device.dx() + 0.5);
    const qreal top = qFloor(device.dy() + 0.5);
    painter.save();
    // Device pixels, one to one, from the first one the picture covers.
    painter.setWorldTransform(QTransform::fromTranslate(left, top) * device.inverted() *
                              painter.worldTransform());
    painter.drawImage(0, 0, image);
    painter.restore();
}

const QImage& DevicePicture::scaled(const QPixmap& picture, const QTransform& device)
{
    if (picture.cacheKey() == scaledKey_ && device == scaledFor_)
        return scaled_;
    const QImage source = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qreal ratio = picture.devicePixelRatio();
    const Samples across = sample(device.dx(), device.m11() / ratio, source.width());
    const Samples down = sample(device.dy(), device.m22() / ratio, source.height());
    QImage image(static_cast<int>(across.source.size()), static_cast<int>(down.source.size()),
                 QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(down.source[y]));
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            to[x] = from[across.source[x]];
    }
    scaled_ = image;
    scaledKey_ = picture.cacheKey();
    scaledFor_ = device;
    return scaled_;
}

} // namespace glimmox::qt
