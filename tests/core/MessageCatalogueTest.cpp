/*
 * Checks the English wording of messages and the catalogue entries behind it. InEnglish runs over
 * rows whose numbers lie on both sides of a thousands comma, and TextOf is read for each id that
 * AllMessages gives, to check its text, its context and its key.
 */
#include "platform/MessageCatalogue.h"

#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <set>
#include <string>

namespace glimmox {
namespace {

struct EnglishCase {
    const char* name;
    Message message;
    std::string expected;
};

// Names the row in GoogleTest's failure output in place of the struct's bytes.
void PrintTo(const EnglishCase& row, std::ostream* out)
{
    *out << row.name;
}

class InEnglishTest : public ::testing::TestWithParam<EnglishCase> {};

TEST_P(InEnglishTest, WritesTheNumberWithCommasBetweenThousands)
{
    EXPECT_EQ(InEnglish(GetParam().message), GetParam().expected);
}

// Commas are counted from the right in threes, so 999 has none and 1000 is the first number with
// one. The minus sign is not counted as a digit: -1234 gives -1,234. The 5 given with MinName does
// not show up, since that text has no number in it.
INSTANTIATE_TEST_SUITE_P(
    Messages, InEnglishTest,
    ::testing::Values(
        EnglishCase{"a name, no number", {MessageId::MinName, 5}, "Minimise"},
        EnglishCase{"zero", {MessageId::TooLongToMirror, 0}, "Too long to mirror (limit 0)"},
        EnglishCase{
            "three digits", {MessageId::TooLongToMirror, 999}, "Too long to mirror (limit 999)"},
        EnglishCase{"exactly a thousand",
                    {MessageId::TooLongToMirror, 1000},
                    "Too long to mirror (limit 1,000)"},
        EnglishCase{"the mirror's limit",
                    {MessageId::TooLongToMirror, 32767},
                    "Too long to mirror (limit 32,767)"},
        EnglishCase{"a million",
                    {MessageId::TooLongToMirror, 1000000},
                    "Too long to mirror (limit 1,000,000)"},
        EnglishCase{
            "negative", {MessageId::TooLongToMirror, -1234}, "Too long to mirror (limit -1,234)"}),
    testing::RowName{});

// The English texts are what the window said before it had catalogues.
TEST(MessageCatalogueTest, EveryMessageHasItsEnglishAndAKeyOfItsOwn)
{
    // Holds strings, not pointers, so keys are compared by their characters; insert reports false
    // in second when an equal key is already there.
    std::set<std::string> keys;
    for (const MessageId id : AllMessages()) {
        const MessageText& text = TextOf(id);
        EXPECT_STRNE(text.english, "");
        EXPECT_STREQ(text.context, "Message");
        EXPECT_TRUE(keys.insert(text.key).second) << text.key;
    }
    // A message added to the catalogue needs this count raised.
    EXPECT_EQ(keys.size(), 6u);
    // TooLongToMirror is not in this list because its text is checked together with its number in
    // the table above.
    EXPECT_STREQ(TextOf(MessageId::InputBoxName).english, "Text");
    EXPECT_STREQ(TextOf(MessageId::OutputBoxName).english, "Reversed text");
    EXPECT_STREQ(TextOf(MessageId::MinName).english, "Minimise");
    EXPECT_STREQ(TextOf(MessageId::CloseName).english, "Close");
    EXPECT_STREQ(TextOf(MessageId::WindowNotCreated).english, "The window could not be created.");
}

} // namespace
} // namespace glimmox
