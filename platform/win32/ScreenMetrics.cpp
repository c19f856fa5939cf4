#include "ScreenMetrics.h"

#include "platform/Twips.h"

#include <windows.h>

namespace glimmox::win32 {

namespace {

constexpr int kFallbackDotsPerInch = 96;

double twipsPerPixel(int axis)
{
    HDC screen = GetDC(nullptr);
    int dpi = screen ? GetDeviceCaps(screen, axis) : 0;
    if (screen)
        ReleaseDC(nullptr, screen);
    // Covers both a missing screen DC and a useless answer. The fallback of 96 dots per inch gives
    // 1440 / 96 = 15 twips a pixel.
    if (dpi <= 0)
        dpi = kFallbackDotsPerInch;
    return kTwipsPerInch / dpi;
}

} // namespace

double TwipsPerPixelX()
{
    return twipsPerPixel(LOGPIXELSX);
}

double TwipsPerPixelY()
{
    return twipsPerPixel(LOGPIXELSY);
}

int ScreenWidthPixels()
{
    return GetSystemMetrics(SM_CXSCREEN);
}

int ScreenHeightPixels()
{
    return GetSystemMetrics(SM_CYSCREEN);
}

} // namespace glimmox::win32
