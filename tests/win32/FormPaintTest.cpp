/*
 * Compares what the form's window paints with pictures drawn here by plain GDI calls, pixel by
 * pixel. Snapshot is a bitmap in memory that either takes the window's client area through
 * WM_PRINTCLIENT or, given no window, serves as the canvas for the expected picture. Both sides
 * use bitmaps made for the same screen, so equal drawing gives equal colours.
 */
#include "FormFixture.h"
#include "platform/win32/Resources.h"

#include <vector>

namespace glimmox::win32::testing {
namespace {

// What the window's background paints, read back as pixels.
class Snapshot {
  public:
    Snapshot(HWND window, int width, int height) : width_(width), height_(height)
    {
        HDC screen = GetDC(nullptr);
        dc_ = CreateCompatibleDC(screen);
        // Made for the screen and not for dc_, because a new memory DC holds a one-by-one
        // monochrome bitmap and would give a monochrome result.
        bitmap_ = CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(nullptr, screen);
        previous_ = SelectObject(dc_, bitmap_);
        // The window paints into this DC on request, so it need not be visible. Without a window
        // the bitmap's content is undefined until the test has drawn over it.
        if (window)
            SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc_), PRF_CLIENT);
    }
    ~Snapshot()
    {
        // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back
        // first.
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    // Both handles have one owner; a copy would delete them twice.
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    HDC dc() const { return dc_; }
    COLORREF at(int x, int y) const { return GetPixel(dc_, x, y); }

    // Every pixel of the rectangle equal in both.
    bool sameAs(const Snapshot& other, int width, int height) const
    {
        // The size must lie within both bitmaps: outside them GetPixel gives CLR_INVALID on either
        // side, which would count as equal.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (at(x, y) != other.at(x, y))
                    return false;
        return true;
    }

  private:
    int width_, height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
};

// A client rectangle starts at 0, 0, so right and bottom are its width and height.
SIZE clientSize(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    return SIZE{client.right, client.bottom};
}

SIZE bitmapSize(HBITMAP bitmap)
{
    BITMAP info{};
    GetObjectW(bitmap, sizeof info, &info);
    return SIZE{info.bmWidth, info.bmHeight};
}

// The skin as Load draws it: stretched over the client area with halftone smoothing.
void stretchSkin(HBITMAP skin, const Snapshot& target, SIZE client)
{
    const SIZE size = bitmapSize(skin);
    HDC source = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(source, skin);
    // The stretching mode decides the blended colours, so it must be the one the form uses.
    // Setting HALFTONE calls for the brush origin to be set again afterwards, or the pattern may
    // be shifted.
    SetStretchBltMode(target.dc(), HALFTONE);
    SetBrushOrgEx(target.dc(), 0, 0, nullptr);
    StretchBlt(target.dc(), 0, 0, client.cx, client.cy, source, 0, 0, size.cx, size.cy, SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
}

class FormPaint : public FormTest {
  protected:
    // Read from the test program's own resources at its real size, as a DIB section that keeps the
    // bitmap's own colours. The caller deletes it.
    HBITMAP skin()
    {
        return static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr),
                                               MAKEINTRESOURCEW(IDB_SKIN), IMAGE_BITMAP, 0, 0,
                                               LR_CREATEDIBSECTION));
    }
};

TEST_F(FormPaint, BeforeLoadTheSkinLiesAtItsOwnSizeOverTheButtonFace)
{
    const SIZE client = clientSize(window());
    const Snapshot shown(window(), client.cx, client.cy);

    Snapshot expected(nullptr, client.cx, client.cy);
    RECT all{0, 0, client.cx, client.cy};
    // The button face goes down first, over the whole area, and the skin is then laid on it from
    // the top left corner; what the skin does not cover stays that colour. A system brush is not
    // deleted.
    FillRect(expected.dc(), &all, GetSysColorBrush(COLOR_BTNFACE));
    HBITMAP picture = skin();
    const SIZE size = bitmapSize(picture);
    HDC source = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(source, picture);
    BitBlt(expected.dc(), 0, 0, size.cx, size.cy, source, 0, 0, SRCCOPY);
    // The skin must be out of the DC before DeleteObject can free it.
    SelectObject(source, previous);
    DeleteDC(source);
    DeleteObject(picture);

    EXPECT_TRUE(shown.sameAs(expected, client.cx, client.cy));
}

TEST_F(FormPaint, LoadLeavesTheSkinStretchedOverTheWholeClientArea)
{
    load();
    const SIZE client = clientSize(window());
    // Taken after load() has handled the waiting messages, so it shows the finished background.
    const Snapshot shown(window(), client.cx, client.cy);

    const Snapshot expected(nullptr, client.cx, client.cy);
    HBITMAP picture = skin();
    stretchSkin(picture, expected, client);
    DeleteObject(picture);

    EXPECT_TRUE(shown.sameAs(expected, client.cx, client.cy));
}

TEST_F(FormPaint, DrawingWithAutoRedrawOffLeavesTheBackgroundAlone)
{
    const SIZE client = clientSize(window());
    const Snapshot before(window(), client.cx, client.cy);
    // The picture is drawn over the whole client area, so if it reached the stored background the
    // two snapshots would differ.
    form->paintPicture(form->imagePicture(Name::CloseB), 0, 0, client.cx, client.cy);
    const Snapshot after(window(), client.cx, client.cy);
    EXPECT_TRUE(after.sameAs(before, client.cx, client.cy));
}

} // namespace
} // namespace glimmox::win32::testing
