/*
 * Checks the English side of the phrase catalogue. InEnglish is run over a table of sayings to pin
 * how the number is written into the text, and a walk over AllPhrases checks that the entries are
 * complete and their keys distinct.
 */
#include "platform/Phrasebook.h"

#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <set>
#include <string>

namespace glimmox {
namespace {

// A saying is a phrase with a number, and expected is the finished sentence.
struct EnglishCase {
    const char* name;
    Saying saying;
    std::string expected;
};

void PrintTo(const EnglishCase& row, std::ostream* out)
{
    *out << row.name;
}

class InEnglishTest : public ::testing::TestWithParam<EnglishCase> {};

TEST_P(InEnglishTest, WritesTheNumberWithCommasBetweenThousands)
{
    EXPECT_EQ(InEnglish(GetParam().saying), GetParam().expected);
}

// Commas count from the right in threes: 999 has none, 1000 has one and 1000000 has two. The minus
// sign is no digit, so -1234 becomes -1,234. The first row carries a 5 that must not appear,
// because its phrase has no place for a number.
INSTANTIATE_TEST_SUITE_P(
    Sayings, InEnglishTest,
    ::testing::Values(
        EnglishCase{"a name, no number", {Phrase::MinName, 5}, "Minimise"},
        EnglishCase{"zero", {Phrase::TooLongToMirror, 0}, "Too long to mirror (limit 0)"},
        EnglishCase{
            "three digits", {Phrase::TooLongToMirror, 999}, "Too long to mirror (limit 999)"},
        EnglishCase{"exactly a thousand",
                    {Phrase::TooLongToMirror, 1000},
                    "Too long to mirror (limit 1,000)"},
        EnglishCase{"the mirror's limit",
                    {Phrase::TooLongToMirror, 32767},
                    "Too long to mirror (limit 32,767)"},
        EnglishCase{"a million",
                    {Phrase::TooLongToMirror, 1000000},
                    "Too long to mirror (limit 1,000,000)"},
        EnglishCase{
            "negative", {Phrase::TooLongToMirror, -1234}, "Too long to mirror (limit -1,234)"}),
    testing::RowName{});

// The English texts are what the window said before it had catalogues.
TEST(PhrasebookTest, EveryPhraseHasItsEnglishAndAKeyOfItsOwn)
{
    std::set<std::string> keys;
    for (const Phrase phrase : AllPhrases()) {
        const PhraseText& text = TextOf(phrase);
        EXPECT_STRNE(text.english, "");
        EXPECT_STREQ(text.context, "Phrase");
        // insert reports false for a key already in the set, so two phrases sharing a key fail
        // here, with the key named.
        EXPECT_TRUE(keys.insert(text.key).second) << text.key;
    }
    // Adding or removing a phrase means changing this count, which also catches an AllPhrases that
    // skips one.
    EXPECT_EQ(keys.size(), 6u);
    EXPECT_STREQ(TextOf(Phrase::InputBoxName).english, "Text");
    EXPECT_STREQ(TextOf(Phrase::OutputBoxName).english, "Reversed text");
    EXPECT_STREQ(TextOf(Phrase::MinName).english, "Minimise");
    EXPECT_STREQ(TextOf(Phrase::CloseName).english, "Close");
    EXPECT_STREQ(TextOf(Phrase::WindowNotCreated).english, "The window could not be created.");
}

} // namespace
} // namespace glimmox
