#pragma once

#include "FormDefinition.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace glimmox {

// Opaque handles. Zero is never a live object.
using WindowHandle = std::uintptr_t;
using RegionHandle = std::uintptr_t;
using PictureHandle = std::uintptr_t;
constexpr PictureHandle kNoPicture = 0;

// Values the region and message routines take, as user32 and gdi32 number them.
constexpr int kRgnOr = 2;
constexpr int kRgnCopy = 5;
constexpr unsigned kWmNcLButtonDown = 0xA1;
constexpr std::uintptr_t kHtCaption = 2;

enum class WindowState : std::uint8_t { Normal = 0, Minimized = 1 };

// What the program's logic asks of the windowing system. Sizes and places of the window and the
// screen are twips; everything inside the window (scale, regions, pictures) is device pixels.
class WindowingServices {
  public:
    virtual ~WindowingServices() = default;

    // The window.
    virtual WindowHandle hWnd() = 0;
    virtual double width() = 0;
    virtual double height() = 0;
    virtual void setLeft(double twips) = 0;
    virtual void setTop(double twips) = 0;
    virtual void show() = 0;
    virtual void setAutoRedraw(bool on) = 0;
    virtual PictureHandle picture() = 0;
    virtual int scaleWidth() = 0;
    virtual int scaleHeight() = 0;
    virtual void paintPicture(PictureHandle picture, int x, int y, int width, int height) = 0;
    virtual void setWindowState(WindowState state) = 0;
    virtual void unload() = 0;

    // The screen.
    virtual double screenWidth() = 0;
    virtual double screenHeight() = 0;
    virtual double twipsPerPixelX() = 0;
    virtual double twipsPerPixelY() = 0;

    // Text boxes; text is 16-bit code units, positions count them from 0.
    virtual std::u16string text(Name box) = 0;
    virtual void setText(Name box, std::u16string_view text) = 0;
    virtual void setSelStart(Name box, std::int32_t start) = 0;
    virtual void setSelLength(Name box, std::int32_t length) = 0;

    // Image controls share pictures by reference.
    virtual PictureHandle imagePicture(Name image) = 0;
    virtual void setImagePicture(Name image, PictureHandle picture) = 0;

    // Regions, in device pixels relative to the window's top-left corner.
    virtual RegionHandle CreateRectRgn(int left, int top, int right, int bottom) = 0;
    virtual RegionHandle CreateEllipticRgn(int left, int top, int right, int bottom) = 0;
    virtual RegionHandle CreateRoundRectRgn(int left, int top, int right, int bottom,
                                            int cornerWidth, int cornerHeight) = 0;
    virtual int CombineRgn(RegionHandle dest, RegionHandle src1, RegionHandle src2, int mode) = 0;
    virtual bool DeleteObject(RegionHandle region) = 0;
    // The window takes ownership of the region.
    virtual int SetWindowRgn(WindowHandle window, RegionHandle region, bool redraw) = 0;

    // Mouse capture and window messages.
    virtual bool ReleaseCapture() = 0;
    virtual std::intptr_t SendMessageA(WindowHandle window, unsigned message, std::uintptr_t wParam,
                                       std::intptr_t lParam) = 0;
};

} // namespace glimmox
