/*
 * Runs the program's main window: creates it, paints its background and turns its messages into
 * events for the sink. Drawing goes into a retained picture, from which later paints are copied;
 * until there is one, the default background is painted directly. Mouse messages go first to a
 * move under way and then to the sink, and a note of the button being handled lets a caption press
 * made by a handler become a move with that button. The window also remembers which child had the
 * focus when it was deactivated and gives it back.
 */
#include "MainWindow.h"

#include "MouseMessages.h"
#include "Resources.h"
#include "SelectedBitmap.h"
#include "TextUnits.h"

#include <windows.h>

namespace glimmox::win32 {

namespace {

constexpr wchar_t kClassName[] = L"GlimmoxMainWin";
constexpr wchar_t kEditClassName[] = L"Edit";
constexpr int kClassNameRoom = 16;

// No frame and no caption; the system menu and minimise box let the task bar restore, minimise
// and close the window, and the app-window style keeps it on the task bar.
constexpr DWORD kStyle = WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kExStyle = WS_EX_APPWINDOW;

LRESULT CALLBACK mainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The MainWindow given as CreateWindowExW's last argument is stored before the message is
    // passed on, so the object sees WM_NCCREATE itself. A message that comes earlier finds null
    // and gets the default handling.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* owner = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (owner == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    return owner->handleMessage(window, message, wParam, lParam);
}

HICON loadIcon(HINSTANCE module, int widthMetric, int heightMetric)
{
    return static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(IDI_GLIMMOX), IMAGE_ICON,
                                         GetSystemMetrics(widthMetric),
                                         GetSystemMetrics(heightMetric), LR_DEFAULTCOLOR));
}

bool registerClass(HINSTANCE module)
{
    // The static runs the registration once; registering the same class name again would fail. A
    // failure is remembered too.
    static const bool registered = [module] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = mainProc;
        windowClass.hInstance = module;
        windowClass.hIcon = loadIcon(module, SM_CXICON, SM_CYICON);
        windowClass.hIconSm = loadIcon(module, SM_CXSMICON, SM_CYSMICON);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = kClassName;
        return RegisterClassExW(&windowClass) != 0;
    }();
    return registered;
}

// The font the desktop uses for message text, for the text boxes and the notice.
HFONT createMessageFont()
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return nullptr;
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

bool isEdit(HWND window)
{
    // Room for 15 characters and the null. A longer class name is cut short and still cannot equal
    // "Edit"; case is ignored, as Windows ignores it in class names.
    wchar_t name[kClassNameRoom] = {};
    GetClassNameW(window, name, kClassNameRoom);
    return lstrcmpiW(name, kEditClassName) == 0;
}

} // namespace

MainWindow::MainWindow(EventSink& sink) : sink_(sink) {}

MainWindow::~MainWindow()
{
    // The window goes before the font, which its children may still be using, and while the
    // members that its last messages reach still exist.
    destroy();
    if (font_)
        DeleteObject(font_);
}

bool MainWindow::create(std::u16string_view caption, const PixelRect& place, BitmapRef picture)
{
    HINSTANCE module = GetModuleHandleW(nullptr);
    if (!registerClass(module))
        return false;
    font_ = createMessageFont();
    picture_ = picture;
    const std::wstring title = ToWide(caption);
    window_ = CreateWindowExW(kExStyle, kClassName, title.c_str(), kStyle, place.left, place.top,
                              place.width, place.height, nullptr, nullptr, module, this);
    // If the notice fails the window already exists; it stays until destroy() or the destructor
    // removes it.
    return window_ != nullptr && notice_.create(window_, font_);
}

void MainWindow::destroy()
{
    // WM_NCDESTROY sets window_ to null, so a second call does nothing.
    if (window_ != nullptr)
        DestroyWindow(window_);
}

void MainWindow::routeChanges(int controlId, Name box)
{
    // An id routed again replaces the earlier box.
    changeSources_[controlId] = box;
}

void MainWindow::paintPicture(BitmapRef picture, const PixelRect& target)
{
    if (!autoRedraw_ || window_ == nullptr)
        return;
    RECT client;
    GetClientRect(window_, &client);
    HDC screen = GetDC(window_);
    retained_.ensure(screen, client.right, client.bottom,
                     [this](DeviceContextRef dc) { paintDefaultBackground(dc); });
    ReleaseDC(window_, screen);
    // The picture is drawn into the retained copy and not on the screen; the invalidated area
    // brings it there at the next WM_PAINT, and it outlasts the window being covered.
    retained_.stretch(picture, target);
    // Right and bottom lie just outside the area: left 10 and width 40 give 50, covering columns
    // 10 to 49.
    const RECT changed{target.left, target.top, target.left + target.width,
                       target.top + target.height};
    InvalidateRect(window_, &changed, FALSE);
}

void MainWindow::paintBackground(DeviceContextRef dc) const
{
    if (retained_.empty())
        paintDefaultBackground(dc);
    else
        retained_.copyTo(dc);
}

void MainWindow::paintDefaultBackground(DeviceContextRef dc) const
{
    RECT client;
    GetClientRect(window_, &client);
    // The whole area is filled first, since the picture is drawn at its own size and may leave a
    // part uncovered.
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    if (picture_ == nullptr)
        return;
    SelectedBitmap picture(picture_);
    BitBlt(dc, 0, 0, picture.width(), picture.height(), picture.dc(), 0, 0, SRCCOPY);
}

void MainWindow::paint()
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window_, &ps);
    paintBackground(dc);
    EndPaint(window_, &ps);
}

std::intptr_t MainWindow::handleMessage(WindowRef window, unsigned message, std::uintptr_t wParam,
                                        std::intptr_t lParam)
{
    switch (message) {
    // Set here and not only from CreateWindowExW's result, because messages sent during creation
    // already use window_.
    case WM_NCCREATE: window_ = window; break;
    case WM_NCDESTROY: window_ = nullptr; break;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_ERASEBKGND: return 1; // painting covers the whole client area
    case WM_PAINT: paint(); return 0;
    // Image controls send this to have their parent's background painted into their own DC, so it
    // must match what WM_PAINT shows.
    case WM_PRINTCLIENT: paintBackground(reinterpret_cast<HDC>(wParam)); return 0;
    case WM_COMMAND: command(wParam); return 0;
    case WM_CTLCOLORSTATIC: return colourStatic(wParam, lParam);
    case WM_ACTIVATE:
        activated(wParam);
        // The default handling would put the focus on this window itself, so it is skipped once a
        // child is remembered.
        if (focus_ != nullptr)
            return 0;
        break;
    case WM_SETFOCUS:
        if (focus_ != nullptr) {
            SetFocus(focus_);
            return 0;
        }
        break;
    default: break;
    }
    if (handleMouse(message, wParam, lParam))
        return 0;
    return DefWindowProcW(window, message, wParam, lParam);
}

// A press on the caption asked for while a right or middle press is handled starts a move that
// follows that button; the system's own move would wait for a left release.
bool MainWindow::handleMouse(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    if (message == WM_CANCELMODE)
        cancelChildPress();
    if (move_.handle(message, lParam))
        return true;
    // pressButton_ is nonzero only while the sink handles a press, so this is met when a handler
    // sends the caption message from within it.
    if (message == WM_NCLBUTTONDOWN && wParam == HTCAPTION && pressButton_ != 0) {
        move_.start(window_, pressButton_);
        // For the left button start() does nothing, and the message goes on, so the system's own
        // move can begin.
        if (move_.active())
            return true;
    }
    const auto mouse = ReadMouseMessage(message, wParam, lParam);
    if (!mouse)
        return false;
    // Set before the event is raised, as the handler may send a caption press from inside raise(),
    // and cleared afterwards so that later caption presses are left to the system.
    pressButton_ = mouse->event == Event::MouseDown ? mouse->args.button : 0;
    sink_.raise(Name::MainWin, mouse->event, mouse->args);
    pressButton_ = 0;
    return true;
}

// The system tells the active window to give up the mouse; a pressed picture holds it.
void MainWindow::cancelChildPress()
{
    HWND capture = GetCapture();
    // This window is left out because sending it the message again would come back here without
    // end; IsChild keeps out windows that are not its own.
    if (capture != nullptr && capture != window_ && IsChild(window_, capture))
        SendMessageW(capture, WM_CANCELMODE, 0, 0);
}

void MainWindow::command(std::uintptr_t wParam)
{
    // The notification is in the high word and the control's id in the low one: 0x03000005 is
    // EN_CHANGE, 0x0300, from control 5. An id with no route is ignored.
    if (HIWORD(wParam) != EN_CHANGE)
        return;
    const auto found = changeSources_.find(LOWORD(wParam));
    if (found != changeSources_.end())
        sink_.raise(found->second, Event::Change);
}

// The focus goes back where it was when the window was last deactivated.
void MainWindow::activated(std::uintptr_t wParam)
{
    if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focused = GetFocus();
        // If the focus is not on a child, the one remembered earlier is kept.
        if (focused != nullptr && IsChild(window_, focused))
            focus_ = focused;
        return;
    }
    // A window activated while still minimised is left alone; the focus returns with an activation
    // that finds it restored.
    const bool minimized = HIWORD(wParam) != 0;
    if (!minimized && focus_ != nullptr)
        SetFocus(focus_);
}

// A locked box reads as a text box still: window colours, not the button face of a static.
std::intptr_t MainWindow::colourStatic(std::uintptr_t wParam, std::intptr_t lParam)
{
    const auto control = reinterpret_cast<HWND>(lParam);
    // Read-only and disabled edit controls ask for their colours with this message, as true
    // statics do, so the class tells them apart.
    if (!isEdit(control))
        return DefWindowProcW(window_, WM_CTLCOLORSTATIC, wParam, lParam);
    const auto dc = reinterpret_cast<HDC>(wParam);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    // The returned brush paints the box's background behind the text. It belongs to the system and
    // must not be deleted.
    return reinterpret_cast<std::intptr_t>(GetSysColorBrush(COLOR_WINDOW));
}

} // namespace glimmox::win32
