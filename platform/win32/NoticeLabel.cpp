#include "NoticeLabel.h"

#include <windows.h>

#include <string>

namespace glimmox::win32 {

namespace {

// The notice sits low in the window, over the credit line, where nothing takes input.
constexpr int kBottomMargin = 8;
constexpr int kSideMargin = 40;

std::wstring fromUtf8(std::string_view text)
{
    const int size = static_cast<int>(text.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), units);
    return wide;
}

int wrappedHeight(HWND window, HFONT font, const std::wstring& text, int width)
{
    HDC dc = GetDC(window);
    const HGDIOBJ previous = SelectObject(dc, font);
    RECT bounds{0, 0, width, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds,
              DT_CALCRECT | DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return bounds.bottom - bounds.top;
}

} // namespace

bool NoticeLabel::create(WindowRef parent, FontRef font)
{
    font_ = font;
    const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | SS_CENTER | SS_NOPREFIX;
    window_ = CreateWindowExW(0, L"STATIC", L"", style, 0, 0, 0, 0, parent, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    if (window_ == nullptr)
        return false;
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return true;
}

void NoticeLabel::show(std::string_view text)
{
    if (window_ == nullptr)
        return;
    const std::wstring wide = fromUtf8(text);
    RECT parent;
    GetClientRect(GetParent(window_), &parent);
    const int width = parent.right - 2 * kSideMargin;
    const int height = wrappedHeight(window_, font_, wide, width);
    SetWindowTextW(window_, wide.c_str());
    SetWindowPos(window_, nullptr, kSideMargin, parent.bottom - height - kBottomMargin, width,
                 height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(window_, nullptr, TRUE);
}

void NoticeLabel::hide()
{
    if (window_ != nullptr)
        ShowWindow(window_, SW_HIDE);
}

bool NoticeLabel::shown() const
{
    return window_ != nullptr && (GetWindowLongPtrW(window_, GWL_STYLE) & WS_VISIBLE) != 0;
}

} // namespace glimmox::win32
