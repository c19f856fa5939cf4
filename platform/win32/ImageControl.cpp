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

// The handlers' number for the left button.
constexpr int kLeftButton = 1;

// A handler's button number as the flag that mouse messages carry in wParam for it.
unsigned buttonFlag(int button)
{
    switch (button) {
    case 1: return MK_LBUTTON;
    case 2: return MK_RBUTTON;
    case 4: return MK_MBUTTON;
    default: return 0;
    }
}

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
    case WM_CAPTURECHANGED:
    case WM_CANCELMODE: handleLoss(message, lParam); return 0;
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
    const unsigned button = buttonFlag(mouse->args.button);
    if (mouse->event == Event::MouseDown) {
        // A button this press holds that the message finds up was let go where we never heard.
        if ((held_ & ~static_cast<unsigned>(wParam)) != 0)
            lose();
        const bool first = !pressing();
        held_ |= button;
        SetCapture(window_);
        if (first)
            begin(mouse->args);
    } else if ((held_ & button) != 0) {
        held_ &= ~button;
        if (!pressing())
            complete(mouse->args);
    }
    return 0;
}

// The system took the pointer away, or told the control to give it up, before the press ended.
bool ImageControl::handleLoss(unsigned message, std::intptr_t lParam)
{
    if (message == WM_CAPTURECHANGED) {
        if (held_ != 0 && reinterpret_cast<HWND>(lParam) != window_)
            lose();
        return true;
    }
    if (message == WM_CANCELMODE) {
        cancelPress();
        return true;
    }
    return false;
}

void ImageControl::cancelPress()
{
    if (pressing())
        lose();
}

void ImageControl::begin(const MouseArgs& args)
{
    sink_.raise(name_, Event::MouseDown, args);
}

// The capture goes before the handler runs: a release handler may destroy this window.
void ImageControl::complete(const MouseArgs& args)
{
    if (GetCapture() == window_)
        ReleaseCapture();
    sink_.raise(name_, Event::MouseUp, args);
}

// Nothing acts; the form puts back the picture shown before the press.
void ImageControl::lose()
{
    held_ = 0;
    pressedForTool_ = false;
    if (window_ != nullptr)
        KillTimer(window_, kReleaseTimer);
    if (window_ != nullptr && GetCapture() == window_)
        ReleaseCapture();
    sink_.pressLost(name_);
}

// The same press and release a hand gives, at the control's middle, through the same handlers.
// It joins a press under way as one more button would.
void ImageControl::pressForAssistiveTool()
{
    if (pressedForTool_ || window_ == nullptr)
        return;
    const bool first = !pressing();
    pressedForTool_ = true;
    SetTimer(window_, kReleaseTimer, kClickHoldMs, nullptr);
    if (first)
        begin(centreArgs());
}

void ImageControl::releaseForAssistiveTool()
{
    KillTimer(window_, kReleaseTimer);
    if (!pressedForTool_)
        return;
    pressedForTool_ = false;
    // The release may destroy this control, so it comes last.
    if (!pressing())
        complete(centreArgs());
}

MouseArgs ImageControl::centreArgs() const
{
    RECT client;
    GetClientRect(window_, &client);
    MouseArgs args;
    args.button = kLeftButton;
    args.x = static_cast<float>(client.right / 2);
    args.y = static_cast<float>(client.bottom / 2);
    return args;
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
