#pragma once

// Workaround: moved to a screen with another factor, the buttons are drawn off their pictures.
// Fault measured with Qt 6.4.2 and 6.8.2; no fixed version known. Shown by
// window_screen_factors_larger_primary and window_screen_factors_larger_other.

namespace glimmox::qt {

// The window is laid out once, in pixels at the density of the screen it opens on, the primary.
// Given a factor for each screen (QT_SCREEN_SCALE_FACTORS, as Plasma writes one for a screen
// scaled on its own), Qt would draw the window at another screen's factor once it is moved
// there: larger or smaller than its layout, and cut by its outline. Before the application is
// made, the list is written again to give every screen, and every screen added later, the
// primary screen's factor, so the window is drawn alike wherever it goes, as with
// QT_SCALE_FACTOR. Without per-screen factors this does nothing. ARGC and ARGV are the
// program's, left as they are.
void HoldPrimaryScreenFactor(int argc, char** argv);

// The factor every screen is drawn at beyond Qt's overall one: the primary's from
// QT_SCREEN_SCALE_FACTORS, 1 without it.
double HeldScreenFactor();

} // namespace glimmox::qt
