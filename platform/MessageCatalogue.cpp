#include "MessageCatalogue.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace glimmox {

namespace {

// lupdate collects the calls of this function into the catalogues, as it collects
// QT_TRANSLATE_NOOP3 (see the lupdate options in platform/qt/CMakeLists.txt).
constexpr MessageText Translatable(const char* context, const char* english, const char* key)
{
    return MessageText{context, english, key};
}

struct Entry {
    MessageId id;
    MessageText text;
};

// In the order of the enumeration.
constexpr std::array kEntries{
    //: The name of the upper box, where the text to be reversed is typed. A screen reader
    //: speaks it together with the box's role ("text", "edit"): it names what the box holds.
    Entry{MessageId::InputBoxName, Translatable("Message", "Text", "InputBoxName")},
    Entry{MessageId::OutputBoxName, Translatable("Message", "Reversed text", "OutputBoxName")},
    Entry{MessageId::MinName, Translatable("Message", "Minimise", "MinName")},
    Entry{MessageId::CloseName, Translatable("Message", "Close", "CloseName")},
    //: Shown on one line low in the window, and spoken by a screen reader, while the text is
    //: too long to be reversed. %1 is the limit, 32767, written in the user's number format.
    //: Keep it short: at 10 pixels it must fit about 165 pixels (some 28 Latin letters, or 14
    //: Japanese characters and the number), or it is drawn smaller.
    Entry{MessageId::TooLongToMirror,
          Translatable("Message", "Too long to mirror (limit %1)", "TooLongToMirror")},
    //: Windows only: the message box when the window cannot be made at start.
    Entry{MessageId::WindowNotCreated,
          Translatable("Message", "The window could not be created.", "WindowNotCreated")},
};

static_assert(
    [] {
        for (std::size_t i = 0; i < kEntries.size(); ++i)
            if (static_cast<std::size_t>(kEntries[i].id) != i)
                return false;
        return true;
    }(),
    "the entries follow the enumeration");

constexpr std::array kMessages = [] {
    std::array<MessageId, kEntries.size()> ids{};
    for (std::size_t i = 0; i < kEntries.size(); ++i)
        ids[i] = kEntries[i].id;
    return ids;
}();

constexpr std::size_t kGroupDigits = 3;

std::string withCommas(std::int64_t number)
{
    const std::string digits = std::to_string(number < 0 ? -number : number);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % kGroupDigits == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return number < 0 ? "-" + grouped : grouped;
}

} // namespace

const MessageText& TextOf(MessageId id)
{
    return kEntries.at(static_cast<std::size_t>(id)).text;
}

std::span<const MessageId> AllMessages()
{
    return kMessages;
}

std::string InEnglish(const Message& message)
{
    std::string text = TextOf(message.id).english;
    const std::string_view placeholder = kNumberPlaceholder;
    if (const std::size_t at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), withCommas(message.number));
    return text;
}

} // namespace glimmox
