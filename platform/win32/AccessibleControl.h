#pragma once

#include "Handles.h"

#include <cstdint>
#include <string_view>

namespace glimmox::win32 {

// Answers to WM_GETOBJECT, made only when a tool asks. Everything not named here is the standard
// object Windows makes for the control, and a request for anything but the client object, or for
// a control with no name, gets the standard answer.

// An image control that stands for a button: a push button named by the control's window text,
// whose default action, Press, posts pressMessage to the control.
std::intptr_t AnswerAccessibleButton(WindowRef control, std::uintptr_t wParam, std::intptr_t lParam,
                                     unsigned pressMessage);

// A control that is what Windows says it is, under the name the window definition gives it.
std::intptr_t AnswerAccessibleNamed(WindowRef control, std::uintptr_t wParam, std::intptr_t lParam,
                                    std::u16string_view name);

} // namespace glimmox::win32
