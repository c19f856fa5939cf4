#include "Phrasebook.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace glimmox {

namespace {

// lupdate collects the calls of this function into the catalogues, as it collects
// QT_TRANSLATE_NOOP3 (see the lupdate options in platform/qt/CMakeLists.txt).
constexpr PhraseText Phrased(const char* context, const char* english, const char* key)
{
    return PhraseText{context, english, key};
}

struct Entry {
    Phrase phrase;
    PhraseText text;
};

// In the order of the enumeration.
constexpr std::array kEntries{
    //: The name of the upper box, where the text to be reversed is typed. A screen reader
    //: speaks it together with the box's role ("text", "edit"): it names what the box holds.
    Entry{Phrase::InputBoxName, Phrased("Phrase", "Text", "InputBoxName")},
    Entry{Phrase::OutputBoxName, Phrased("Phrase", "Reversed text", "OutputBoxName")},
    Entry{Phrase::MinName, Phrased("Phrase", "Minimise", "MinName")},
    Entry{Phrase::CloseName, Phrased("Phrase", "Close", "CloseName")},
    //: Shown on one line low in the window, and spoken by a screen reader, while the text is
    //: too long to be reversed. %1 is the limit, 32767, written in the user's number format.
    //: Keep it short: at 10 pixels it must fit about 165 pixels (some 28 Latin letters, or 14
    //: Japanese characters and the number), or it is drawn smaller.
    Entry{Phrase::TooLongToMirror,
          Phrased("Phrase", "Too long to mirror (limit %1)", "TooLongToMirror")},
    //: Windows only: the message box when the window cannot be made at start.
    Entry{Phrase::WindowNotCreated,
          Phrased("Phrase", "The window could not be created.", "WindowNotCreated")},
};

static_assert(
    [] {
        for (std::size_t i = 0; i < kEntries.size(); ++i)
            if (static_cast<std::size_t>(kEntries[i].phrase) != i)
                return false;
        return true;
    }(),
    "the entries follow the enumeration");

constexpr std::array kPhrases = [] {
    std::array<Phrase, kEntries.size()> phrases{};
    for (std::size_t i = 0; i < kEntries.size(); ++i)
        phrases[i] = kEntries[i].phrase;
    return phrases;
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

const PhraseText& TextOf(Phrase phrase)
{
    return kEntries.at(static_cast<std::size_t>(phrase)).text;
}

std::span<const Phrase> AllPhrases()
{
    return kPhrases;
}

std::string InEnglish(const Saying& saying)
{
    std::string text = TextOf(saying.phrase).english;
    const std::string_view placeholder = kNumberPlaceholder;
    if (const std::size_t at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), withCommas(saying.number));
    return text;
}

} // namespace glimmox
