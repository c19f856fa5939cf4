#pragma once

#include "Handles.h"

namespace glimmox::win32 {

// A bitmap selected into a memory DC of its own for as long as this object lives, so that it
// can be drawn from or into.
class SelectedBitmap {
  public:
    explicit SelectedBitmap(BitmapRef bitmap);
    ~SelectedBitmap();
    SelectedBitmap(const SelectedBitmap&) = delete;
    SelectedBitmap& operator=(const SelectedBitmap&) = delete;

    DeviceContextRef dc() const { return dc_; }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    DeviceContextRef dc_;
    void* previous_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace glimmox::win32
