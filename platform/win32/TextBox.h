#pragma once

#include "EventSink.h"
#include "Handles.h"
#include "PixelGeometry.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace glimmox::win32 {

// A single-line EDIT control with no length limit and a Click of its own: a left-button release
// inside the box, raised after the control has handled it.
class TextBox {
  public:
    TextBox(EventSink& sink, Name name);
    ~TextBox() = default;
    TextBox(const TextBox&) = delete;
    TextBox& operator=(const TextBox&) = delete;

    // The accessible name is what assistive technology calls the box.
    bool create(WindowRef parent, int id, const PixelRect& place, bool locked, bool tabStop,
                FontRef font, std::u16string_view accessibleName);
    WindowRef handle() const { return window_; }

    std::u16string text() const;
    void setText(std::u16string_view text);
    // Selection as the form's text boxes have it: a start moves the caret and drops the
    // selection; a length selects from the start on. Both are clamped to the text.
    void setSelStart(std::int32_t start);
    void setSelLength(std::int32_t length);

    std::intptr_t handleMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

  private:
    std::int32_t length() const;

    EventSink& sink_;
    Name name_;
    WindowRef window_ = nullptr;
    std::u16string accessibleName_;
};

} // namespace glimmox::win32
