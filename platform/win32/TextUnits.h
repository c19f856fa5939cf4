#pragma once

#include <string>
#include <string_view>

namespace glimmox::win32 {

// The W API's wchar_t and the logic's char16_t are both 16-bit code units on Windows, so text
// passes unit for unit, lone surrogates included.
static_assert(sizeof(wchar_t) == sizeof(char16_t), "the W API needs 16-bit wchar_t");

inline std::wstring ToWide(std::u16string_view text)
{
    return std::wstring(text.begin(), text.end());
}

inline std::u16string FromWide(std::wstring_view text)
{
    return std::u16string(text.begin(), text.end());
}

} // namespace glimmox::win32
