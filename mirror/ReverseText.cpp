#include "ReverseText.h"

namespace glimmox {

TextTooLong::TextTooLong()
    : std::overflow_error("Too long to mirror: the limit is 32,767 characters.")
{
}

std::u16string ReverseText(std::u16string_view text)
{
    if (text.size() > kMaxMirrorLength)
        throw TextTooLong();
    return std::u16string(text.rbegin(), text.rend());
}

} // namespace glimmox
