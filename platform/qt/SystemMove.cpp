/*
 * Starts a window move through Qt, or by a direct X11 request where that is needed.
 */
#include "SystemMove.h"

#include "workarounds/LateReleaseWatch.h"
#include "workarounds/X11MoveRequest.h"

#include <QWindow>

namespace glimmox::qt {

namespace {

// X numbers the middle button 2 and the right one 3.
int xButton(Qt::MouseButton button)
{
    // Any other button counts as 1, the left one.
    return button == Qt::MiddleButton ? 2 : button == Qt::RightButton ? 3 : 1;
}

} // namespace

bool StartSystemMove(QWindow* window, QPointF pressScreen, Qt::MouseButton button, bool byTouch)
{
    if (window == nullptr)
        return false;
    if (!X11MoveByHandNeeded())
        return window->startSystemMove();
    if (!X11StartMove(window, pressScreen, xButton(button), byTouch))
        return false;
    // Comes after the request, so a refused move starts no watch.
    WatchForLateRelease(window, byTouch);
    return true;
}

} // namespace glimmox::qt
