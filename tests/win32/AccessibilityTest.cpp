/*
 * Asks the form's windows for their IAccessible objects through oleacc and checks role, name,
 * state and default action, then presses the picture buttons through that interface. Accessible
 * owns one such object for the length of a scope, and AccessibilityTest adds COM and timed message
 * loops to the form fixture. A Press takes effect while messages are handled, so tests call
 * press() and then wait with settle() or pumpFor(). Accessible objects must be gone before
 * TearDown closes COM, which holds because they are locals of the test bodies.
 */
#include "FormFixture.h"

#include <oleacc.h>

#include <functional>
#include <string>

namespace glimmox::win32::testing {
namespace {

// How long a Press may take to come round through the message queue and its timer.
constexpr DWORD kSettleMs = 5000;
// Longer than a Press holds the button down.
constexpr DWORD kPastAClickMs = 400;

// What a screen reader gets for a window, asked the way it asks: WM_GETOBJECT through oleacc.
class Accessible {
  public:
    Accessible(HWND window, LONG object)
    {
        // OBJID_CLIENT is a negative LONG, -4, and the cast keeps its bits as 0xFFFFFFFC, the form
        // the DWORD parameter takes.
        result_ =
            AccessibleObjectFromWindow(window, static_cast<DWORD>(object), __uuidof(IAccessible),
                                       reinterpret_cast<void**>(&object_));
    }
    ~Accessible()
    {
        if (object_ != nullptr)
            object_->Release();
    }
    // A copy would release the same reference a second time.
    Accessible(const Accessible&) = delete;
    Accessible& operator=(const Accessible&) = delete;

    explicit operator bool() const { return object_ != nullptr; }
    HRESULT result() const { return result_; }
    IAccessible* operator->() const { return object_; }

    // The four readers below go through object_ unchecked, so a test first asserts that the
    // Accessible converts to true.
    long role() const { return variant(&IAccessible::get_accRole); }
    long state() const { return variant(&IAccessible::get_accState); }
    std::wstring name() const { return text(&IAccessible::get_accName); }
    std::wstring defaultAction() const { return text(&IAccessible::get_accDefaultAction); }

  private:
    // CHILDID_SELF asks about the object itself and not one of its children.
    static VARIANT self()
    {
        VARIANT child;
        VariantInit(&child);
        child.vt = VT_I4;
        child.lVal = CHILDID_SELF;
        return child;
    }
    // Gives -1 when the call fails or the answer is no VT_I4. That is no role constant, and as a
    // state it has each bit set, so a failed state() also fails a check that a bit is clear.
    long variant(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*)) const
    {
        VARIANT value;
        VariantInit(&value);
        if (FAILED((object_->*get)(self(), &value)) || value.vt != VT_I4)
            return -1;
        return value.lVal;
    }
    // S_FALSE counts as success in COM but means there is no such text, so the result is compared
    // with S_OK. The caller owns the BSTR, hence the copy before it is freed; its length comes
    // from SysStringLen, not from a terminator.
    std::wstring text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) const
    {
        BSTR value = nullptr;
        if ((object_->*get)(self(), &value) != S_OK || value == nullptr)
            return L"<none>";
        std::wstring copy(value, SysStringLen(value));
        SysFreeString(value);
        return copy;
    }

    IAccessible* object_ = nullptr;
    HRESULT result_ = E_FAIL;
};

class AccessibilityTest : public FormTest {
  protected:
    void SetUp() override
    {
        FormTest::SetUp();
        // SUCCEEDED also takes S_FALSE, the answer when COM was already started on this thread;
        // that too needs its CoUninitialize.
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    }
    void TearDown() override
    {
        // The form goes first, so that its windows are destroyed while COM is still running.
        FormTest::TearDown();
        CoUninitialize();
    }

    // Handles messages until the condition holds or time runs out; whether it came to hold.
    static bool settle(const std::function<bool()>& done, std::optional<int>* quit = nullptr)
    {
        // The unsigned difference stays right when the tick count wraps: from 0xFFFFFF00 to
        // 0x00000100 is 0x200, or 512 ms.
        const DWORD start = GetTickCount();
        while (!done() && GetTickCount() - start < kSettleMs) {
            // pump() takes the quit message off the queue, so its code is kept here or lost. Later
            // rounds that find no quit message leave the stored code alone.
            if (const auto code = pump(); code && quit != nullptr)
                *quit = code;
            Sleep(10);
        }
        // Asked once more, since the last round may have met the condition just as the time ran
        // out.
        return done();
    }

    // Handles messages for that long, whatever comes.
    static void pumpFor(DWORD ms)
    {
        const DWORD start = GetTickCount();
        while (GetTickCount() - start < ms) {
            pump();
            Sleep(10);
        }
    }

    // Returns once the default action is accepted, with the click still to come. A failed
    // assertion here leaves this helper but not the test that called it.
    static void press(const Accessible& button)
    {
        VARIANT self;
        VariantInit(&self);
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        ASSERT_EQ(button->accDoDefaultAction(self), S_OK);
    }
};

struct ButtonCase {
    Name name;
    const wchar_t* spoken;
};

TEST_F(AccessibilityTest, PictureButtonsAnswerAsPushButtonsNamedForWhatTheyDo)
{
    load();
    for (const ButtonCase c :
         {ButtonCase{Name::Min, L"Minimise"}, ButtonCase{Name::CloseB, L"Close"}}) {
        // A new object for each row, released at the end of the round.
        const Accessible button(control(c.name), OBJID_CLIENT);
        ASSERT_TRUE(button) << "no object for " << static_cast<int>(c.name);
        EXPECT_EQ(button.role(), ROLE_SYSTEM_PUSHBUTTON);
        EXPECT_EQ(button.name(), c.spoken);
        EXPECT_EQ(button.defaultAction(), L"Press");
        EXPECT_EQ(button.state() & STATE_SYSTEM_FOCUSABLE, 0) << "never in the tab order";
    }
}

struct BoxCase {
    Name name;
    const wchar_t* spoken;
    bool readOnly;
};

TEST_F(AccessibilityTest, TextBoxesAreNamedAndTheLowerOneIsReadOnly)
{
    load();
    for (const BoxCase c : {BoxCase{Name::InputBox, L"Text", false},
                            BoxCase{Name::OutputBox, L"Reversed text", true}}) {
        const Accessible box(control(c.name), OBJID_CLIENT);
        ASSERT_TRUE(box) << std::hex << box.result();
        EXPECT_EQ(box.role(), ROLE_SYSTEM_TEXT);
        EXPECT_EQ(box.name(), c.spoken);
        EXPECT_EQ((box.state() & STATE_SYSTEM_READONLY) != 0, c.readOnly)
            << "state " << std::hex << box.state();
    }
}

TEST_F(AccessibilityTest, PictureHoldersStandForNoButton)
{
    // Asked without load(): the holders exist as windows from the form's construction.
    for (Name holder : {Name::MinHolder, Name::CloseHolder, Name::TempHolder}) {
        const Accessible object(control(holder), OBJID_CLIENT);
        ASSERT_TRUE(object);
        EXPECT_NE(object.role(), ROLE_SYSTEM_PUSHBUTTON);
        EXPECT_TRUE(object.state() & STATE_SYSTEM_INVISIBLE);
    }
}

// Windows' own objects for the window, as for any window; Wine's window object, which stands
// outside the client, answers neither role nor name, so the client's is what is checked.
TEST_F(AccessibilityTest, TheWindowIsNamedByItsCaption)
{
    load();
    const Accessible client(window(), OBJID_CLIENT);
    ASSERT_TRUE(client) << std::hex << client.result();
    EXPECT_EQ(client.role(), ROLE_SYSTEM_CLIENT);
    EXPECT_EQ(client.name(), L"Glimmox");
}

TEST_F(AccessibilityTest, PressOnMinimiseIsAClickThatMinimises)
{
    load();
    // The holder's picture is what the button shows while held, so the two handles tell the states
    // apart.
    const PictureHandle normal = form->imagePicture(Name::Min);
    const PictureHandle pressed = form->imagePicture(Name::MinHolder);
    const Accessible button(control(Name::Min), OBJID_CLIENT);
    ASSERT_TRUE(button);
    press(button);
    // Polled while the Press is under way, since the picture is put back when it ends.
    EXPECT_TRUE(settle([&] { return form->imagePicture(Name::Min) == pressed; }))
        << "the pressed picture shows while it is held";
    EXPECT_TRUE(settle([&] { return IsIconic(window()) != FALSE; }));
    EXPECT_EQ(form->imagePicture(Name::Min), normal);
}

// A Press that comes while the mouse holds the button is part of that press: it neither acts
// nor ends the press, and the mouse's release acts once. The same when the mouse comes second.
TEST_F(AccessibilityTest, PressAndAHeldMouseButtonOnMinimiseAreOnePress)
{
    for (const bool mouseFirst : {true, false}) {
        SCOPED_TRACE(mouseFirst ? "the mouse first" : "the Press first");
        // The first round leaves its window minimised, so each round starts on a new form. The new
        // one is built before the assignment destroys the old one.
        form = std::make_unique<Win32Form>(MainWinDefinition());
        load();
        HWND min = control(Name::Min);
        const PictureHandle normal = form->imagePicture(Name::Min);
        const PictureHandle pressed = form->imagePicture(Name::MinHolder);
        const Accessible button(min, OBJID_CLIENT);
        ASSERT_TRUE(button);
        if (mouseFirst)
            SendMessageW(min, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
        press(button);
        // With the mouse first the picture is already the pressed one, so settle() returns without
        // handling a message and the Press is dealt with in pumpFor() below. With the Press first,
        // this waits for it to take hold.
        EXPECT_TRUE(settle([&] { return form->imagePicture(Name::Min) == pressed; }));
        if (!mouseFirst)
            SendMessageW(min, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
        pumpFor(kPastAClickMs);
        EXPECT_FALSE(IsIconic(window())) << "the Press's release does not end a held press";
        EXPECT_EQ(form->imagePicture(Name::Min), pressed);
        // The wParam of 0 says that no mouse button is held any more.
        SendMessageW(min, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
        pump();
        EXPECT_TRUE(IsIconic(window()));
        EXPECT_EQ(form->imagePicture(Name::Min), normal);
    }
}

TEST_F(AccessibilityTest, PressOnCloseIsAClickThatEndsTheLoopWithStatusZero)
{
    load();
    // Kept now, because the window is gone by the time it is checked.
    HWND main = window();
    std::optional<int> quit;
    {
        // The inner block releases the object before the messages run, so the click has to come
        // about without the test's reference.
        const Accessible button(control(Name::CloseB), OBJID_CLIENT);
        ASSERT_TRUE(button);
        press(button);
    }
    EXPECT_TRUE(settle([&] { return quit.has_value(); }, &quit));
    EXPECT_FALSE(IsWindow(main));
    // An empty optional does not equal 0, so this fails too if no quit message came.
    EXPECT_EQ(quit, 0);
}

} // namespace
} // namespace glimmox::win32::testing
