/*
 * Calls the two text box handlers directly and checks both the resulting texts and the exact log
 * of service calls. A change of InputBox must rewrite OutputBox in one go, and a click on
 * OutputBox must select all of it without changing a text. The tests fill and read the texts map
 * themselves, which adds nothing to the log.
 */
#include "mirror/MirrorHandlers.h"
#include "mirror/ReverseText.h"
#include "tests/support/RecordingServices.h"

#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <ostream>

namespace glimmox {
namespace {

using testing::RecordingServices;
using Log = std::vector<std::string>;

// The old output is part of the row because the result must not depend on it: an edit in the
// middle, abXc over an old cba, still gives the full cXba.
struct ChangeCase {
    const char* name;
    std::u16string input;
    std::u16string outputBefore;
    std::u16string outputAfter;
};

void PrintTo(const ChangeCase& row, std::ostream* out)
{
    *out << row.name;
}

class InputBoxChangeTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(InputBoxChangeTest, WritesTheWholeReversalOnce)
{
    RecordingServices services;
    services.texts[Name::InputBox] = GetParam().input;
    services.texts[Name::OutputBox] = GetParam().outputBefore;

    InputBoxChange(services, {});

    EXPECT_EQ(services.texts[Name::OutputBox], GetParam().outputAfter);
    EXPECT_EQ(services.texts[Name::InputBox], GetParam().input);
    // Comparing the full log means that even an unchanged result is written, and that any extra
    // call fails the test.
    EXPECT_EQ(services.log, (Log{"text InputBox", "setText OutputBox"}))
        << "reads the input, writes the output once, and touches no selection";
}

INSTANTIATE_TEST_SUITE_P(Table, InputBoxChangeTest,
                         ::testing::Values(ChangeCase{"typed", u"abc", u"ba", u"cba"},
                                           ChangeCase{"last character deleted", u"", u"a", u""},
                                           ChangeCase{"result unchanged", u"aa", u"aa", u"aa"},
                                           ChangeCase{"edited in the middle", u"abXc", u"cba",
                                                      u"cXba"}),
                         testing::RowName());

TEST(InputBoxChangeTooLong, LeavesOutputBoxAsItWas)
{
    RecordingServices services;
    // One character more than the 32,767 that the mirror accepts.
    services.texts[Name::InputBox] = std::u16string(32768, u'a');
    services.texts[Name::OutputBox] = u"before";

    EXPECT_THROW(InputBoxChange(services, {}), TextTooLong);

    EXPECT_EQ(services.texts[Name::OutputBox], u"before");
    // The text alone could not tell a skipped write from one that was undone, so the log is
    // checked too.
    EXPECT_TRUE(services.callsNamed("setText").empty());
}

struct ClickCase {
    const char* name;
    std::u16string output;
    std::int32_t length;
};

void PrintTo(const ClickCase& row, std::ostream* out)
{
    *out << row.name;
}

class OutputBoxClickTest : public ::testing::TestWithParam<ClickCase> {};

TEST_P(OutputBoxClickTest, SelectsAllAndChangesNoText)
{
    RecordingServices services;
    services.texts[Name::InputBox] = u"in";
    services.texts[Name::OutputBox] = GetParam().output;

    OutputBoxClick(services, {});

    const std::string length = std::to_string(GetParam().length);
    // Fixes the order as well: the start goes to 0, then the text is read for its length, then
    // that length is selected.
    EXPECT_EQ(services.log, (Log{"setSelStart OutputBox 0", "text OutputBox",
                                 "setSelLength OutputBox " + length}));
    EXPECT_EQ(services.texts[Name::OutputBox], GetParam().output);
    EXPECT_EQ(services.texts[Name::InputBox], u"in");
}

// The last row is beyond 16 bits: a length cut to that size would come out as 70000 - 65536 =
// 4464. It also shows that selecting has no limit like the one for mirroring.
INSTANTIATE_TEST_SUITE_P(
    Table, OutputBoxClickTest,
    ::testing::Values(ClickCase{"empty", u"", 0}, ClickCase{"short", u"cba", 3},
                      ClickCase{"past the mirror limit", std::u16string(70000, u'x'), 70000}),
    testing::RowName());

} // namespace
} // namespace glimmox
