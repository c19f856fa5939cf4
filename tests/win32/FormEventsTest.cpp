/*
 * Drives the form through its text boxes and picture buttons and checks what the user would see:
 * mirrored text, the notice for text that is too long, selection, pictures, minimising and
 * closing. Setting the input's text updates the output before setText returns, so those tests read
 * the result without pumping messages. Minimising and closing are followed by pump(), which in the
 * case of closing also hands back the exit code.
 */
#include "FormFixture.h"
#include "mirror/ReverseText.h"

#include <string>

namespace glimmox::win32::testing {
namespace {

std::wstring windowText(HWND window)
{
    // One more than the length, for the terminator GetWindowTextW writes. It returns the count
    // without it, so an empty title gives a buffer of 1 that shrinks to 0.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Reads the window's own style bit, so the answer does not depend on whether its parent is
// visible.
bool shown(HWND window)
{
    return (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) != 0;
}

struct MirrorCase {
    const char* what;
    std::u16string input;
};

TEST_F(FormTest, WhatIsTypedComesBackReversedUnitForUnit)
{
    // Reversal goes by UTF-16 unit, so the pair D83D DE00 followed by "!" comes back as "!", DE00,
    // D83D. The longest text ends in y, since a row of x alone would look the same reversed.
    const MirrorCase cases[] = {
        {"empty", u""},
        {"plain", u"abc"},
        {"lone surrogate", u"a\xD800z"},
        {"surrogate pair", u"\xD83D\xDE00!"},
        {"longest", std::u16string(kMaxMirrorLength - 1, u'x') + u"y"},
    };
    for (const MirrorCase& c : cases) {
        form->setText(Name::InputBox, c.input);
        EXPECT_EQ(form->text(Name::InputBox), c.input) << c.what;
        EXPECT_EQ(form->text(Name::OutputBox), std::u16string(c.input.rbegin(), c.input.rend()))
            << c.what;
    }
}

TEST_F(FormTest, ATooLongTextIsToldInTheWindowUntilTheInputChangesThroughAgain)
{
    load();
    HWND notice = form->window().notice().handle();
    // Gives the output a known text, "ko", which must outlast the failure that follows.
    form->setText(Name::InputBox, u"ok");
    // One unit over the limit; the longest text above is exactly at it.
    form->setText(Name::InputBox, std::u16string(kMaxMirrorLength + 1, u'x'));

    EXPECT_TRUE(shown(notice));
    EXPECT_EQ(windowText(notice), L"Too long to mirror (limit 32,767)");
    EXPECT_EQ(form->text(Name::OutputBox), u"ko") << "the mirror stops where it failed";
    EXPECT_EQ(GetFocus(), control(Name::InputBox)) << "the notice takes no focus";
    EXPECT_FALSE(GetWindowLongPtrW(notice, GWL_STYLE) & WS_TABSTOP);

    click(control(Name::OutputBox), WM_LBUTTONDOWN, WM_LBUTTONUP);
    EXPECT_TRUE(shown(notice)) << "another event does not clear it";

    form->setText(Name::InputBox, u"fine");
    EXPECT_FALSE(shown(notice));
    EXPECT_EQ(form->text(Name::OutputBox), u"enif");
}

TEST_F(FormTest, AClickOnTheOutputSelectsAllOfIt)
{
    form->setText(Name::InputBox, u"hello");
    HWND output = control(Name::OutputBox);
    // Puts the caret inside the text with nothing selected, so that the full selection can only
    // come from the click.
    SendMessageW(output, EM_SETSEL, 2, 2);

    click(output, WM_LBUTTONDOWN, WM_LBUTTONUP);

    // 99 is neither expected value, so an unanswered EM_GETSEL would not pass.
    DWORD start = 99, end = 99;
    SendMessageW(output, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 5u);
}

TEST_F(FormTest, AHeldButtonShowsItsPressedPictureSharedWithItsHolder)
{
    const PictureHandle normal = form->imagePicture(Name::Min);
    const PictureHandle pressed = form->imagePicture(Name::MinHolder);
    ASSERT_NE(normal, kNoPicture);
    ASSERT_NE(pressed, kNoPicture);
    ASSERT_NE(normal, pressed);

    SendMessageW(control(Name::Min), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    // The same handle and not an equal copy: button and holder share one picture.
    EXPECT_EQ(form->imagePicture(Name::Min), pressed);
    EXPECT_EQ(GetCapture(), control(Name::Min)) << "the release comes back to the button";
}

TEST_F(FormTest, MinimiseButtonRestoresItsPictureAndMinimisesTheWindow)
{
    load();
    const PictureHandle normal = form->imagePicture(Name::Min);
    click(control(Name::Min), WM_LBUTTONDOWN, WM_LBUTTONUP);
    pump();
    EXPECT_EQ(form->imagePicture(Name::Min), normal);
    EXPECT_TRUE(IsIconic(window()));
}

TEST_F(FormTest, CloseButtonDestroysTheWindowAndEndsTheLoopWithStatusZero)
{
    load();
    // Taken before the click, which destroys the window.
    HWND main = window();
    click(control(Name::CloseB), WM_LBUTTONDOWN, WM_LBUTTONUP);
    EXPECT_FALSE(IsWindow(main));
    // pump() gives an empty optional when there is no quit message, and that does not equal 0.
    EXPECT_EQ(pump(), 0);
}

} // namespace
} // namespace glimmox::win32::testing
