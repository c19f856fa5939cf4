#include "X11MoveRequest.h"

#include "MutterFingerMove.h"
#include "platform/qt/WindowingSystem.h"
#include "platform/qt/X11Pointer.h"

#include <QScreen>
#include <QWindow>

#include <cmath>

namespace glimmox::qt {

namespace {

// From the window manager hints: a move driven by the pointer, asked for by an application.
constexpr std::uint32_t kMoveResizeMove = 8;
constexpr std::uint32_t kMoveResizeCancel = 11;
constexpr std::uint32_t kSourceApplication = 1;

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
    X11Reply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr), &std::free);
    if (!pointer)
        return rounded;
    const double slack = window->devicePixelRatio();
    const bool near = std::abs(pointer->root_x - scaled.x()) <= slack &&
                      std::abs(pointer->root_y - scaled.y()) <= slack;
    return near ? QPoint(pointer->root_x, pointer->root_y) : rounded;
}

xcb_client_message_event_t moveResize(xcb_connection_t* c, QWindow* window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window->winId());
    message.type = X11Atom(c, "_NET_WM_MOVERESIZE");
    message.data.data32[4] = kSourceApplication;
    return message;
}

} // namespace

bool X11MoveByHandNeeded()
{
    return OnX11();
}

void X11CancelMove(QWindow* window)
{
    xcb_connection_t* c = X11Connection();
    if (c == nullptr || window == nullptr)
        return;
    xcb_client_message_event_t message = moveResize(c, window);
    message.data.data32[2] = kMoveResizeCancel;
    X11SendToManager(c, message);
}

bool X11StartMove(QWindow* window, QPointF globalPress, int button, bool byTouch)
{
    xcb_connection_t* c = X11Connection();
    if (c == nullptr || window == nullptr)
        return false;
    const xcb_window_t root = X11Root(c);
    xcb_client_message_event_t message = moveResize(c, window);
    if (message.type == XCB_ATOM_NONE || !X11ManagerSupports(c, root, message.type))
        return false;
    if (byTouch && FingerMoveLeftToWindow())
        return false;

    const QPoint press = rootPosition(c, root, window, globalPress, byTouch);
    message.data.data32[0] = static_cast<std::uint32_t>(press.x());
    message.data.data32[1] = static_cast<std::uint32_t>(press.y());
    message.data.data32[2] = kMoveResizeMove;
    message.data.data32[3] = static_cast<std::uint32_t>(button);
    xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    X11SendToManager(c, message);
    return true;
}

} // namespace glimmox::qt
