#include "RestoreAfterMinimise.h"

#include "platform/qt/WindowingSystem.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindowStateChangeEvent>

#include <utility>

namespace glimmox::qt {

RestoreAfterMinimise::RestoreAfterMinimise(QWidget* window) : QObject(window), window_(window)
{
    if (!OnX11())
        window_->installEventFilter(this);
}

// The change from minimised that forgot it is held back, and the same change with the minimised
// old state goes to the window in its place.
bool RestoreAfterMinimise::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_ || event->type() != QEvent::WindowStateChange || resending_)
        return false;
    const bool wasMinimized = std::exchange(minimized_, window_->isMinimized());
    auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if (!wasMinimized || (change->oldState() & Qt::WindowMinimized) != 0)
        return false;
    QWindowStateChangeEvent restored(change->oldState() | Qt::WindowMinimized,
                                     change->isOverride());
    resending_ = true;
    QCoreApplication::sendEvent(window_, &restored);
    resending_ = false;
    return true;
}

} // namespace glimmox::qt
