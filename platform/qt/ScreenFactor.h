#pragma once

namespace glimmox::qt {

// The window is laid out once, in pixels at the density of the screen it opens on, the primary.
// Given a factor for each screen (QT_SCREEN_SCALE_FACTORS, as Plasma writes one for a screen
// scaled on its own), Qt would draw the window at another screen's factor once it is moved
// there: larger or smaller than its layout, and cut by its outline. Every screen, and every
// screen added later, is given the primary screen's factor instead, so the window is drawn alike
// wherever it goes, as with QT_SCALE_FACTOR. Without per-screen factors this does nothing.
void HoldPrimaryScreenFactor();

} // namespace glimmox::qt
