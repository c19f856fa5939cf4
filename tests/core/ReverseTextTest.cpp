/*
 * Checks the reversal of UTF-16 text unit by unit, both through ReverseText and through each
 * routine that UnitReversalRoutines gives. Long expected results come from a plain copy over
 * reverse iterators, which is simple enough to check the vector routines against. Texts up to
 * kMaxMirrorLength units must come back reversed, and longer ones must raise TextTooLong with the
 * limit in its text and its message.
 */
#include "mirror/ReverseText.h"
#include "mirror/UnitReversal.h"

#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace glimmox {
namespace {

struct ReverseCase {
    const char* name;
    std::u16string input;
    std::u16string expected;
};

// Used by GoogleTest to show the row's name in a failure; without it a row of the longest texts
// would be hard to tell from another.
void PrintTo(const ReverseCase& row, std::ostream* out)
{
    *out << row.name;
}

// Units run from 0x4E00 to 0x9DFF and start again after 20,480 of them. They stay below the
// surrogates at 0xD800, and two neighbours are never equal, so a unit put one place off is
// noticed.
std::u16string countingText(std::size_t length)
{
    std::u16string text(length, u'\0');
    for (std::size_t i = 0; i < length; ++i)
        text[i] = static_cast<char16_t>(0x4E00 + i % 0x5000);
    return text;
}

// Works on code units and not on characters, so the halves of a surrogate pair change places here
// just as ReverseText is expected to swap them.
std::u16string reversed(const std::u16string& text)
{
    return std::u16string(text.rbegin(), text.rend());
}

std::u16string reversedCountingText(std::size_t length)
{
    return reversed(countingText(length));
}

class ReverseTextValid : public ::testing::TestWithParam<ReverseCase> {};

TEST_P(ReverseTextValid, ReversesCodeUnits)
{
    EXPECT_EQ(ReverseText(GetParam().input), GetParam().expected);
}

// In the surrogate row the input is a, D83D, DE00, b and the result is b, DE00, D83D, a, which is
// no longer a valid pair. The last two rows stand just under and exactly on the limit, where
// nothing may be raised yet.
INSTANTIATE_TEST_SUITE_P(
    Table, ReverseTextValid,
    ::testing::Values(
        ReverseCase{"empty", u"", u""}, ReverseCase{"one unit", u"x", u"x"},
        ReverseCase{"three letters", u"abc", u"cba"},
        ReverseCase{"reads the same both ways", u"level", u"level"},
        ReverseCase{"spaces are moved like letters", u" a  b ", u" b  a "},
        ReverseCase{"greeting", u"Hello, World", u"dlroW ,olleH"},
        ReverseCase{"surrogate pair comes out swapped", u"a\U0001F600b",
                    std::u16string{u'b', 0xDE00, 0xD83D, u'a'}},
        ReverseCase{"combining marks come ahead of their base", u"e\u0301\u0323x",
                    u"x\u0323\u0301e"},
        ReverseCase{"lone surrogate kept", std::u16string{0xD800, u'z'},
                    std::u16string{u'z', 0xD800}},
        ReverseCase{"one unit under the limit", countingText(32766), reversedCountingText(32766)},
        ReverseCase{"exactly the limit", countingText(32767), reversedCountingText(32767)}),
    testing::RowName());

// The vector routines work a vector of 16 or 32 units at a time, four vectors a pass, and write
// the first and the last vector apart: these lengths reach each of those ways, and the odd ones
// cut surrogate pairs at the seams.
struct LengthCase {
    const char* name;
    std::size_t length;
};

void PrintTo(const LengthCase& row, std::ostream* out)
{
    *out << row.name;
}

// Letters and surrogate pairs, three units a round, so that a seam falls anywhere in a pair.
std::u16string pairsText(std::size_t length)
{
    // The last round is cut to fit: for length 17 five rounds give 15 units and the sixth adds
    // only the letter and the first half of a pair.
    constexpr std::u16string_view kRound = u"a\U0001F600";
    std::u16string text;
    while (text.size() < length)
        text += kRound.substr(0, length - text.size());
    return text;
}

// pairsText never contains this unit, so a guard that has been written over with part of the text
// shows up.
constexpr char16_t kUntouched = 0xFFFF;

class UnitReversalLengths : public ::testing::TestWithParam<LengthCase> {};

// Each routine reads the text from a place on and off a vector's bounds, and writes exactly the
// units it is given.
TEST_P(UnitReversalLengths, EveryRoutineWritesTheReversal)
{
    const std::size_t length = GetParam().length;
    const std::u16string expected = reversed(pairsText(length));
    for (const UnitReversalRoutine& routine : UnitReversalRoutines()) {
        // One unit is two bytes, so if the text at offset 0 starts on a vector's bounds, the text
        // at offset 1 does not.
        for (std::size_t offset : {0u, 1u}) {
            SCOPED_TRACE(std::string(routine.name) + ", text at unit " + std::to_string(offset));
            const std::u16string padded = std::u16string(offset, u'-') + pairsText(length);
            // One guard unit on each side of the result: for length 15 the buffer has 17 units,
            // the result takes places 1 to 15, and places 0 and 16 must keep kUntouched.
            std::u16string written(length + 2, kUntouched);
            routine.reverse(padded.data() + offset, length, written.data() + 1);
            EXPECT_EQ(written.substr(1, length), expected);
            EXPECT_EQ(written.front(), kUntouched) << "nothing written before the result";
            EXPECT_EQ(written.back(), kUntouched) << "nothing written after the result";
        }
    }
}

// A 256 bit vector holds 16 units and a 512 bit one 32, so a pass of four covers 64 or 128. Length
// 1001 is 333 rounds of pairsText and two units more, so that text ends in half a pair.
INSTANTIATE_TEST_SUITE_P(
    AroundTheVectors, UnitReversalLengths,
    ::testing::Values(LengthCase{"shorter than any vector", 15},
                      LengthCase{"one 256 bit vector", 16}, LengthCase{"one unit more", 17},
                      LengthCase{"one unit short of a 512 bit vector", 31},
                      LengthCase{"one 512 bit vector", 32},
                      LengthCase{"one 512 bit vector and one unit", 33},
                      LengthCase{"a pass of four 256 bit vectors", 64},
                      LengthCase{"a pass of four 256 bit vectors and one unit", 65},
                      LengthCase{"one unit short of a pass of four 512 bit vectors", 127},
                      LengthCase{"a pass of four 512 bit vectors", 128},
                      LengthCase{"odd length with pairs cut at the seams", 1001},
                      LengthCase{"the limit", kMaxMirrorLength}),
    testing::RowName());

class ReverseTextTooLong : public ::testing::TestWithParam<std::size_t> {};

// EXPECT_THROW checks the exact type; the second call is there to read the text, and catches the
// base class to show that code knowing only std::overflow_error gets the limit too.
TEST_P(ReverseTextTooLong, RaisesOverflowAndNothingElse)
{
    const std::u16string input = countingText(GetParam());
    EXPECT_THROW(ReverseText(input), TextTooLong);
    try {
        ReverseText(input);
    } catch (const std::overflow_error& error) {
        EXPECT_NE(std::string(error.what()).find("32,767"), std::string::npos)
            << "the message names the limit";
    }
}

TEST(ReverseTextTooLongMessage, NamesTheNoticeAndCarriesTheLimitAsANumber)
{
    try {
        ReverseText(countingText(kMaxMirrorLength + 1));
        // Without this line the test would pass when nothing is thrown, as its checks are all in
        // the catch block.
        FAIL() << "nothing raised";
    } catch (const TextTooLong& error) {
        EXPECT_EQ(error.message(), (Message{MessageId::TooLongToMirror, 32767}));
        EXPECT_STREQ(error.what(), "Too long to mirror (limit 32,767)");
    }
}

// 32768 is the first length over the limit. 65536 would wrap to 0 in a 16-bit length and look
// short enough, and 32768 to 65535 would turn negative in a signed one.
INSTANTIATE_TEST_SUITE_P(OverTheLimit, ReverseTextTooLong,
                         ::testing::Values(32768u, 40000u, 65535u, 65536u, 1000000u));

} // namespace
} // namespace glimmox
