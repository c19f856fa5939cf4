#include "ReverseText.h"

namespace glimmox {

TextTooLong::TextTooLong() : std::overflow_error("Too long to mirror (limit 32,767)") {}

std::u16string ReverseText(std::u16string_view text)
{
    if (text.size() > kMaxMirrorLength)
        throw TextTooLong();
    return std::u16string(text.rbegin(), text.rend());
}

} // namespace glimmox
