/*
 * Turns the button-down and button-up messages of three mouse buttons into an event with button,
 * shift state and position, by looking the message number up in a table. Moves and double clicks
 * match no row and so yield nothing.
 */
#include "MouseMessages.h"

#include <windows.h>
#include <windowsx.h>

namespace glimmox::win32 {

namespace {

// Mouse buttons and shift state as the handlers' arguments number them.
constexpr int kLeftButton = 1, kRightButton = 2, kMiddleButton = 4;
constexpr int kShiftMask = 1, kCtrlMask = 2, kAltMask = 4;

struct ButtonMessage {
    unsigned message;
    Event event;
    int button;
};

constexpr ButtonMessage kButtonMessages[] = {
    {WM_LBUTTONDOWN, Event::MouseDown, kLeftButton},
    {WM_LBUTTONUP, Event::MouseUp, kLeftButton},
    {WM_RBUTTONDOWN, Event::MouseDown, kRightButton},
    {WM_RBUTTONUP, Event::MouseUp, kRightButton},
    {WM_MBUTTONDOWN, Event::MouseDown, kMiddleButton},
    {WM_MBUTTONUP, Event::MouseUp, kMiddleButton},
};

// The message's key flags carry Shift and Ctrl but not Alt, so Alt is read from the keyboard
// state, where a negative value means the key is down. Shift with Alt gives 1 | 4 = 5.
int shiftState(std::uintptr_t keys)
{
    const bool alt = GetKeyState(VK_MENU) < 0;
    return ((keys & MK_SHIFT) ? kShiftMask : 0) | ((keys & MK_CONTROL) ? kCtrlMask : 0) |
           (alt ? kAltMask : 0);
}

} // namespace

std::optional<MouseMessage> ReadMouseMessage(unsigned message, std::uintptr_t wParam,
                                             std::intptr_t lParam)
{
    for (const ButtonMessage& known : kButtonMessages) {
        if (known.message != message)
            continue;
        MouseArgs args;
        args.button = known.button;
        args.shift = shiftState(wParam);
        // These macros keep the sign: while the mouse is captured, a release left of or above the
        // client area has negative coordinates.
        args.x = static_cast<float>(GET_X_LPARAM(lParam));
        args.y = static_cast<float>(GET_Y_LPARAM(lParam));
        return MouseMessage{known.event, args};
    }
    return std::nullopt;
}

} // namespace glimmox::win32
