#pragma once

#include "Handles.h"
#include "PixelGeometry.h"

#include <functional>

namespace glimmox::win32 {

// The window's retained background: a memory bitmap that drawing goes into while AutoRedraw is
// on, and that painting copies to the screen from then on.
class RetainedCanvas {
  public:
    using Painter = std::function<void(DeviceContextRef)>;

    RetainedCanvas() = default;
    ~RetainedCanvas();
    RetainedCanvas(const RetainedCanvas&) = delete;
    RetainedCanvas& operator=(const RetainedCanvas&) = delete;

    bool empty() const { return bitmap_ == nullptr; }

    // Makes the bitmap at this size if there is none of it, starting from what `start` draws.
    void ensure(DeviceContextRef reference, int width, int height, const Painter& start);
    // Draws the picture stretched over the target with halftone smoothing.
    void stretch(BitmapRef picture, const PixelRect& target);
    void copyTo(DeviceContextRef target) const;

  private:
    BitmapRef bitmap_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

} // namespace glimmox::win32
