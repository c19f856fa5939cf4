/*
 * Keeps an off-screen bitmap that is made on demand, drawn into by stretching pictures and copied
 * whole to a target DC. Until the bitmap has been made, stretching and copying do nothing.
 */
#include "RetainedCanvas.h"

#include "SelectedBitmap.h"

#include <windows.h>

namespace glimmox::win32 {

RetainedCanvas::~RetainedCanvas()
{
    if (bitmap_)
        DeleteObject(bitmap_);
}

void RetainedCanvas::ensure(DeviceContextRef reference, int width, int height, const Painter& start)
{
    if (bitmap_ && width == width_ && height == height_)
        return;
    // The reference should be a window or screen DC, as a fresh memory DC would give a monochrome
    // bitmap. If this fails, the old bitmap and its size stay in use.
    HBITMAP fresh = CreateCompatibleBitmap(reference, width, height);
    if (fresh == nullptr)
        return;
    {
        // The painter fills the new bitmap, then the old image goes over it from the top left.
        // Growing from 300 to 400 wide leaves the painter's work in the right 100 columns;
        // shrinking cuts the old image off. The block ends the selections before the old bitmap is
        // deleted, since GDI won't delete a selected one.
        SelectedBitmap target(fresh);
        start(target.dc());
        if (bitmap_) {
            SelectedBitmap old(bitmap_);
            BitBlt(target.dc(), 0, 0, old.width(), old.height(), old.dc(), 0, 0, SRCCOPY);
        }
    }
    if (bitmap_)
        DeleteObject(bitmap_);
    bitmap_ = fresh;
    width_ = width;
    height_ = height;
}

void RetainedCanvas::stretch(BitmapRef picture, const PixelRect& target)
{
    if (!bitmap_ || !picture)
        return;
    SelectedBitmap canvas(bitmap_);
    SelectedBitmap source(picture);
    // Halftone wants the brush origin set after the mode, or its pattern shifts.
    SetStretchBltMode(canvas.dc(), HALFTONE);
    SetBrushOrgEx(canvas.dc(), 0, 0, nullptr);
    StretchBlt(canvas.dc(), target.left, target.top, target.width, target.height, source.dc(), 0, 0,
               source.width(), source.height(), SRCCOPY);
}

void RetainedCanvas::copyTo(DeviceContextRef target) const
{
    if (!bitmap_)
        return;
    SelectedBitmap canvas(bitmap_);
    BitBlt(target, 0, 0, width_, height_, canvas.dc(), 0, 0, SRCCOPY);
}

} // namespace glimmox::win32
