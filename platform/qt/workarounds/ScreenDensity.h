#pragma once

#include <QSizeF>

class QScreen;

namespace glimmox::qt {

// The screen's density as the windowing system gives it (Xft.dpi on X11), with the factor of
// QT_SCREEN_SCALE_FACTORS multiplied back.
//
// Without it, with QT_SCREEN_SCALE_FACTORS the window comes out no larger, and its buttons too
// small for their pictures (Qt 6.4.2 and 6.8.2; no fixed version known; test:
// window_scale_96dpi_screen_scale_factors_1_5). The program turns Qt's own scaling off, yet Qt
// still draws a screen's factor of QT_SCREEN_SCALE_FACTORS, so the window's pixels are then that
// much larger; Qt also divides the density it tells by that factor. QT_SCALE_FACTOR divides
// nothing, so both settings scale the window alike. Without a screen factor (HeldScreenFactor 1)
// the toolkit's density is used as it is.
QSizeF ScreenDensity(const QScreen* screen);

} // namespace glimmox::qt
