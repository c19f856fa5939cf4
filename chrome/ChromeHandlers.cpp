#include "ChromeHandlers.h"

#include "platform/PictureBeforePress.h"
#include "platform/WindowingServices.h"

namespace glimmox {

void MainWinMouseDown(WindowingServices& services, const MouseArgs&)
{
    services.ReleaseCapture();
    // The routine is given the address of a zero, not a pointer position.
    std::int32_t noPosition = 0;
    services.SendMessageA(services.hWnd(), kWmNcLButtonDown, kHtCaption,
                          reinterpret_cast<std::intptr_t>(&noPosition));
}

namespace {

// TempHolder keeps whatever the button showed, so the release can give it back.
void press(WindowingServices& services, Name button, Name pressedHolder)
{
    services.setImagePicture(Name::TempHolder, services.imagePicture(button));
    services.setImagePicture(button, services.imagePicture(pressedHolder));
}

} // namespace

void MinMouseDown(WindowingServices& services, const MouseArgs&)
{
    press(services, Name::Min, Name::MinHolder);
}

void MinMouseUp(WindowingServices& services, const MouseArgs&)
{
    ShowPictureBeforePress(services, Name::Min);
    services.setWindowState(WindowState::Minimized);
}

void CloseBMouseDown(WindowingServices& services, const MouseArgs&)
{
    press(services, Name::CloseB, Name::CloseHolder);
}

void CloseBMouseUp(WindowingServices& services, const MouseArgs&)
{
    ShowPictureBeforePress(services, Name::CloseB);
    services.unload();
}

} // namespace glimmox
