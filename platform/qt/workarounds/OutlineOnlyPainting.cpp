/*
 * Uses the translucency attribute set on the window as the sign, read again at painting, that its
 * mask must clip the painter.
 */
#include "OutlineOnlyPainting.h"

#include "platform/qt/WindowingSystem.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace glimmox::qt {

void PaintOnlyInsideOutline(QWidget* window)
{
    const WindowingSystem system = CurrentWindowingSystem();
    if (system == WindowingSystem::Wayland || system == WindowingSystem::X11Xwayland)
        window->setAttribute(Qt::WA_TranslucentBackground);
}

void ClipToOutline(QPainter& painter, const QWidget& window)
{
    // Clipping to an empty mask would let nothing be painted.
    if (window.testAttribute(Qt::WA_TranslucentBackground) && !window.mask().isEmpty())
        painter.setClipRegion(window.mask());
}

} // namespace glimmox::qt
