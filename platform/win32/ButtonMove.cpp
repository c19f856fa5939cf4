/*
 * Drags a window with the right or middle button by capturing the mouse and placing the window
 * anew as the pointer moves. start() records the pointer and the window's corner, both in screen
 * pixels; handle() must then see the window's messages before other handling does, as it moves the
 * window, ends the move and swallows other button messages. window_ doubles as the sign that a
 * move is on.
 */
#include "ButtonMove.h"

#include <windows.h>
#include <windowsx.h>

namespace glimmox::win32 {

namespace {

constexpr int kRightButton = 2, kMiddleButton = 4;

// Where the pointer was when the message being handled was sent, in screen pixels.
POINT messagePlace()
{
    // The position packs two signed 16-bit values. On a monitor left of the main one x is
    // negative, so 0xFFF6 must read as -10 and not 65526, which LOWORD would give.
    const DWORD place = GetMessagePos();
    return POINT{GET_X_LPARAM(place), GET_Y_LPARAM(place)};
}

bool isButtonMessage(unsigned message)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK: return true;
    default: return false;
    }
}

} // namespace

void ButtonMove::start(WindowRef window, int button)
{
    endMessage_ = button == kRightButton    ? WM_RBUTTONUP
                  : button == kMiddleButton ? WM_MBUTTONUP
                                            : 0;
    // Any other button leaves window_ as it was, so a caller can tell from active() whether a move
    // began.
    if (endMessage_ == 0)
        return;
    const POINT place = messagePlace();
    RECT frame;
    GetWindowRect(window, &frame);
    startX_ = place.x;
    startY_ = place.y;
    originX_ = frame.left;
    originY_ = frame.top;
    window_ = window;
    SetCapture(window);
}

bool ButtonMove::handle(unsigned message, std::intptr_t lParam)
{
    if (!active())
        return false;
    if (message == WM_CAPTURECHANGED) {
        // lParam is the window that gains the capture; only a loss to another window, or to none,
        // ends the move.
        if (reinterpret_cast<HWND>(lParam) != window_)
            end();
        return true;
    }
    if (message == WM_CANCELMODE) {
        end();
        // Not taken, so that the caller's other handling of the message still runs.
        return false;
    }
    if (message == WM_MOUSEMOVE) {
        follow();
        return true;
    }
    if (message == endMessage_) {
        follow();
        end();
        return true;
    }
    // Other buttons pressed while the move lasts are the move's, not new presses.
    return isButtonMessage(message);
}

void ButtonMove::follow()
{
    const POINT place = messagePlace();
    // Reckoned from the start and not from the last step, so skipped mouse messages cost nothing:
    // pressed at x 500 with the window at 300, a pointer at 530 puts it at 330.
    SetWindowPos(window_, nullptr, originX_ + place.x - startX_, originY_ + place.y - startY_, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ButtonMove::end()
{
    HWND window = window_;
    // Cleared first, because ReleaseCapture sends WM_CAPTURECHANGED before it returns; handle()
    // then finds no move and does not end it twice.
    window_ = nullptr;
    if (GetCapture() == window)
        ReleaseCapture();
}

} // namespace glimmox::win32
