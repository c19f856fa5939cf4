#pragma once

#include <QPointF>

class QWindow;

namespace glimmox::qt {

// Gives up this client's hold on the pointer, so that the window manager can take it.
void X11UngrabPointer();

// Asks the window manager to move the window with the pointer, as if its title bar had been
// pressed with the given X button at globalPress (the press's place on the screen as Qt gives it,
// whatever its scale), or by a finger there (byTouch). False where there is no X11 window manager
// that offers such moves, or, for a finger, where the manager moves windows only for a pointer.
bool X11StartMove(QWindow* window, QPointF globalPress, int button, bool byTouch);

// Whether the window manager, moving the window for a finger, takes the touch from it: the window
// then hears the finger lifted, though it is still down and moving the window.
bool X11MoveTakesTouch();

// Calls off a move asked for with X11StartMove that the window manager has not yet ended.
void X11CancelMove(QWindow* window);

} // namespace glimmox::qt
