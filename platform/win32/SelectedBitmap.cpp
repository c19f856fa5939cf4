/*
 * Pairs a bitmap with a private memory DC. GDI lets a bitmap be selected into one DC at a time, so
 * two of these must not hold the same bitmap at once.
 */
#include "SelectedBitmap.h"

#include <windows.h>

namespace glimmox::win32 {

SelectedBitmap::SelectedBitmap(BitmapRef bitmap)
    : dc_(CreateCompatibleDC(nullptr)), previous_(SelectObject(dc_, bitmap))
{
    BITMAP info{};
    if (GetObjectW(bitmap, sizeof info, &info) != 0) {
        width_ = info.bmWidth;
        height_ = info.bmHeight;
    }
}

SelectedBitmap::~SelectedBitmap()
{
    // Putting the DC's first bitmap back frees the caller's, which stays the caller's to delete.
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
}

} // namespace glimmox::win32
