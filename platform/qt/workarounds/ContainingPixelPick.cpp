#include "ContainingPixelPick.h"

#include <QMouseEvent>

#include <cmath>

namespace glimmox::qt {

namespace {

// The place is taken down to the pixel the point lies in, the one whose picture is seen there,
// before the toolkit looks. The screen place stays exact for the moves that follow the pointer.
// The event itself goes on as it came, with its buttons, device, time and origin; only its point
// is one the toolkit makes at the pixel.
void toContainingPixel(QMouseEvent* event)
{
    const QPointF place = event->position();
    const QPointF pixel(std::floor(place.x()), std::floor(place.y()));
    if (pixel == place)
        return;
    QMouseEvent placed(event->type(), pixel, event->scenePosition() - place + pixel,
                       event->globalPosition(), event->button(), event->buttons(),
                       event->modifiers(), event->source(), event->pointingDevice());
    placed.setTimestamp(event->timestamp());
    event->point(0) = placed.point(0);
}

} // namespace

ContainingPixelPick::ContainingPixelPick(QObject* parent) : QObject(parent) {}

bool ContainingPixelPick::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: toContainingPixel(static_cast<QMouseEvent*>(event)); break;
    default: break;
    }
    return false;
}

} // namespace glimmox::qt
