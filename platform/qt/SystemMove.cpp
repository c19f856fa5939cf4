#include "SystemMove.h"

#include "WindowingSystem.h"
#include "X11Pointer.h"

#include <QEvent>
#include <QWindow>

namespace glimmox::qt {

namespace {

// X numbers the middle button 2 and the right one 3.
int xButton(Qt::MouseButton button)
{
    return button == Qt::MiddleButton ? 2 : button == Qt::RightButton ? 3 : 1;
}

// A real release that still reaches the window after a move was asked for came before the window
// manager took the pointer: the move is called off, or the manager would wait for the next click
// and take it for the end of the move. The next real press ends the watch.
class LateReleaseWatch : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (!event->spontaneous() ||
            (type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonPress))
            return false;
        if (type == QEvent::MouseButtonRelease)
            X11CancelMove(static_cast<QWindow*>(watched));
        watched->removeEventFilter(this);
        deleteLater();
        return false;
    }
};

} // namespace

// On X11 the request carries the press's own place on the screen: Qt's idea of where a
// reparented window sits can be stale, and a move started from it jumps. A manager that takes a
// finger's touch for its move makes the window hear the finger lifted, which is no late release;
// it begins a move only for a touch still down, so there is none to call off either.
bool StartSystemMove(QWindow* window, QPointF pressScreen, Qt::MouseButton button, bool byTouch)
{
    if (window == nullptr)
        return false;
    if (!OnX11())
        return window->startSystemMove();
    if (!X11StartMove(window, pressScreen, xButton(button), byTouch))
        return false;
    if (!byTouch || !X11MoveTakesTouch())
        window->installEventFilter(new LateReleaseWatch(window));
    return true;
}

} // namespace glimmox::qt
