/*
 * Shows one line of text in a STATIC child window that is made hidden and without size, then
 * placed anew from the parent's client area each time a text is shown. Showing goes from UTF-8 to
 * wide text, sets the reading direction, picks a font that fits and only then sets the text and
 * makes the window visible. The window's font is borrowed from the caller; a smaller one made here
 * is owned here. Create must succeed first, as showing and hiding do nothing without a window.
 */
#include "NoticeLabel.h"

#include <windows.h>

#include <string>

namespace glimmox::win32 {

namespace {

// The notice sits on one line low in the window, over the credit line, where nothing takes
// input: between rows 80 and 97 of the 106 the window is drawn for, and as wide as the outline
// is there.
constexpr double kTop = 80.0 / 106;
constexpr double kBottom = 97.0 / 106;
constexpr double kWidth = 0.7;
constexpr int kSmallestPixels = 6;
constexpr int kMargin = 4;

// The first call measures and the second converts. The length is passed since a view need not end
// in a null, and so the result holds no terminator to cut off.
std::wstring fromUtf8(std::string_view text)
{
    const int size = static_cast<int>(text.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), units);
    return wide;
}

// The direction of the text's first letter that has one.
bool rightToLeft(std::wstring_view text)
{
    // Digits, spaces and punctuation have neither of the two types and are passed over; a text
    // with no such letter counts as left to right.
    for (const wchar_t unit : text) {
        WORD type = 0;
        GetStringTypeW(CT_CTYPE2, &unit, 1, &type);
        if (type == C2_RIGHTTOLEFT)
            return true;
        if (type == C2_LEFTTORIGHT)
            return false;
    }
    return false;
}

int widthOf(std::wstring_view text, HFONT font)
{
    HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font);
    SIZE size{};
    GetTextExtentPoint32W(screen, text.data(), static_cast<int>(text.size()), &size);
    // The font must leave the DC before the caller may delete it, which the fitting loop does with
    // each size it rejects.
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return size.cx;
}

} // namespace

NoticeLabel::~NoticeLabel()
{
    if (fitted_ != nullptr)
        DeleteObject(fitted_);
}

// The window's font where the text fits in it, else the same font made smaller until it does.
void NoticeLabel::fit(std::wstring_view text, int width)
{
    HFONT font = font_;
    LOGFONTW face{};
    GetObjectW(font_, sizeof face, &face);
    int pixels = face.lfHeight < 0 ? -face.lfHeight : face.lfHeight;
    // Each round goes one pixel down and measures again, until the text fits with the margin to
    // spare or the smallest size is reached. The negative height asks for character height,
    // without internal leading. The font of the round before is deleted unless it is the borrowed
    // one.
    while (pixels > kSmallestPixels && widthOf(text, font) > width - kMargin) {
        face.lfHeight = -(--pixels);
        if (font != font_)
            DeleteObject(font);
        font = CreateFontIndirectW(&face);
    }
    // The control gets its new font before the old fitted one is deleted, so it does not hold a
    // dead handle in between. When the borrowed font fits, nothing is left to own.
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (fitted_ != nullptr && fitted_ != font)
        DeleteObject(fitted_);
    fitted_ = font != font_ ? font : nullptr;
}

bool NoticeLabel::create(WindowRef parent, FontRef font)
{
    font_ = font;
    // There is no WS_VISIBLE, so the label stays hidden until a text is shown. SS_NOPREFIX keeps
    // an ampersand in the text as it is, and SS_CENTERIMAGE centres the line vertically.
    const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX;
    window_ = CreateWindowExW(0, L"STATIC", L"", style, 0, 0, 0, 0, parent, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    if (window_ == nullptr)
        return false;
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return true;
}

void NoticeLabel::show(std::string_view utf8)
{
    show(fromUtf8(utf8));
}

void NoticeLabel::show(std::wstring_view text)
{
    if (window_ == nullptr)
        return;
    const std::wstring wide(text);
    // The reading-order bit is cleared first, or a left-to-right text would inherit it from a
    // right-to-left one shown before.
    LONG_PTR extended = GetWindowLongPtrW(window_, GWL_EXSTYLE) & ~LONG_PTR{WS_EX_RTLREADING};
    if (rightToLeft(wide))
        extended |= WS_EX_RTLREADING;
    SetWindowLongPtrW(window_, GWL_EXSTYLE, extended);
    RECT parent;
    GetClientRect(GetParent(window_), &parent);
    // In a client area 300 wide and 212 high the top is 160, the height 194 - 160 = 34, the width
    // 210 and the left edge 45.
    const int top = static_cast<int>(parent.bottom * kTop + 0.5);
    const int height = static_cast<int>(parent.bottom * kBottom + 0.5) - top;
    const int width = static_cast<int>(parent.right * kWidth + 0.5);
    fit(wide, width);
    SetWindowTextW(window_, wide.c_str());
    SetWindowPos(window_, nullptr, (parent.right - width) / 2, top, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(window_, nullptr, TRUE);
}

void NoticeLabel::hide()
{
    if (window_ != nullptr)
        ShowWindow(window_, SW_HIDE);
}

bool NoticeLabel::shown() const
{
    // Reads the label's own style bit, so a label that is shown counts as shown even while its
    // parent is hidden.
    return window_ != nullptr && (GetWindowLongPtrW(window_, GWL_STYLE) & WS_VISIBLE) != 0;
}

} // namespace glimmox::win32
