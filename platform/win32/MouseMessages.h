#pragma once

#include "platform/FormDefinition.h"

#include <cstdint>
#include <optional>

namespace glimmox::win32 {

struct MouseMessage {
    Event event;
    MouseArgs args;
};

// A button press or release as the handlers see it; nothing for any other message.
std::optional<MouseMessage> ReadMouseMessage(unsigned message, std::uintptr_t wParam,
                                             std::intptr_t lParam);

} // namespace glimmox::win32
