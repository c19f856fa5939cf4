/*
 * Queues a synthetic button release for a window's native window, so that it arrives after the
 * caller has returned to the event loop.
 */
#include "ReleaseAfterSystemMove.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace glimmox::qt {

void EndPressAfterSystemMove(QWidget* window, QPoint pressGlobal, Qt::MouseButton button)
{
    // With window as the context object, Qt drops the queued call if the window is destroyed
    // first.
    QMetaObject::invokeMethod(
        window,
        [window, pressGlobal, button] {
            QWindow* native = window->windowHandle();
            if (native == nullptr)
                return;
            QMouseEvent release(QEvent::MouseButtonRelease, native->mapFromGlobal(pressGlobal),
                                pressGlobal, button, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(native, &release);
        },
        Qt::QueuedConnection);
}

} // namespace glimmox::qt
