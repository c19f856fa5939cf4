#include "Win32Form.h"

#include "ScreenMetrics.h"
#include "TextUnits.h"
#include "Translate.h"
#include "platform/PictureBeforePress.h"

#include <windows.h>

#include <algorithm>
#include <exception>

namespace glimmox::win32 {

namespace {

// Child control ids start above the dialog manager's own (IDOK, IDCANCEL and the like).
constexpr int kFirstControlId = 100;

// A region handle is the HRGN itself carried as an integer, so nothing is allocated and zero is
// the null region.
HRGN toRegion(RegionHandle region)
{
    return reinterpret_cast<HRGN>(region);
}

RegionHandle fromRegion(HRGN region)
{
    return reinterpret_cast<RegionHandle>(region);
}

// The zeros stand if the call fails, so a caller then sees an empty rectangle.
RECT windowRect(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

std::u16string accessibleName(const ControlDefinition& definition)
{
    return definition.accessibleName ? Translate(*definition.accessibleName) : std::u16string();
}

// A client rectangle starts at 0, 0, so its right and bottom are the width and height.
RECT clientRect(HWND window)
{
    RECT rect{};
    GetClientRect(window, &rect);
    return rect;
}

} // namespace

Win32Form::Win32Form(const WindowDefinition& definition)
    : dispatcher_(definition.bindings), pictures_(GetModuleHandleW(nullptr)), window_(*this)
{
    // Done in the body, once all members exist, because creating windows already sends messages
    // that can come back to this form. A constructor returns nothing, so success is kept in a
    // member.
    created_ = buildWindow(definition);
}

// The windows go before the objects their window procedures reach.
Win32Form::~Win32Form()
{
    window_.destroy();
}

// The window comes first, as the controls need it for a parent and for its font. The first failure
// ends the build, and what was made until then stays until the form is destroyed.
bool Win32Form::buildWindow(const WindowDefinition& definition)
{
    windowPicture_ = pictures_.load(definition.picture);
    const PixelRect place =
        toPixels(definition.left, definition.top, definition.width, definition.height);
    if (!window_.create(definition.caption, place, pictures_.bitmap(windowPicture_)))
        return false;
    int id = kFirstControlId;
    // Each control uses up an id, images too, though they are created without it. Ids therefore
    // follow the place in the definition: the fourth control has 103.
    for (const ControlDefinition& control : definition.controls)
        if (!buildControl(control, id++))
            return false;
    orderTabStops(definition);
    return true;
}

bool Win32Form::buildControl(const ControlDefinition& definition, int id)
{
    const PixelRect place =
        toPixels(definition.left, definition.top, definition.width, definition.height);
    const Name name = definition.name;
    // Any kind other than a text box is built as an image. A negative tab index makes a box that
    // Tab passes over.
    if (definition.kind == ControlKind::TextBox) {
        auto box = std::make_unique<TextBox>(*this, name);
        if (!box->create(window_.handle(), id, place, definition.locked, definition.tabIndex >= 0,
                         window_.font(), accessibleName(definition)))
            return false;
        window_.routeChanges(id, name);
        // Moving the pointer into the map leaves the box at its heap address, which the window's
        // subclass has stored.
        textBoxes_[name] = std::move(box);
        return true;
    }
    auto picture = std::make_unique<ImageControl>(*this, name);
    if (!picture->create(window_.handle(), place, definition.visible, accessibleName(definition)))
        return false;
    images_[name] = std::move(picture);
    // This looks the image up by name, so it must come after the image is in the map.
    setImagePicture(name, pictures_.load(definition.picture));
    return true;
}

// The dialog manager tabs through the children in z-order, so the tab stops go in tab order.
void Win32Form::orderTabStops(const WindowDefinition& definition)
{
    const std::vector<Name> tabbed = TabOrder(definition);
    // Each stop is put directly behind the one before it: for A, B, C, first B goes behind A, then
    // C behind B. The first stays where it is, so the loop starts at 1. The controls must have
    // been built by now, since the handles are looked up by name.
    for (std::size_t i = 1; i < tabbed.size(); ++i)
        SetWindowPos(control(tabbed[i]), control(tabbed[i - 1]), 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (!tabbed.empty())
        window_.setFocusTarget(control(tabbed.front()));
}

PixelRect Win32Form::toPixels(int left, int top, int width, int height)
{
    return TwipsToPixels(left, top, width, height, twipsPerPixelX(), twipsPerPixelY());
}

// Text boxes are searched before images, so a box would win if both had the name.
WindowRef Win32Form::control(Name name) const
{
    if (const TextBox* box = textBox(name))
        return box->handle();
    if (const ImageControl* picture = image(name))
        return picture->handle();
    return nullptr;
}

TextBox* Win32Form::textBox(Name name) const
{
    const auto found = textBoxes_.find(name);
    return found == textBoxes_.end() ? nullptr : found->second.get();
}

ImageControl* Win32Form::image(Name name) const
{
    const auto found = images_.find(name);
    return found == images_.end() ? nullptr : found->second.get();
}

// An exception must not unwind through the system's message dispatch: the dispatcher ends it
// there, and the user is told in the window.
void Win32Form::raise(Name source, Event event, const MouseArgs& args)
{
    // One picture is pressed at a time: a press on another takes the first one's away.
    if (event == Event::MouseDown)
        for (auto& [name, other] : images_)
            if (name != source)
                other->cancelPress();
    if (!dispatcher_.raise(source, event, *this, args))
        return;
    if (dispatcher_.message())
        window_.notice().show(ToWide(Translate(*dispatcher_.message())));
    else if (dispatcher_.notice())
        window_.notice().show(*dispatcher_.notice());
    else
        window_.notice().hide();
}

void Win32Form::pressLost(Name source)
{
    ShowPictureBeforePress(*this, source);
}

WindowHandle Win32Form::hWnd()
{
    return reinterpret_cast<WindowHandle>(window_.handle());
}

double Win32Form::width()
{
    // This is the outer size, borders included, unlike the client size that the scale methods
    // give.
    const RECT rect = windowRect(window_.handle());
    return (rect.right - rect.left) * twipsPerPixelX();
}

double Win32Form::height()
{
    const RECT rect = windowRect(window_.handle());
    return (rect.bottom - rect.top) * twipsPerPixelY();
}

void Win32Form::setLeft(double twips)
{
    // The other coordinate is read back from the window and kept, so setting both left and top
    // makes two moves. Both are screen coordinates, as the window is top-level.
    moveTo(TwipsToPixels(twips, twipsPerPixelX()), windowRect(window_.handle()).top);
}

void Win32Form::setTop(double twips)
{
    moveTo(windowRect(window_.handle()).left, TwipsToPixels(twips, twipsPerPixelY()));
}

void Win32Form::moveTo(int left, int top)
{
    // The zeros for the size are ignored because of SWP_NOSIZE; the other flags keep the stacking
    // order and the active window as they are.
    SetWindowPos(window_.handle(), nullptr, left, top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Form::show()
{
    ShowWindow(window_.handle(), SW_SHOWNORMAL);
}

void Win32Form::setAutoRedraw(bool on)
{
    window_.setAutoRedraw(on);
}

PictureHandle Win32Form::picture()
{
    // This is the picture from the definition, loaded when the window was built; painting another
    // one over it does not change the answer.
    return windowPicture_;
}

int Win32Form::scaleWidth()
{
    // In pixels, not twips, and so in the same unit that painting takes.
    return clientRect(window_.handle()).right;
}

int Win32Form::scaleHeight()
{
    return clientRect(window_.handle()).bottom;
}

void Win32Form::paintPicture(PictureHandle picture, int x, int y, int width, int height)
{
    // The rectangle is passed on in pixels without conversion; the handle is resolved to its
    // bitmap, or to null if the table doesn't know it.
    window_.paintPicture(pictures_.bitmap(picture), PixelRect{x, y, width, height});
}

void Win32Form::setWindowState(WindowState state)
{
    // Every state but Minimized restores the window.
    ShowWindow(window_.handle(), state == WindowState::Minimized ? SW_MINIMIZE : SW_RESTORE);
}

// Destroying the window posts the quit message that ends the event loop.
void Win32Form::unload()
{
    window_.destroy();
}

double Win32Form::screenWidth()
{
    // Converted to twips so that it can be set against the form's own width, for example to centre
    // it: 1920 pixels at 15 twips are 28800.
    return ScreenWidthPixels() * twipsPerPixelX();
}

double Win32Form::screenHeight()
{
    return ScreenHeightPixels() * twipsPerPixelY();
}

double Win32Form::twipsPerPixelX()
{
    return TwipsPerPixelX();
}

double Win32Form::twipsPerPixelY()
{
    return TwipsPerPixelY();
}

std::u16string Win32Form::text(Name box)
{
    const TextBox* found = textBox(box);
    // An empty result can mean an empty box or a name that is not a text box.
    return found ? found->text() : std::u16string();
}

void Win32Form::setText(Name box, std::u16string_view text)
{
    if (TextBox* found = textBox(box))
        found->setText(text);
}

void Win32Form::setSelStart(Name box, std::int32_t start)
{
    if (TextBox* found = textBox(box))
        found->setSelStart(start);
}

void Win32Form::setSelLength(Name box, std::int32_t length)
{
    if (TextBox* found = textBox(box))
        found->setSelLength(length);
}

PictureHandle Win32Form::imagePicture(Name name)
{
    const ImageControl* found = image(name);
    return found ? found->picture() : kNoPicture;
}

void Win32Form::setImagePicture(Name name, PictureHandle picture)
{
    if (ImageControl* found = image(name))
        found->show(picture, pictures_.bitmap(picture));
}

RegionHandle Win32Form::CreateRectRgn(int left, int top, int right, int bottom)
{
    // The leading :: picks the system's function; without it the method would call itself. The
    // same holds for the other methods here that share a system function's name.
    return fromRegion(::CreateRectRgn(left, top, right, bottom));
}

RegionHandle Win32Form::CreateEllipticRgn(int left, int top, int right, int bottom)
{
    return fromRegion(::CreateEllipticRgn(left, top, right, bottom));
}

RegionHandle Win32Form::CreateRoundRectRgn(int left, int top, int right, int bottom,
                                           int cornerWidth, int cornerHeight)
{
    return fromRegion(::CreateRoundRectRgn(left, top, right, bottom, cornerWidth, cornerHeight));
}

int Win32Form::CombineRgn(RegionHandle dest, RegionHandle src1, RegionHandle src2, int mode)
{
    // The destination must be a region that already exists, as GDI replaces its contents and
    // doesn't create one; it may also be one of the sources.
    return ::CombineRgn(toRegion(dest), toRegion(src1), toRegion(src2), mode);
}

// The system owns a window's region once it is set; deleting it then is refused.
bool Win32Form::DeleteObject(RegionHandle region)
{
    // The zero test keeps a null region from matching when the window has none set.
    if (region != 0 && region == windowRegion_)
        return false;
    return ::DeleteObject(toRegion(region)) != FALSE;
}

int Win32Form::SetWindowRgn(WindowHandle window, RegionHandle region, bool redraw)
{
    const auto target = reinterpret_cast<HWND>(window);
    const int result = ::SetWindowRgn(target, toRegion(region), redraw ? TRUE : FALSE);
    // Ownership passes to the system only when the call succeeds, and only this form's window is
    // tracked. Setting region 0 removes the shape and clears the record too. A region that is
    // replaced is deleted by the system, so the caller must not use it again.
    if (result != 0 && target == window_.handle())
        windowRegion_ = region;
    return result;
}

bool Win32Form::ReleaseCapture()
{
    return ::ReleaseCapture() != FALSE;
}

std::intptr_t Win32Form::SendMessageA(WindowHandle window, unsigned message, std::uintptr_t wParam,
                                      std::intptr_t lParam)
{
    // The call returns once the window procedure has handled the message, so when the target is
    // this form's window, events can be raised and handlers run before it comes back.
    return ::SendMessageA(reinterpret_cast<HWND>(window), message, wParam, lParam);
}

} // namespace glimmox::win32
