#pragma once

class QWindow;

namespace glimmox::qt {

// Workaround: after a quick drag, the window manager takes the next click for the move's end.
// Fault measured with Qt 6.4.2 and 6.8.2 under openbox, for the X11 move asked for by hand; no
// fixed version known. Shown by window_storm_buttons.
//
// A real release that still reaches the window after the move was asked for came before the
// window manager took the pointer: such a release calls the move off.
//
// Where Mutter 45 or later takes a finger's touch for the move (MutterFingerMove.h), the window
// hears the finger lifted, which is no late release; there is no watch, or a finger drag would
// move nothing. Shown by desktop_gnome_x11 on Debian 13.

// Watches WINDOW, whose move was just asked for by hand, until its next real press, and calls the
// move off at a real release before it; not for a finger's move the manager takes the touch for.
void WatchForLateRelease(QWindow* window, bool byTouch);

} // namespace glimmox::qt
