#pragma once

#include "EventSink.h"
#include "Handles.h"
#include "PixelGeometry.h"
#include "platform/WindowingServices.h"

#include <cstdint>
#include <string_view>

namespace glimmox::win32 {

// A borderless child window that shows a bitmap at the bitmap's own size and never takes the
// focus. Where it has no bitmap it shows its parent's background. A press captures the mouse, so
// the release comes back to the control that was pressed.
class ImageControl {
  public:
    ImageControl(EventSink& sink, Name name);
    ~ImageControl() = default;
    ImageControl(const ImageControl&) = delete;
    ImageControl& operator=(const ImageControl&) = delete;

    bool create(WindowRef parent, const PixelRect& place, bool visible,
                std::u16string_view accessibleName);
    WindowRef handle() const { return window_; }

    // Shares the bitmap; the table that owns it outlives the control.
    void show(PictureHandle picture, BitmapRef bitmap);
    PictureHandle picture() const { return picture_; }

    std::intptr_t handleMessage(WindowRef window, unsigned message, std::uintptr_t wParam,
                                std::intptr_t lParam);

  private:
    void paint();
    void pressForAssistiveTool();
    void releaseForAssistiveTool();
    void paintParentBackground(DeviceContextRef dc);

    EventSink& sink_;
    Name name_;
    WindowRef window_ = nullptr;
    PictureHandle picture_ = kNoPicture;
    BitmapRef bitmap_ = nullptr;
    bool pressedForTool_ = false;
};

} // namespace glimmox::win32
