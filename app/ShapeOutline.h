#pragma once

#include "platform/WindowingServices.h"

#include <cstdint>

namespace glimmox {

// The window's outline in device pixels, relative to its top-left corner.
struct ShapeOutline {
    std::int32_t ellipseLeft, ellipseTop, ellipseRight, ellipseBottom;
    std::int32_t tabLeft, tabTop, tabRight, tabBottom;
    std::int32_t tabCornerWidth, tabCornerHeight;

    friend bool operator==(const ShapeOutline&, const ShapeOutline&) = default;
};

// The outline drawn in design pixels (15 twips each), converted for the given twips per device
// pixel on each axis. Both densities must be greater than zero.
ShapeOutline ComputeShapeOutline(double twipsPerPixelX, double twipsPerPixelY);

// A new region for the outline at the screen's current density; the caller owns it.
RegionHandle BuildShapeRegion(WindowingServices& services);

} // namespace glimmox
