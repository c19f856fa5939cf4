#pragma once

#include "Handles.h"

#include <cstdint>

namespace glimmox::win32 {

// A move of the window that follows the pointer while the right or the middle button is held.
// The system's own move, asked for by a press on the caption, ends only at a left release; this
// one ends at the release of the button that started it, or when the capture is taken away.
class ButtonMove {
  public:
    // Starts following the pointer from the place of the message being handled, while the
    // button (the handlers' number for it) stays down.
    void start(WindowRef window, int button);
    bool active() const { return window_ != nullptr; }

    // Takes the mouse messages that belong to the move while it lasts; true for those it took.
    bool handle(unsigned message, std::intptr_t lParam);

  private:
    void follow();
    void end();

    WindowRef window_ = nullptr;
    unsigned endMessage_ = 0;
    long startX_ = 0, startY_ = 0;
    long originX_ = 0, originY_ = 0;
};

} // namespace glimmox::win32
