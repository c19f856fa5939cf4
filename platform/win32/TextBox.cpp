/*
 * Wraps a system EDIT control and subclasses it, so that its messages pass through the object
 * before or after the control's own handling. The window carries a plain pointer to the object,
 * which must therefore stay at its address for as long as the window lives. When the window goes,
 * the stored handle is cleared, and from then on reading gives an empty text and setting does
 * nothing.
 */
#include "TextBox.h"

#include "AccessibleControl.h"
#include "TextUnits.h"

#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <commctrl.h>

namespace glimmox::win32 {

namespace {

constexpr UINT_PTR kSubclassId = 1;
constexpr LPARAM kNoLengthLimit = 0x7FFFFFFE;

LRESULT CALLBACK textBoxProc(HWND, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR data)
{
    return reinterpret_cast<TextBox*>(data)->handleMessage(message, wParam, lParam);
}

// The control captures the mouse during a press, so the release can arrive from outside the box,
// even with negative coordinates.
bool releasedInside(HWND window, LPARAM lParam)
{
    RECT client;
    GetClientRect(window, &client);
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    return PtInRect(&client, point) != FALSE;
}

} // namespace

TextBox::TextBox(EventSink& sink, Name name) : sink_(sink), name_(name) {}

bool TextBox::create(WindowRef parent, int id, const PixelRect& place, bool locked, bool tabStop,
                     FontRef font, std::u16string_view accessibleName)
{
    accessibleName_ = accessibleName;
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | ES_AUTOHSCROLL |
                        (locked ? ES_READONLY : 0) | (tabStop ? WS_TABSTOP : 0);
    // For a child window the menu argument carries the control id, by which the parent tells whose
    // notification it gets.
    window_ =
        CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", style, place.left, place.top, place.width,
                        place.height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                        GetModuleHandleW(nullptr), nullptr);
    if (window_ == nullptr)
        return false;
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // Without this the control stops typed input at its default limit, about 32 thousand
    // characters.
    SendMessageW(window_, EM_SETLIMITTEXT, kNoLengthLimit, 0);
    return SetWindowSubclass(window_, textBoxProc, kSubclassId,
                             reinterpret_cast<DWORD_PTR>(this)) != FALSE;
}

std::intptr_t TextBox::handleMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    HWND window = window_;
    // This is the last message a window gets, so the subclass comes off here. The local copy of
    // the handle is still needed for the default handling after the member is cleared.
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, textBoxProc, kSubclassId);
        window_ = nullptr;
        return DefSubclassProc(window, message, wParam, lParam);
    }
    if (message == WM_GETOBJECT)
        return AnswerAccessibleNamed(window, wParam, lParam, accessibleName_);
    // The control handles the release first, so caret and selection are settled when the Click
    // handler runs. No member is touched after the event is raised.
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (message == WM_LBUTTONUP && releasedInside(window, lParam))
        sink_.raise(name_, Event::Click);
    return result;
}

std::int32_t TextBox::length() const
{
    return window_ == nullptr ? 0 : GetWindowTextLengthW(window_);
}

std::u16string TextBox::text() const
{
    if (window_ == nullptr)
        return {};
    // One unit more than the length makes room for the terminator, which the copied count leaves
    // out; the buffer is then cut to what was really copied.
    std::wstring buffer(static_cast<std::size_t>(length()) + 1, L'\0');
    const int copied = GetWindowTextW(window_, buffer.data(), static_cast<int>(buffer.size()));
    buffer.resize(static_cast<std::size_t>(std::max(copied, 0)));
    return FromWide(buffer);
}

void TextBox::setText(std::u16string_view text)
{
    // A single-line EDIT notifies its parent of a change made this way too, just as for typing.
    if (window_ != nullptr)
        SetWindowTextW(window_, ToWide(text).c_str());
}

void TextBox::setSelStart(std::int32_t start)
{
    if (window_ == nullptr)
        return;
    // The clamp also keeps -1 from reaching EM_SETSEL, where it has a meaning of its own.
    const std::int32_t caret = std::clamp(start, 0, length());
    SendMessageW(window_, EM_SETSEL, caret, caret);
}

void TextBox::setSelLength(std::int32_t length)
{
    if (window_ == nullptr)
        return;
    DWORD start = 0;
    SendMessageW(window_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    const std::int32_t from = static_cast<std::int32_t>(start);
    // With 10 characters and a start at 7 there is room for 3, so a length of 5 selects 7 to 10. A
    // negative length becomes 0 and selects nothing.
    const std::int32_t room = std::max(this->length() - from, 0);
    const std::int32_t count = std::clamp(length, 0, room);
    SendMessageW(window_, EM_SETSEL, from, from + count);
}

} // namespace glimmox::win32
