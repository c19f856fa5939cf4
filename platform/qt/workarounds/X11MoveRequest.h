#pragma once

#include <QPointF>

class QWindow;

namespace glimmox::qt {

// Workaround: with Qt's own move on X11, a later drag on a text box moves the window as well.
// Fault measured with Qt 6.4.2 and 6.8.2 under openbox; no fixed version known. Shown by
// window_drag_openbox and window_drag_scale_1_5.
//
// So on X11 the move is asked of the window manager by hand, with the press's own place on the
// screen: Qt's idea of where a reparented window sits can be stale, and a move started from it
// jumps.

// Whether the move is asked for by hand: on X11, Xwayland's included.
bool X11MoveByHandNeeded();

// Asks the window manager to move the window with the pointer, as if its title bar had been
// pressed with the given X button at globalPress (the press's place on the screen as Qt gives it,
// whatever its scale), or by a finger there (byTouch). False where there is no X11 window manager
// that offers such moves, or, for a finger, where the move is left to the window
// (MutterFingerMove.h).
bool X11StartMove(QWindow* window, QPointF globalPress, int button, bool byTouch);

// Calls off a move asked for with X11StartMove that the window manager has not yet ended.
void X11CancelMove(QWindow* window);

} // namespace glimmox::qt
