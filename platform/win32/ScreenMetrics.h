#pragma once

namespace glimmox::win32 {

// The screen's density in twips per device pixel (1440 / dots per inch) and its size in pixels.
double TwipsPerPixelX();
double TwipsPerPixelY();
int ScreenWidthPixels();
int ScreenHeightPixels();

} // namespace glimmox::win32
