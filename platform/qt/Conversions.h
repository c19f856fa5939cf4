#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace glimmox::qt {

// QString and the logic's text are both 16-bit code units; lone surrogates pass unchanged.
inline std::u16string toU16(const QString& text)
{
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                          static_cast<std::size_t>(text.size()));
}

inline QString toQString(std::u16string_view text)
{
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

} // namespace glimmox::qt
