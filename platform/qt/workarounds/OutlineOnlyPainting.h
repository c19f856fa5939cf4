#pragma once

class QPainter;
class QWidget;

namespace glimmox::qt {

// Paints a shaped window inside its outline only, where the outline cuts input but not sight.
//
// Without it, on Wayland and through Xwayland the whole box shows, not the ellipse (Qt 6.4.2 and
// 6.8.2, Xwayland 22.1 and 24.1; no fixed version known; tests: wayland_native, wayland_xwayland).
// On X11 the server cuts the window to its outline. A Wayland compositor takes the outline for
// input only and shows all that the window paints, and so it does with a window that Xwayland
// hands it: there the window is translucent and paints nothing outside its outline. On X11 of its
// own the toolkit's own painting runs.

// Makes window translucent where its outline is not cut for sight: on Wayland and through
// Xwayland. Called once, before the window is shown.
void PaintOnlyInsideOutline(QWidget* window);

// Keeps painter inside window's outline, where PaintOnlyInsideOutline made it translucent.
void ClipToOutline(QPainter& painter, const QWidget& window);

} // namespace glimmox::qt
