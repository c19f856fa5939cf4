#include "ImageControl.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace glimmox::qt {

namespace {

// How long a click holds the button down: as long as the toolkit's own buttons hold theirs.
constexpr int kClickHoldMs = 100;

} // namespace

ImageControl::ImageControl(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void ImageControl::click()
{
    if (clicking_)
        return;
    clicking_ = true;
    const QPointF centre = QRectF(rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    mousePressEvent(&press);
    QTimer::singleShot(kClickHoldMs, this, [this, centre] {
        clicking_ = false;
        QMouseEvent release(QEvent::MouseButtonRelease, centre, mapToGlobal(centre), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        mouseReleaseEvent(&release);
    });
}

void ImageControl::setPixmap(const QPixmap& pixmap)
{
    pixmap_ = pixmap;
    update();
}

void ImageControl::paintEvent(QPaintEvent*)
{
    if (pixmap_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap_);
}

void ImageControl::mousePressEvent(QMouseEvent* event)
{
    if (pressed_)
        pressed_(event);
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (released_)
        released_(event);
}

// A quick second click is a second press, not something else.
void ImageControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

} // namespace glimmox::qt
