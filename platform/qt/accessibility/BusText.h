#pragma once

#include <QString>

namespace glimmox::qt {

// Text as it goes out on the accessibility bus. The bus carries strings that end at a NUL, so a
// box's NUL goes out as U+FFFD: the text a client reads then has as many characters as the count
// it is given, and the places after it stay right.
inline QString BusText(QString text)
{
    return text.replace(QChar(u'\0'), QChar::ReplacementCharacter);
}

} // namespace glimmox::qt
