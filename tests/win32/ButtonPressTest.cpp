/*
 * Sends raw mouse messages to the picture buttons and checks when a press acts, when it is lost
 * and which picture shows. The form is built from countingDefinition(), and the shared table acted
 * holds how often each button has acted. step() turns letters into button messages and keeps the
 * held buttons in held_, while tests that need flags step() would not produce send theirs
 * directly. SendMessageW returns after the control has handled the message, so results are checked
 * at once, without pumping.
 */
#include "FormFixture.h"
#include "tests/support/CountingButtons.h"
#include "tests/support/RowName.h"

#include <cctype>
#include <string>

namespace glimmox::win32::testing {
namespace {

using glimmox::testing::acted;
using glimmox::testing::countingDefinition;

class ButtonPressTest : public FormTest {
  protected:
    ButtonPressTest()
    {
        // The counts outlive a single test, so they are cleared before this one's form replaces
        // the one the base class built.
        acted.clear();
        form = std::make_unique<Win32Form>(countingDefinition());
    }

    // step: L, R, M press the left, right and middle buttons; l, r, m release them. Each message
    // carries the buttons held once it has happened, as the system's do.
    void step(HWND target, char what)
    {
        // The small letter names the button; flag is its bit in the wParam of mouse messages.
        struct Button {
            char name;
            UINT down, up;
            unsigned flag;
        };
        static constexpr Button kButtons[] = {{'l', WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON},
                                              {'r', WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON},
                                              {'m', WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON}};
        const bool down = std::isupper(static_cast<unsigned char>(what)) != 0;
        for (const Button& b : kButtons) {
            if (b.name != std::tolower(static_cast<unsigned char>(what)))
                continue;
            // The flags are updated before sending. For LRrl the messages carry MK_LBUTTON, then
            // MK_LBUTTON with MK_RBUTTON, then MK_LBUTTON again, then 0.
            held_ = down ? (held_ | b.flag) : (held_ & ~b.flag);
            SendMessageW(target, down ? b.down : b.up, held_, MAKELPARAM(4, 4));
        }
    }

    // The MK_ flags of the buttons that step() holds down; it has to be reset by hand when a test
    // ends a press in another way.
    unsigned held_ = 0;
};

// steps is a string of letters for step(), in which each button pressed is also released, so that
// the last letter is the last release.
struct ChordCase {
    std::string name;
    Name button;
    const char* steps;
};

class Chord : public ButtonPressTest, public ::testing::WithParamInterface<ChordCase> {};

// Found by GoogleTest through the row's namespace; failures then show the row's name and not its
// bytes.
void PrintTo(const ChordCase& row, std::ostream* out)
{
    *out << row.name;
}

TEST_P(Chord, IsOnePressThatActsOnceAtTheLastRelease)
{
    const ChordCase& row = GetParam();
    load();
    const Name holder = row.button == Name::Min ? Name::MinHolder : Name::CloseHolder;
    const PictureHandle normal = form->imagePicture(row.button);
    const PictureHandle pressed = form->imagePicture(holder);
    const std::string steps = row.steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Checked before each step, the last one included, so an action at an earlier release is
        // caught where it happens.
        EXPECT_EQ(acted[row.button], 0) << "before step " << i;
        step(control(row.button), steps[i]);
        // The last step ends the press, so the pressed picture is expected after the others only.
        if (i + 1 < steps.size()) {
            EXPECT_EQ(form->imagePicture(row.button), pressed) << "after step " << i;
        }
    }
    EXPECT_EQ(acted[row.button], 1);
    EXPECT_EQ(form->imagePicture(row.button), normal);
    // The normal picture is still the one set aside. Had the second button going down stored the
    // picture then showing, the pressed one would be here.
    EXPECT_EQ(form->imagePicture(Name::TempHolder), normal);
}

std::vector<ChordCase> chordCases()
{
    const std::pair<const char*, const char*> chords[] = {
        {"left held, right clicked", "LRrl"},
        {"left held, middle clicked", "LMml"},
        {"right held, left clicked", "RLlr"},
        {"left then right, left let go first", "LRlr"},
        {"all three", "LRMrml"},
    };
    // Two buttons by five chords make ten rows, with names such as "minimise, all three".
    std::vector<ChordCase> cases;
    for (const auto& [buttonName, button] :
         {std::pair{"minimise", Name::Min}, std::pair{"close", Name::CloseB}})
        for (const auto& [chordName, steps] : chords)
            cases.push_back({std::string(buttonName) + ", " + chordName, button, steps});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(BothButtons, Chord, ::testing::ValuesIn(chordCases()),
                         glimmox::testing::RowName());

// takeAway gets the form's main window, not the button that is being pressed.
struct LossCase {
    std::string name;
    void (*takeAway)(HWND window);
};

class Loss : public ButtonPressTest, public ::testing::WithParamInterface<LossCase> {};

void PrintTo(const LossCase& row, std::ostream* out)
{
    *out << row.name;
}

TEST_P(Loss, PutsThePictureBackWithoutActingAndTheNextClickActs)
{
    load();
    HWND min = control(Name::Min);
    const PictureHandle normal = form->imagePicture(Name::Min);
    step(min, 'L');
    GetParam().takeAway(window());
    // No release went through step(), so its flags are cleared to agree with the bare release sent
    // below.
    held_ = 0;
    EXPECT_EQ(form->imagePicture(Name::Min), normal);
    EXPECT_NE(GetCapture(), min);
    SendMessageW(min, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
    EXPECT_EQ(acted[Name::Min], 0) << "a release after the loss is no release of a press";

    // A full click afterwards shows that the loss left no half-finished press behind.
    step(min, 'L');
    step(min, 'l');
    EXPECT_EQ(acted[Name::Min], 1);
    EXPECT_EQ(form->imagePicture(Name::Min), normal);
}

// Windows tells the button that it has lost the capture by sending it WM_CAPTURECHANGED.
void takeTheCapture(HWND window)
{
    SetCapture(window);
}

// Sent to the main window; the default handling of WM_CANCELMODE there releases the capture the
// button holds.
void cancelModes(HWND window)
{
    SendMessageW(window, WM_CANCELMODE, 0, 0);
}

// The capture belongs to the thread, so the window is not needed.
void giveUpTheCapture(HWND)
{
    ReleaseCapture();
}

INSTANTIATE_TEST_SUITE_P(MinimiseButton, Loss,
                         ::testing::Values(LossCase{"the window takes the capture", takeTheCapture},
                                           LossCase{"the window is told to cancel its modes",
                                                    cancelModes},
                                           LossCase{"the capture is given up", giveUpTheCapture}),
                         glimmox::testing::RowName());

// The release went where the control never heard of it: the next press finds the left button up.
TEST_F(ButtonPressTest, APressWhoseReleaseWentElsewhereIsLostAndTheNextOneActs)
{
    load();
    HWND min = control(Name::Min);
    const PictureHandle normal = form->imagePicture(Name::Min);
    const PictureHandle pressed = form->imagePicture(Name::MinHolder);
    SendMessageW(min, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    // MK_RBUTTON alone tells the control that the left button is up. step() would still count it
    // as held and send both flags.
    SendMessageW(min, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(4, 4));
    EXPECT_EQ(form->imagePicture(Name::Min), pressed);
    EXPECT_EQ(form->imagePicture(Name::TempHolder), normal);
    SendMessageW(min, WM_RBUTTONUP, 0, MAKELPARAM(4, 4));
    // One action and not two: the lost left press adds nothing to the right one.
    EXPECT_EQ(acted[Name::Min], 1);
    EXPECT_EQ(form->imagePicture(Name::Min), normal);
}

TEST_F(ButtonPressTest, APressOnTheOtherButtonTakesTheFirstOnesAway)
{
    load();
    const PictureHandle minNormal = form->imagePicture(Name::Min);
    const PictureHandle closeNormal = form->imagePicture(Name::CloseB);
    SendMessageW(control(Name::CloseB), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    // Minimise takes the capture here while Close is still held, which ends the press on Close;
    // its own release, sent last, must then do nothing.
    SendMessageW(control(Name::Min), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    SendMessageW(control(Name::Min), WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
    SendMessageW(control(Name::CloseB), WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
    EXPECT_EQ(acted[Name::Min], 1);
    EXPECT_EQ(acted[Name::CloseB], 0);
    EXPECT_EQ(form->imagePicture(Name::Min), minNormal);
    EXPECT_EQ(form->imagePicture(Name::CloseB), closeNormal);
}

} // namespace
} // namespace glimmox::win32::testing
