#pragma once

#include <cstdint>

namespace glimmox {

// Everything the program says to a person, named by what it means; the windowing layer puts it
// into the user's language.
enum class MessageId : std::uint8_t {
    InputBoxName,
    OutputBoxName,
    MinName,
    CloseName,
    TooLongToMirror,
    WindowNotCreated,
};

// A message with the number it quotes, if it quotes one.
struct Message {
    MessageId id;
    std::int64_t number = 0;

    friend bool operator==(const Message&, const Message&) = default;
};

} // namespace glimmox
