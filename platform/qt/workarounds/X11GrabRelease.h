#pragma once

namespace glimmox::qt {

// Lets go of the X server's hold on the pointer that a press gives this client, as ReleaseCapture
// asks, so that the window manager can take the pointer for a move.
//
// Without it the window manager might not take the pointer for the move. The fault was not shown on
// any version measured (Qt 6.4.2 and 6.8.2, openbox, Mutter 43 and 48): no test fails without it
// (docs/workarounds.md, note 19), and the X11 move asked for by hand lets go of the pointer as
// well. Only on X11, Xwayland's included; elsewhere the toolkit's own release of the mouse is all.
void LetGoOfX11PointerGrab();

} // namespace glimmox::qt
