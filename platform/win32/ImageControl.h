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
//
// A press lasts from the first button down until the last one held is up again: buttons pressed
// while it lasts, and an assistive tool's Press, join it, so it is told once and completes once.
// A press that ends any other way (the capture taken away, a release never heard) is lost: the
// sink is told so, and the release is not.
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

    // Ends a press under way as lost.
    void cancelPress();

  private:
    bool pressing() const { return held_ != 0 || pressedForTool_; }
    bool handleLoss(unsigned message, std::intptr_t lParam);
    void begin(const MouseArgs& args);
    void complete(const MouseArgs& args);
    void lose();
    MouseArgs centreArgs() const;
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
    unsigned held_ = 0; // the buttons of the press under way, as wParam flags them
};

} // namespace glimmox::win32
