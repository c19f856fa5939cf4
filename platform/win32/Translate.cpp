#include "Translate.h"

#include "Catalogue.h"
#include "TextUnits.h"
#include "platform/MessageCatalogue.h"

#include <windows.h>

#include <algorithm>
#include <string_view>

namespace glimmox::win32 {

namespace {

constexpr wchar_t kEnglishLocale[] = L"en-US";
constexpr std::size_t kGroupDigits = 3;

// The locale of the user's interface language, such as "de-DE".
std::wstring interfaceLocale()
{
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    const LCID locale = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
    if (LCIDToLocaleName(locale, name, LOCALE_NAME_MAX_LENGTH, 0) == 0)
        return kEnglishLocale;
    return name;
}

std::u16string primaryLanguage(std::wstring_view locale)
{
    return FromWide(locale.substr(0, locale.find(L'-')));
}

const CatalogueEntry* entryFor(MessageId id, std::u16string_view language)
{
    const auto entries = CatalogueEntries();
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) {
        return entry.id == id && entry.language == language;
    });
    return found == entries.end() ? nullptr : &*found;
}

std::u16string fromUtf8(std::string_view text)
{
    const int size = static_cast<int>(text.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), units);
    return FromWide(wide);
}

// The number with its thousands grouped as the user's own formats group them, whatever language
// the text is in.
std::u16string written(std::int64_t number)
{
    wchar_t separator[8] = L",";
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_STHOUSAND, separator, std::size(separator));
    const std::wstring digits = std::to_wstring(number < 0 ? -number : number);
    std::wstring grouped = number < 0 ? L"-" : L"";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % kGroupDigits == 0)
            grouped += separator;
        grouped += digits[i];
    }
    return FromWide(grouped);
}

} // namespace

std::u16string Translate(const Message& message)
{
    std::u16string text;
    if (const CatalogueEntry* entry = entryFor(message.id, primaryLanguage(interfaceLocale())))
        text = entry->text;
    else
        text = fromUtf8(TextOf(message.id).english);
    const std::u16string placeholder = fromUtf8(kNumberPlaceholder);
    if (const std::size_t at = text.find(placeholder); at != std::u16string::npos)
        text.replace(at, placeholder.size(), written(message.number));
    return text;
}

std::u16string Translate(MessageId id)
{
    return Translate(Message{id});
}

} // namespace glimmox::win32
