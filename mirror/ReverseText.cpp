#include "ReverseText.h"

#include "UnitReversal.h"

namespace glimmox {

TextTooLong::TextTooLong() : std::overflow_error("Too long to mirror (limit 32,767)") {}

std::u16string ReverseText(std::u16string_view text)
{
    if (text.size() > kMaxMirrorLength)
        throw TextTooLong();
    const UnitReversal reverse = QuickestUnitReversal();
    // The string is filled once when it is given its length, then written with the reversal.
    std::u16string reversed(text.size(), u'\0');
    reverse(text.data(), text.size(), reversed.data());
    return reversed;
}

} // namespace glimmox
