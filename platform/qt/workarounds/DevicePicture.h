#pragma once

// Workaround: at scales 1.25 and 1.5 the minimise bar and close X are drawn a row off.
// Fault measured with Qt 6.8.2, not with 6.4.2; switched on from Qt 6.8 at run time. Shown by
// window_scale_144dpi_* and wayland_native_scale1_25.

#include <QImage>
#include <QPixmap>
#include <QTransform>

class QPainter;

namespace glimmox::qt {

// Draws a picture at the painter's origin, so that each of the device's pixels shows the
// picture's pixel its centre lies in (on the line between two, the earlier one), wherever the
// window's scale factor puts the picture's edges: between device pixels too.
//
// Qt 6.4.2 draws it so itself. Qt 6.8.2 moves a scaled picture's corners to whole device pixels
// first and shares the picture out over that: a button at 15 window pixels from the top of a
// window scaled by 1.5 starts at device pixel 22.5, is drawn from 23, and every row of it shows
// half a device pixel low. There the picture is scaled here, pixel by pixel, and drawn unscaled.
class DevicePicture {
  public:
    void draw(QPainter& painter, const QPixmap& picture);

  private:
    const QImage& scaled(const QPixmap& picture, const QTransform& device);

    QImage scaled_;
    qint64 scaledKey_ = 0;
    QTransform scaledFor_;
};

} // namespace glimmox::qt
