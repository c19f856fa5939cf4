/*
 * Calls the mouse handlers for the window and its two picture buttons on a RecordingServices, then
 * reads back its call log, picture table and flags. The button table replays a list of steps on
 * fresh services and compares the state they leave. Both buttons share the one TempHolder picture:
 * a press saves the button's picture there and a release puts back whatever it holds. Overlapping
 * presses and releases without a press therefore move pictures between buttons, and the table pins
 * those results too.
 */
#include "chrome/ChromeHandlers.h"
#include "tests/support/RecordingServices.h"

#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace glimmox {
namespace {

using testing::RecordingServices;

// Four different handles, so an expected value tells which picture ended up in which place.
constexpr PictureHandle kMinNormal = 1, kMinPressed = 2, kCloseNormal = 3, kClosePressed = 4;

// The order in the log matters: the press has given the window the mouse capture, and Windows
// starts its own move of the window only once that is released and the caption press message
// arrives.
TEST(MainWinMouseDown, GivesUpTheCaptureThenAsksForACaptionMove)
{
    RecordingServices services;
    MainWinMouseDown(services, {});
    const std::string expected = "SendMessageA " + std::to_string(RecordingServices::kWindow) +
                                 "," + std::to_string(kWmNcLButtonDown) + "," +
                                 std::to_string(kHtCaption) + " &0";
    EXPECT_EQ(services.log, (std::vector<std::string>{"ReleaseCapture", "hWnd", expected}));
}

// The two argument sets differ in all four values, so a handler that passed one of them on to a
// logged call would give two different logs.
TEST(MainWinMouseDown, ReadsNoneOfItsArguments)
{
    RecordingServices plain, other;
    MainWinMouseDown(plain, {1, 0, 10, 10});
    MainWinMouseDown(other, {2, 7, 250, 90});
    EXPECT_EQ(plain.log, other.log);
}

enum class Step { MinDown, MinUp, CloseDown, CloseUp };

// min, closeB and temp are the pictures expected in Min, CloseB and TempHolder after the last
// step; the two flags tell which actions the releases set off.
struct ButtonCase {
    const char* name;
    std::vector<Step> steps;
    PictureHandle min, closeB, temp;
    bool minimized, unloaded;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of the bytes of the struct.
void PrintTo(const ButtonCase& row, std::ostream* out)
{
    *out << row.name;
}

class ButtonSequence : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonSequence, LeavesThePicturesTheStepsGive)
{
    RecordingServices services;
    // TempHolder starts with no picture, so a release that no press came before leaves its button
    // with kNoPicture.
    services.pictures = {{Name::Min, kMinNormal},
                         {Name::MinHolder, kMinPressed},
                         {Name::CloseB, kCloseNormal},
                         {Name::CloseHolder, kClosePressed},
                         {Name::TempHolder, kNoPicture}};
    for (Step step : GetParam().steps) {
        switch (step) {
        case Step::MinDown: MinMouseDown(services, {}); break;
        case Step::MinUp: MinMouseUp(services, {}); break;
        case Step::CloseDown: CloseBMouseDown(services, {}); break;
        case Step::CloseUp: CloseBMouseUp(services, {}); break;
        }
    }
    EXPECT_EQ(services.pictures[Name::Min], GetParam().min);
    EXPECT_EQ(services.pictures[Name::CloseB], GetParam().closeB);
    EXPECT_EQ(services.pictures[Name::TempHolder], GetParam().temp);
    EXPECT_EQ(services.pictures[Name::MinHolder], kMinPressed) << "holders never change";
    EXPECT_EQ(services.pictures[Name::CloseHolder], kClosePressed) << "holders never change";
    EXPECT_EQ(services.minimized, GetParam().minimized);
    EXPECT_EQ(services.unloaded, GetParam().unloaded);
}

using enum Step;
// In "second press on a held button" the first press saves picture 1 and shows 2, the second saves
// that 2 over the 1, and the release puts 2 back. In "other button pressed while one is held" the
// close press saves 3 over the 1, so the release of Min gives it 3.
INSTANTIATE_TEST_SUITE_P(
    Table, ButtonSequence,
    ::testing::Values(
        ButtonCase{"min held", {MinDown}, kMinPressed, kCloseNormal, kMinNormal, false, false},
        ButtonCase{
            "min clicked", {MinDown, MinUp}, kMinNormal, kCloseNormal, kMinNormal, true, false},
        ButtonCase{
            "close held", {CloseDown}, kMinNormal, kClosePressed, kCloseNormal, false, false},
        ButtonCase{"close clicked",
                   {CloseDown, CloseUp},
                   kMinNormal,
                   kCloseNormal,
                   kCloseNormal,
                   false,
                   true},
        ButtonCase{"second press on a held button",
                   {MinDown, MinDown, MinUp},
                   kMinPressed,
                   kCloseNormal,
                   kMinPressed,
                   true,
                   false},
        ButtonCase{"other button pressed while one is held",
                   {MinDown, CloseDown, MinUp},
                   kCloseNormal,
                   kClosePressed,
                   kCloseNormal,
                   true,
                   false},
        ButtonCase{"release with no press before any",
                   {MinUp},
                   kNoPicture,
                   kCloseNormal,
                   kNoPicture,
                   true,
                   false},
        ButtonCase{"release with no press after min was used",
                   {MinDown, MinUp, CloseUp},
                   kMinNormal,
                   kMinNormal,
                   kMinNormal,
                   true,
                   true}),
    testing::RowName());

TEST(ButtonRelease, RestoresThePictureBeforeActing)
{
    RecordingServices services;
    services.pictures = {{Name::CloseB, kCloseNormal}, {Name::CloseHolder, kClosePressed}};
    CloseBMouseDown(services, {});
    CloseBMouseUp(services, {});
    MinMouseUp(services, {});
    const auto& log = services.log;
    // A call that is not in the log gives the log's size, which is never less than another
    // position, so a missing setImagePicture fails the comparison.
    const auto at = [&](const std::string& call) {
        return std::find(log.begin(), log.end(), call) - log.begin();
    };
    EXPECT_LT(at("setImagePicture CloseB " + std::to_string(kCloseNormal)), at("unload"));
    // Min gets the close button's picture because Min was not pressed here and TempHolder still
    // holds what the close press saved.
    EXPECT_LT(at("setImagePicture Min " + std::to_string(kCloseNormal)), at("setWindowState 1"));
}

} // namespace
} // namespace glimmox
