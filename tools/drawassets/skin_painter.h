#pragma once

#include "raster.h"

namespace glimmox::drawing {

inline constexpr int kSkinWidth = 269;
inline constexpr int kSkinHeight = 105;

// The main window background: a stone-textured ellipse with a button tab at
// the top right, two text wells, a caption and a credit line.
Image paintSkin();

} // namespace glimmox::drawing
