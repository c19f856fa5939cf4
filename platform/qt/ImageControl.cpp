#include "ImageControl.h"

#include <QInputDevice>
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
    const QPointF centre = QRectF(rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    join(&press, true);
    QTimer::singleShot(kClickHoldMs, this, [this, centre] {
        QMouseEvent release(QEvent::MouseButtonRelease, centre, mapToGlobal(centre), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        leave(&release, true);
    });
}

void ImageControl::cancelPress()
{
    if (pressing())
        lose();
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
    drawn_.draw(painter, pixmap_);
}

void ImageControl::mousePressEvent(QMouseEvent* event)
{
    // A button this press holds that the event finds up let go where this control never heard.
    if ((held_ & ~event->buttons()) != Qt::NoButton)
        lose();
    join(event, false);
}

// A finger slid off the control before its lift takes the press back, as a finger does on a
// touch screen's buttons; the mouse's release acts wherever it comes.
void ImageControl::mouseReleaseEvent(QMouseEvent* event)
{
    const bool byFinger = event->device() != nullptr &&
                          event->device()->type() == QInputDevice::DeviceType::TouchScreen;
    if (byFinger && pressing() && !rect().contains(event->position().toPoint()))
        lose();
    else
        leave(event, false);
}

// A quick second click is a second press, not something else.
void ImageControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void ImageControl::hideEvent(QHideEvent*)
{
    cancelPress();
}

void ImageControl::join(QMouseEvent* event, bool fromClick)
{
    const bool first = !pressing();
    if (fromClick)
        clicking_ = true;
    else
        held_ |= event->button();
    if (first)
        emit pressed(event);
}

void ImageControl::leave(QMouseEvent* event, bool fromClick)
{
    const bool part = fromClick ? clicking_ : (held_ & event->button()) != Qt::NoButton;
    if (!part)
        return;
    if (fromClick)
        clicking_ = false;
    else
        held_ &= ~event->button();
    if (!pressing())
        emit released(event);
}

void ImageControl::lose()
{
    held_ = Qt::NoButton;
    clicking_ = false;
    emit pressLost();
}

} // namespace glimmox::qt
