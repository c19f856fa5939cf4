#include "ImageControl.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

namespace glimmox::qt {

namespace {

QAccessibleInterface* accessibleImage(const QString&, QObject* object)
{
    auto* image = dynamic_cast<ImageControl*>(object);
    return image ? new QAccessibleWidget(image, QAccessible::Button) : nullptr;
}

} // namespace

ImageControl::ImageControl(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void ImageControl::installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleImage);
        return true;
    }();
    (void)installed;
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
