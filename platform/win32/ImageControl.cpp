#include "ImageControl.h"

#include "AccessibleControl.h"
#include "MouseMessages.h"
#include "SelectedBitmap.h"
#include "TextUnits.h"

#include <windows.h>

namespace glimmox::win32 {

namespace {

constexpr wchar_t kClassName[] = L"GlimmoxImage";

// An assistive tool's Press: posted by the control's accessible object, then the release a
// moment later, as long as a click of the system's own buttons holds them down.
constexpr UINT kPressMessage = WM_USER + 1;
constexpr UINT_PTR kReleaseTimer = 1;
constexpr UINT kClickHoldMs = 100;

LRESULT CALLBACK imageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* control = reinterpret_cast<ImageControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (control == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    return control->handleMessage(window, message, wParam, lParam);
}

bool registerClass(HINSTANCE module)
{
    static const bool registered = [module] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = imageProc;
        windowClass.hInstance = module;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = kClassName;
        return RegisterClassExW(&windowClass) != 0;
    }();
    return registered;
}

} // namespace

ImageControl::ImageControl(EventSink& sink, Name name) : sink_(sink), name_(name) {}

bool ImageControl::create(WindowRef parent, const PixelRect& place, bool visible,
                          std::u16string_view accessibleName)
{
    HINSTANCE module = GetModuleHandleW(nullptr);
    if (!registerClass(module))
        return false;
    // The window text is what accessibility tools read as the control's name.
    const std::wstring title = ToWide(accessibleName);
    const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (visible ? WS_VISIBLE : 0);
    window_ = CreateWindowExW(0, kClassName, title.c_str(), style, place.left, place.top,
                              place.width, place.height, parent, nullptr, module, this);
    return window_ != nullptr;
}

void ImageControl::show(PictureHandle picture, BitmapRef bitmap)
{
    picture_ = picture;
    bitmap_ = bitmap;
    if (window_)
        InvalidateRect(window_, nullptr, FALSE);
}

std::intptr_t ImageControl::handleMessage(WindowRef window, unsigned message, std::uintptr_t wParam,
                                          std::intptr_t lParam)
{
    switch (message) {
    case WM_NCCREATE: window_ = window; break;
    case WM_NCDESTROY: window_ = nullptr; break;
    case WM_ERASEBKGND: return 1; // painting covers the whole control
    case WM_PAINT: paint(); return 0;
    case WM_GETOBJECT: return AnswerAccessibleButton(window, wParam, lParam, kPressMessage);
    case kPressMessage: pressForAssistiveTool(); return 0;
    case WM_TIMER:
        if (wParam != kReleaseTimer)
            break;
        releaseForAssistiveTool();
        return 0;
    default: break;
    }
    const auto mouse = ReadMouseMessage(message, wParam, lParam);
    if (!mouse)
        return DefWindowProcW(window, message, wParam, lParam);
    // Capture goes before the handler runs: a release handler may destroy this window.
    if (mouse->event == Event::MouseDown)
        SetCapture(window_);
    else if (GetCapture() == window_)
        ReleaseCapture();
    sink_.raise(name_, mouse->event, mouse->args);
    return 0;
}

// The same press and release a hand gives, at the control's middle, through the same handlers.
// A press asked for while one is held is the same click.
void ImageControl::pressForAssistiveTool()
{
    if (pressedForTool_ || window_ == nullptr)
        return;
    pressedForTool_ = true;
    RECT client;
    GetClientRect(window_, &client);
    SetTimer(window_, kReleaseTimer, kClickHoldMs, nullptr);
    handleMessage(window_, WM_LBUTTONDOWN, MK_LBUTTON,
                  MAKELPARAM(client.right / 2, client.bottom / 2));
}

void ImageControl::releaseForAssistiveTool()
{
    KillTimer(window_, kReleaseTimer);
    pressedForTool_ = false;
    RECT client;
    GetClientRect(window_, &client);
    // The release may destroy this control, so it comes last.
    handleMessage(window_, WM_LBUTTONUP, 0, MAKELPARAM(client.right / 2, client.bottom / 2));
}

void ImageControl::paint()
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window_, &ps);
    RECT client;
    GetClientRect(window_, &client);
    if (bitmap_) {
        SelectedBitmap picture(bitmap_);
        if (picture.width() < client.right || picture.height() < client.bottom)
            paintParentBackground(dc);
        BitBlt(dc, 0, 0, picture.width(), picture.height(), picture.dc(), 0, 0, SRCCOPY);
    } else {
        paintParentBackground(dc);
    }
    EndPaint(window_, &ps);
}

// The parent paints its background into this DC, shifted so its pixels line up with ours.
void ImageControl::paintParentBackground(DeviceContextRef dc)
{
    HWND parent = GetParent(window_);
    POINT origin{0, 0};
    MapWindowPoints(window_, parent, &origin, 1);
    POINT previous;
    SetViewportOrgEx(dc, -origin.x, -origin.y, &previous);
    SendMessageW(parent, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
}

} // namespace glimmox::win32
