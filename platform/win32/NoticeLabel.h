#pragma once

#include "Handles.h"

#include <string_view>

namespace glimmox::win32 {

// A line of text low in the window that tells of an error. It takes neither focus nor mouse: a
// press on it reaches the window behind it.
class NoticeLabel {
  public:
    NoticeLabel() = default;
    ~NoticeLabel();
    NoticeLabel(const NoticeLabel&) = delete;
    NoticeLabel& operator=(const NoticeLabel&) = delete;

    bool create(WindowRef parent, FontRef font);
    WindowRef handle() const { return window_; }

    // Shows the text on one line, in the window's font made smaller until it fits; a text that
    // begins in a right-to-left script reads from the right.
    void show(std::wstring_view text);
    void show(std::string_view utf8);
    void hide();
    bool shown() const;

  private:
    void fit(std::wstring_view text, int width);

    WindowRef window_ = nullptr;
    FontRef font_ = nullptr;
    FontRef fitted_ = nullptr; // owned: the font made smaller for the text shown, if it had to be
};

} // namespace glimmox::win32
