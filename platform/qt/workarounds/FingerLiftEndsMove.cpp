#include "FingerLiftEndsMove.h"

#include "platform/qt/WindowingSystem.h"

#include <QEvent>

namespace glimmox::qt {

FingerLiftEndsMove::FingerLiftEndsMove(QObject* parent) : QObject(parent) {}

bool FingerLiftEndsMove::needed()
{
    return CurrentWindowingSystem() == WindowingSystem::X11Xwayland;
}

bool FingerLiftEndsMove::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::TouchEnd)
        emit lifted();
    return false;
}

} // namespace glimmox::qt
