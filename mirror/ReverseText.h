#pragma once

#include "platform/TranslatableError.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace glimmox {

// The longest text the mirror takes, in 16-bit code units.
constexpr std::size_t kMaxMirrorLength = 32767;

// Says the limit: "Too long to mirror (limit 32,767)" in English.
class TextTooLong : public std::overflow_error, public TranslatableError {
  public:
    TextTooLong();
    Message message() const noexcept override;
};

// The text with its 16-bit code units in reverse order. Surrogate pairs and combining marks are
// not kept together: the unit of the reversal is one code unit. Throws TextTooLong for a text
// longer than kMaxMirrorLength.
std::u16string ReverseText(std::u16string_view text);

} // namespace glimmox
