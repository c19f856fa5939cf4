#pragma once

#include <QPointF>
#include <Qt>

class QWindow;

namespace glimmox::qt {

// Asks the desktop to move WINDOW with the pointer, as if its title bar had been pressed with
// BUTTON at pressScreen (the press's place on the screen as Qt gives it), or by a finger there
// (byTouch). False where the desktop offers no such move, and the window has to follow the
// pointer itself.
bool StartSystemMove(QWindow* window, QPointF pressScreen, Qt::MouseButton button, bool byTouch);

} // namespace glimmox::qt
