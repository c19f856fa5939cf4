/*
 * Builds the main window through FormTest and reads it back with Win32 calls: control places,
 * styles, tab order, shape and position on the screen. Tests on FormBuild are skipped unless the
 * screen is at 96 dpi, while those on FormTest run at any density. The fixture only creates the
 * window, so tests of the shape, the first focus or the final position call load() first, which
 * raises the Load event and handles the waiting messages.
 */
#include "FormFixture.h"
#include "app/Placement.h"
#include "platform/win32/PixelGeometry.h"
#include "platform/win32/ScreenMetrics.h"
#include "tests/support/DesignOutline.h"

namespace glimmox::win32::testing {
namespace {

// A twip is 1/1440 inch, so 96 dpi gives 1440 / 96 = 15 twips to a pixel.
constexpr double kTwipsPerPixelAt96Dpi = 15.0;

struct ControlCase {
    Name name;
    RECT place; // left, top, right, bottom in the window's client area
    bool visible;
};

// GetWindowRect answers in screen coordinates, so the rectangle is mapped to the parent's client
// area as two points, left-top and right-bottom.
RECT placeInParent(HWND control)
{
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

class FormBuild : public FormTest {
  protected:
    void SetUp() override
    {
        FormTest::SetUp();
        if (TwipsPerPixelX() != kTwipsPerPixelAt96Dpi || TwipsPerPixelY() != kTwipsPerPixelAt96Dpi)
            GTEST_SKIP() << "the expected places are for a 96 dpi screen";
    }
};

TEST_F(FormBuild, PlacesEachControlInPixelsAndCreatesOnlyTheVisibleOnesVisible)
{
    // Right and bottom are exclusive: the input box from 34 to 235 is 201 pixels wide and its last
    // column is 234.
    const ControlCase cases[] = {
        {Name::InputBox, {34, 30, 235, 51}, true},  {Name::OutputBox, {34, 54, 235, 75}, true},
        {Name::Min, {201, 10, 217, 24}, true},      {Name::CloseB, {219, 10, 235, 24}, true},
        {Name::MinHolder, {16, 16, 32, 30}, false}, {Name::CloseHolder, {40, 8, 56, 22}, false},
        {Name::TempHolder, {24, 8, 41, 25}, false},
    };
    for (const ControlCase& c : cases) {
        HWND target = control(c.name);
        ASSERT_NE(target, nullptr);
        const RECT place = placeInParent(target);
        EXPECT_TRUE(EqualRect(&place, &c.place))
            << static_cast<int>(c.name) << ": " << place.left << "," << place.top << ","
            << place.right << "," << place.bottom;
        // The control's own style bit is read because IsWindowVisible also depends on the parents,
        // and the form is still hidden before load().
        const bool visible = (GetWindowLongPtrW(target, GWL_STYLE) & WS_VISIBLE) != 0;
        EXPECT_EQ(visible, c.visible) << static_cast<int>(c.name);
    }
}

TEST_F(FormBuild, TheWindowIsABorderlessPopupOfTheDefinedSizeNamedByItsCaption)
{
    RECT rect;
    GetWindowRect(window(), &rect);
    EXPECT_EQ(rect.right - rect.left, 269);
    EXPECT_EQ(rect.bottom - rect.top, 106);
    const LONG_PTR style = GetWindowLongPtrW(window(), GWL_STYLE);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME | WS_VISIBLE));
    wchar_t caption[16] = {};
    GetWindowTextW(window(), caption, 16);
    EXPECT_STREQ(caption, L"Glimmox");
}

TEST_F(FormTest, TextBoxesTakeAnyLengthAndOnlyTheOutputIsReadOnly)
{
    for (const auto& [name, readOnly] :
         {std::pair(Name::InputBox, false), std::pair(Name::OutputBox, true)}) {
        HWND box = control(name);
        const LONG_PTR style = GetWindowLongPtrW(box, GWL_STYLE);
        EXPECT_EQ((style & ES_READONLY) != 0, readOnly);
        EXPECT_TRUE(style & ES_AUTOHSCROLL);
        EXPECT_TRUE(style & WS_TABSTOP);
        // An edit control limits typing to 32,767 characters by default; this value,
        // 2,147,483,646, is the most a single-line one accepts.
        EXPECT_EQ(SendMessageW(box, EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFE);
    }
}

TEST_F(FormTest, TabGoesFromInputToOutputAndBackAndTheFocusStartsInTheInput)
{
    EXPECT_EQ(GetNextDlgTabItem(window(), control(Name::InputBox), FALSE),
              control(Name::OutputBox));
    EXPECT_EQ(GetNextDlgTabItem(window(), control(Name::OutputBox), FALSE),
              control(Name::InputBox));
    load();
    EXPECT_EQ(GetFocus(), control(Name::InputBox));
}

struct PointCase {
    POINT point;
    bool inside;
};

TEST_F(FormBuild, LoadShapesTheWindowAsTheEllipseAndTab)
{
    load();
    // GetWindowRgn copies into a region that must already exist, so an empty one is made for it.
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(window(), region), ERROR);
    const PointCase cases[] = {
        {{2, 2}, false},    {{20, 53}, true},   {{134, 53}, true}, {{268, 53}, true},
        {{30, 5}, false},   {{250, 10}, false}, {{210, 10}, true}, {{230, 20}, true},
        {{135, 104}, true}, {{5, 100}, false},
    };
    for (const PointCase& c : cases)
        EXPECT_EQ(PtInRegion(region, c.point.x, c.point.y) != FALSE, c.inside)
            << c.point.x << "," << c.point.y;
    // Only the copy is the test's to delete: once a region is set on a window, the system owns its
    // handle.
    DeleteObject(region);
    EXPECT_FALSE(form->DeleteObject(form->windowRegion())) << "the window owns its region";
}

// gdi32's own region, read back row by row, is the outline the tests and the Qt layer compute.
TEST_F(FormBuild, LoadShapesTheWindowAsTheRegionRowsSay)
{
    load();
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(window(), region), ERROR);
    const glimmox::testing::DesignOutline design(TwipsPerPixelX(), TwipsPerPixelY());
    const glimmox::testing::PixelBox b = design.bounds();
    // The scan reaches two pixels past the outline's bounds on each side, so that stray region
    // pixels show up too. The lambda reads the region, which must therefore be deleted only
    // afterwards.
    const std::vector<std::string> wrong =
        design.mismatches([&](int x, int y) { return PtInRegion(region, x, y) != FALSE; },
                          {b.left - 2, b.top - 2, b.right + 2, b.bottom + 2});
    DeleteObject(region);
    for (const std::string& line : wrong)
        ADD_FAILURE() << line;
}

TEST_F(FormTest, LoadCentresTheWindowAcrossAndAThirdDown)
{
    load();
    const double tppX = TwipsPerPixelX(), tppY = TwipsPerPixelY();
    RECT rect;
    GetWindowRect(window(), &rect);
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    // The sizes go in as twips and the results are turned back into pixels: at 15 twips per pixel,
    // a width of 269 goes in as 4035.
    const int left = CentredLeft(ScreenWidthPixels() * tppX, width * tppX);
    const int top = ThirdDownTop(ScreenHeightPixels() * tppY, height * tppY);
    EXPECT_EQ(rect.left, TwipsToPixels(left, tppX));
    EXPECT_EQ(rect.top, TwipsToPixels(top, tppY));
    EXPECT_TRUE(IsWindowVisible(window()));
}

} // namespace
} // namespace glimmox::win32::testing
