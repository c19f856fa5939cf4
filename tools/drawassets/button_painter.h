#pragma once

#include "raster.h"

namespace glimmox::drawing {

inline constexpr int kButtonWidth = 16;
inline constexpr int kButtonHeight = 14;

enum class ButtonSymbol { Close, Minimise };
enum class ButtonState { Normal, Pressed };

// A classic 3D push button face with its symbol. Pressed buttons are sunken
// and their symbol sits one pixel lower and further right.
Image paintButton(ButtonSymbol symbol, ButtonState state);

} // namespace glimmox::drawing
