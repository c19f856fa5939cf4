#include "ReverseText.h"

#include "UnitReversal.h"

namespace glimmox {

TextTooLong::TextTooLong() : std::overflow_error("Too long to mirror (limit 32,767)") {}

std::u16string ReverseText(std::u16string_view text)
{
    if (text.size() > kMaxMirrorLength)
        throw TextTooLong();
    const UnitReversal reverse = QuickestUnitReversal();
    std::u16string reversed;
#ifdef __cpp_lib_string_resize_and_overwrite
    // The units are written once, straight into the new string, as a copy writes them. The room
    // given may be larger than asked for (libstdc++ 12 passes the capacity it chose), so the
    // text's own length is what is written and kept.
    reversed.resize_and_overwrite(text.size(), [&](char16_t* units, std::size_t) {
        reverse(text.data(), text.size(), units);
        return text.size();
    });
#else
    reversed.resize(text.size());
    reverse(text.data(), text.size(), reversed.data());
#endif
    return reversed;
}

} // namespace glimmox
