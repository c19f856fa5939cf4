#include "mirror/ReverseText.h"

#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace glimmox {
namespace {

struct ReverseCase {
    const char* name;
    std::u16string input;
    std::u16string expected;
};

void PrintTo(const ReverseCase& row, std::ostream* out)
{
    *out << row.name;
}

std::u16string countingText(std::size_t length)
{
    std::u16string text(length, u'\0');
    for (std::size_t i = 0; i < length; ++i)
        text[i] = static_cast<char16_t>(0x4E00 + i % 0x5000);
    return text;
}

std::u16string reversedCountingText(std::size_t length)
{
    std::u16string text = countingText(length);
    return std::u16string(text.rbegin(), text.rend());
}

class ReverseTextValid : public ::testing::TestWithParam<ReverseCase> {};

TEST_P(ReverseTextValid, ReversesCodeUnits)
{
    EXPECT_EQ(ReverseText(GetParam().input), GetParam().expected);
}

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

class ReverseTextTooLong : public ::testing::TestWithParam<std::size_t> {};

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

INSTANTIATE_TEST_SUITE_P(OverTheLimit, ReverseTextTooLong,
                         ::testing::Values(32768u, 40000u, 65535u, 65536u, 1000000u));

} // namespace
} // namespace glimmox
