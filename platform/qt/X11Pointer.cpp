#include "X11Pointer.h"

#include "WindowingSystem.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <xcb/xcb.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace glimmox::qt {

namespace {

// From the window manager hints: a move driven by the pointer, asked for by an application.
constexpr std::uint32_t kMoveResizeMove = 8;
constexpr std::uint32_t kMoveResizeCancel = 11;
constexpr std::uint32_t kSourceApplication = 1;
constexpr std::uint32_t kMaxSupportedAtoms = 4096;
constexpr std::uint32_t kMaxVersionBytes = 64;
// Mutter before 45, as a Wayland compositor's window manager, begins a requested move only while
// its own pointer holds a button: a finger's request takes the touch from the window at once (the
// program hears it lifted where it came down) and moves nothing. 45 finds the touch itself, the
// one still down nearest the request's place, and takes it from Xwayland for the move, which tells
// the window of that as the touch's end.
constexpr int kFirstMutterMovingByTouch = 45;

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, std::string_view name)
{
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            c, xcb_intern_atom(c, false, static_cast<std::uint16_t>(name.size()), name.data()),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool managerSupports(xcb_connection_t* c, xcb_window_t root, xcb_atom_t wanted)
{
    const xcb_atom_t supported = atom(c, "_NET_SUPPORTED");
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            c, xcb_get_property(c, false, root, supported, XCB_ATOM_ATOM, 0, kMaxSupportedAtoms),
            nullptr),
        &std::free);
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i)
        if (atoms[i] == wanted)
            return true;
    return false;
}

Reply<xcb_get_property_reply_t> property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name,
                                         xcb_atom_t type, std::uint32_t longs)
{
    return Reply<xcb_get_property_reply_t>(
        xcb_get_property_reply(c, xcb_get_property(c, false, window, name, type, 0, longs),
                               nullptr),
        &std::free);
}

// The major version that Mutter announces on its check window, or 0 for another manager.
int mutterVersion(xcb_connection_t* c, xcb_window_t root)
{
    const auto check = property(c, root, atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 1);
    if (!check || check->format != 32 || xcb_get_property_value_length(check.get()) != 4)
        return 0;
    const xcb_window_t manager =
        *static_cast<const xcb_window_t*>(xcb_get_property_value(check.get()));
    const auto version = property(c, manager, atom(c, "_MUTTER_VERSION"), atom(c, "UTF8_STRING"),
                                  kMaxVersionBytes / 4);
    if (!version || version->format != 8)
        return 0;
    const auto* text = static_cast<const char*>(xcb_get_property_value(version.get()));
    const std::string_view digits(
        text, static_cast<std::size_t>(xcb_get_property_value_length(version.get())));
    int major = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), major);
    return major;
}

bool managerMovesByTouch(xcb_connection_t* c, xcb_window_t root)
{
    const int mutter = mutterVersion(c, root);
    return mutter == 0 || mutter >= kFirstMutterMovingByTouch ||
           CurrentWindowingSystem() != WindowingSystem::X11Xwayland;
}

xcb_window_t rootOf(xcb_connection_t* c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// Where Qt puts the press in root-window pixels. Qt keeps a screen's top-left corner in device
// pixels and scales only the distances from it.
QPointF scaledToRoot(QWindow* window, QPointF global)
{
    const QScreen* screen = window->screen();
    const QPointF origin = screen ? QPointF(screen->geometry().topLeft()) : QPointF();
    return origin + (global - origin) * window->devicePixelRatio();
}

// The press in root-window pixels. Qt rounds the press's place to its own scaled pixels, so it
// can be a device pixel or so off; where the pointer is still within that rounding, the pointer's
// place is the press's. A finger's press is the finger's own place: the pointer that Xwayland
// moves along with a touch can be a pixel short of it (its touch positions pass through a
// 0-65535 range and are cut to whole pixels), and the window manager moves the window with the
// finger from the place the request gives.
QPoint rootPosition(xcb_connection_t* c, xcb_window_t root, QWindow* window, QPointF global,
                    bool byTouch)
{
    const QPointF scaled = scaledToRoot(window, global);
    const QPoint rounded(static_cast<int>(std::lround(scaled.x())),
                         static_cast<int>(std::lround(scaled.y())));
    if (byTouch)
        return rounded;
    Reply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr), &std::free);
    if (!pointer)
        return rounded;
    const double slack = window->devicePixelRatio();
    const bool near = std::abs(pointer->root_x - scaled.x()) <= slack &&
                      std::abs(pointer->root_y - scaled.y()) <= slack;
    return near ? QPoint(pointer->root_x, pointer->root_y) : rounded;
}

} // namespace

void X11UngrabPointer()
{
    if (xcb_connection_t* c = connection()) {
        xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
        xcb_flush(c);
    }
}

bool X11MoveTakesTouch()
{
    xcb_connection_t* c = connection();
    return c != nullptr && CurrentWindowingSystem() == WindowingSystem::X11Xwayland &&
           mutterVersion(c, rootOf(c)) >= kFirstMutterMovingByTouch;
}

void X11CancelMove(QWindow* window)
{
    xcb_connection_t* c = connection();
    if (c == nullptr || window == nullptr)
        return;
    const xcb_window_t root = rootOf(c);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window->winId());
    message.type = atom(c, "_NET_WM_MOVERESIZE");
    message.data.data32[2] = kMoveResizeCancel;
    message.data.data32[4] = kSourceApplication;
    xcb_send_event(c, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
}

bool X11StartMove(QWindow* window, QPointF globalPress, int button, bool byTouch)
{
    xcb_connection_t* c = connection();
    if (c == nullptr || window == nullptr)
        return false;
    const xcb_window_t root = rootOf(c);
    const xcb_atom_t moveResize = atom(c, "_NET_WM_MOVERESIZE");
    if (moveResize == XCB_ATOM_NONE || !managerSupports(c, root, moveResize))
        return false;
    if (byTouch && !managerMovesByTouch(c, root))
        return false;

    const QPoint press = rootPosition(c, root, window, globalPress, byTouch);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window->winId());
    message.type = moveResize;
    message.data.data32[0] = static_cast<std::uint32_t>(press.x());
    message.data.data32[1] = static_cast<std::uint32_t>(press.y());
    message.data.data32[2] = kMoveResizeMove;
    message.data.data32[3] = static_cast<std::uint32_t>(button);
    message.data.data32[4] = kSourceApplication;
    xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    xcb_send_event(c, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    return true;
}

} // namespace glimmox::qt
