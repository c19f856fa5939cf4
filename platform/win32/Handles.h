#pragma once

// The user32 and gdi32 handle types, declared as windows.h declares them, so that headers can
// name them without pulling in windows.h and its macros.
struct HWND__;
struct HDC__;
struct HBITMAP__;
struct HFONT__;
struct HINSTANCE__;

namespace glimmox::win32 {

using WindowRef = HWND__*;
using DeviceContextRef = HDC__*;
using BitmapRef = HBITMAP__*;
using FontRef = HFONT__*;
using ModuleRef = HINSTANCE__*;

} // namespace glimmox::win32
