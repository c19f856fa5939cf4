/*
 * Drives the window's load wholly through WindowingServices, with the geometry worked out by
 * Placement and ShapeOutline; nothing is kept between calls.
 */
#include "LoadSequence.h"

#include "Placement.h"
#include "ShapeOutline.h"
#include "platform/WindowingServices.h"

namespace glimmox {

void MainWinLoad(WindowingServices& services, const MouseArgs&)
{
    const WindowHandle window = services.hWnd();
    services.SetWindowRgn(window, BuildShapeRegion(services), true);

    const double screenWidth = services.screenWidth();
    services.setLeft(CentredLeft(screenWidth, services.width()));
    const double screenHeight = services.screenHeight();
    services.setTop(ThirdDownTop(screenHeight, services.height()));
    services.show();

    // Auto-redraw is on for this one paint only, so the skin goes into the retained background and
    // later drawing does not.
    services.setAutoRedraw(true);
    const PictureHandle skin = services.picture();
    const int width = services.scaleWidth();
    const int height = services.scaleHeight();
    services.paintPicture(skin, 0, 0, width, height);
    services.setAutoRedraw(false);
}

} // namespace glimmox
