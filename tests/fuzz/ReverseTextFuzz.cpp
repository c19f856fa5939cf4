// libFuzzer target for ReverseText. The input's bytes, two at a time (little-endian), are the
// 16-bit code units of a text; an odd last byte is left out. Whatever the units, ReverseText
// keeps the length, puts unit n+1-k of the input at place k, gives the input back when applied
// twice, and raises nothing up to 32,767 units; past that it raises TextTooLong and nothing else.
// Every routine the processor runs for the reversal, not only the one ReverseText picks, writes
// the same units.

#include "mirror/ReverseText.h"
#include "mirror/UnitReversal.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

static_assert(std::is_base_of_v<std::overflow_error, glimmox::TextTooLong>,
              "a text too long to mirror is an overflow");

namespace {

[[noreturn]] void broken(const char* property, std::size_t length)
{
    std::fprintf(stderr, "ReverseText broke a property at %zu units: %s\n", length, property);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::size_t n = size / 2;
    // Exactly as long as the text, so that the address sanitizer sees any read past its end.
    const auto units = std::make_unique<char16_t[]>(n);
    for (std::size_t i = 0; i < n; ++i)
        units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    const std::u16string_view input(units.get(), n);

    if (n > glimmox::kMaxMirrorLength) {
        try {
            (void)glimmox::ReverseText(input);
        } catch (const glimmox::TextTooLong& error) {
            if (std::strstr(error.what(), "32,767") == nullptr)
                broken("the message names the limit", n);
            return 0;
        } catch (...) {
            broken("past the limit only TextTooLong is raised", n);
        }
        broken("past the limit TextTooLong is raised", n);
    }

    std::u16string once;
    std::u16string twice;
    try {
        once = glimmox::ReverseText(input);
        twice = glimmox::ReverseText(once);
    } catch (...) {
        broken("up to the limit nothing is raised", n);
    }
    if (once.size() != n)
        broken("the length is kept", n);
    for (std::size_t k = 0; k < n; ++k)
        if (once[k] != input[n - 1 - k])
            broken("unit k of the result is unit n+1-k of the input", n);
    if (twice != input)
        broken("reversing twice gives the input back", n);

    // Exactly as long as the text too, so that a write past its end is seen.
    const auto written = std::make_unique<char16_t[]>(n);
    for (const glimmox::UnitReversalRoutine& routine : glimmox::UnitReversalRoutines()) {
        routine.reverse(units.get(), n, written.get());
        if (once != std::u16string_view(written.get(), n))
            broken("every routine writes the same units", n);
    }
    return 0;
}
