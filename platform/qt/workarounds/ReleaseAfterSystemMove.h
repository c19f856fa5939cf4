#pragma once

#include <QPoint>
#include <Qt>

class QWidget;

namespace glimmox::qt {

// Tells the widgets that a press handed to the desktop's move is over.
//
// Without it, after a move the widgets may think the button is still down. The window manager
// (the X11 move asked for by hand) or the compositor (Qt's own move) takes the pointer for the
// move and keeps the button's release. The fault was not shown on any version measured (Qt 6.4.2
// and 6.8.2, openbox, Mutter, KWin, sway): no test fails without it (docs/workarounds.md, note 18).
// It runs after every move the desktop took, on X11 and Wayland alike; where the window follows
// the pointer itself the real release ends the press.
//
// The release, at the press's own place on the screen (pressGlobal) with the button it held, goes
// to window's native window once the event loop next runs.
void EndPressAfterSystemMove(QWidget* window, QPoint pressGlobal, Qt::MouseButton button);

} // namespace glimmox::qt
