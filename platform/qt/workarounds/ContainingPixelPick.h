#pragma once

#include <QObject>

namespace glimmox::qt {

// Has the toolkit pick the control under the pointer by the window pixel the pointer lies in.
//
// Without it, at scale 2 a press in a pixel's right or lower half lands on the next control
// (Qt 6.4.2 and 6.8.2; no fixed version known; tests: imagecontrol's
// aPressLandsOnTheControlWhosePixelItIsIn, wayland_native_scale2). Where a window pixel is drawn as
// more than one of the screen's (scale 2, or 1.5 drawn at 2), the pointer there has a fractional
// place, which the toolkit rounds to the next pixel's. The fault is in the toolkit's own pick, on
// every platform; it acts only on a place that is not on a whole pixel, so where the windowing
// system gives whole pixels (X11 and Xwayland at scale 1) the toolkit's own path runs.
class ContainingPixelPick : public QObject {
  public:
    // Owned by parent; installed by the owner on the native window, which hears of the pointer
    // before the toolkit hands it to a control.
    explicit ContainingPixelPick(QObject* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace glimmox::qt
