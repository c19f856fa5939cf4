#pragma once

#include <cstdint>

namespace glimmox {

// Everything the program says to a person, named by what it means; the windowing layer puts it
// into the user's language.
enum class Phrase : std::uint8_t {
    InputBoxName,
    OutputBoxName,
    MinName,
    CloseName,
    TooLongToMirror,
    WindowNotCreated,
};

// A phrase with the number it quotes, if it quotes one.
struct Saying {
    Phrase phrase;
    std::int64_t number = 0;

    friend bool operator==(const Saying&, const Saying&) = default;
};

} // namespace glimmox
