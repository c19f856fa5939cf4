#include "ReverseText.h"

#include "UnitReversal.h"
#include "platform/MessageCatalogue.h"

namespace glimmox {

namespace {

constexpr Message kTooLong{MessageId::TooLongToMirror, static_cast<std::int64_t>(kMaxMirrorLength)};

} // namespace

TextTooLong::TextTooLong() : std::overflow_error(InEnglish(kTooLong)) {}

Message TextTooLong::message() const noexcept
{
    return kTooLong;
}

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
