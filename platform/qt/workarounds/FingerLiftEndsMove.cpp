#include "FingerLiftEndsMove.h"

#include "platform/qt/WindowingSystem.h"

#include <QEvent>

#include <utility>

namespace glimmox::qt {

FingerLiftEndsMove::FingerLiftEndsMove(QObject* parent, Handler lifted)
    : QObject(parent), lifted_(std::move(lifted))
{}

bool FingerLiftEndsMove::needed()
{
    return CurrentWindowingSystem() == WindowingSystem::X11Xwayland;
}

bool FingerLiftEndsMove::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::TouchEnd)
        lifted_();
    return false;
}

} // namespace glimmox::qt
