#pragma once

namespace glimmox::qt {

// Workaround: through Xwayland under GNOME, a finger drag moves nothing.
// Fault measured with Mutter 43 (before 45) and with Mutter 48 (45 and later), each its own way,
// both through Xwayland. Shown by desktop_gnome_x11 on each release.
//
// Before 45 (Mutter 43 measured) it begins a move asked for by a client only while its own
// pointer holds a button: a finger's request takes the touch from the window at once and moves
// nothing, so through Xwayland under GNOME a finger drag left nothing moved. There the window
// follows the finger itself. Shown by desktop_gnome_x11 on Debian 12.
//
// From 45 (Mutter 48 with Xwayland 24.1 measured) it finds the touch itself and takes it from
// Xwayland for the move, which tells the window the touch has ended: that is no late release of
// the press, and the window is not to call the move off for it. Shown by desktop_gnome_x11 on
// Debian 13.
//
// Both are asked of the running manager; elsewhere than through Xwayland under Mutter they say
// no.

// Whether a finger's move is to be left to the window: Mutter before 45, through Xwayland.
bool FingerMoveLeftToWindow();

// Whether the manager, moving the window for a finger, takes the touch from it: Mutter 45 and
// later, through Xwayland.
bool FingerMoveTakesTouch();

} // namespace glimmox::qt
