#pragma once

#include "platform/Message.h"

#include <string>

namespace glimmox::win32 {

// A message in the user's interface language when the program has a catalogue for it, and in
// English otherwise; its number written as the user's locale writes numbers in that language.
std::u16string Translate(const Message& message);
std::u16string Translate(MessageId id);

} // namespace glimmox::win32
