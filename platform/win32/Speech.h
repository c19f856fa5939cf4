#pragma once

#include "platform/Phrase.h"

#include <string>

namespace glimmox::win32 {

// A phrase in the user's interface language when the program has a catalogue for it, and in
// English otherwise; its number written as the user's locale writes numbers in that language.
std::u16string Say(const Saying& saying);
std::u16string Say(Phrase phrase);

} // namespace glimmox::win32
