/*
 * Wraps the X requests the program makes over the toolkit's own connection. Requests with an
 * answer wait for it and hold it in an X11Reply, which frees it; those without one are flushed so
 * that they leave at once. Apart from X11Connection and X11UngrabPointer, the functions take a
 * connection that the caller has already found not to be null.
 */
#include "X11Pointer.h"

#include <QGuiApplication>

namespace glimmox::qt {

namespace {

constexpr std::uint32_t kMaxSupportedAtoms = 4096;
constexpr int kBytesPerAtom = 4;

} // namespace

xcb_connection_t* X11Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t X11Root(xcb_connection_t* c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

xcb_atom_t X11Atom(xcb_connection_t* c, std::string_view name)
{
    // The false asks the server to make the atom if it has none of that name, so XCB_ATOM_NONE
    // comes back only when the request itself fails.
    X11Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            c, xcb_intern_atom(c, false, static_cast<std::uint16_t>(name.size()), name.data()),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

X11Reply<xcb_get_property_reply_t> X11Property(xcb_connection_t* c, xcb_window_t window,
                                               xcb_atom_t name, xcb_atom_t type,
                                               std::uint32_t longs)
{
    // Reads from the start and leaves the property in place. A property that is missing still
    // gives a reply, with format 0 and no value, so callers check more than null.
    return X11Reply<xcb_get_property_reply_t>(
        xcb_get_property_reply(c, xcb_get_property(c, false, window, name, type, 0, longs),
                               nullptr),
        &std::free);
}

bool X11ManagerSupports(xcb_connection_t* c, xcb_window_t root, xcb_atom_t wanted)
{
    const auto reply =
        X11Property(c, root, X11Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, kMaxSupportedAtoms);
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 40 bytes are 10 atoms. A property of another type has length 0, and
    // the loop finds nothing.
    const int count = xcb_get_property_value_length(reply.get()) / kBytesPerAtom;
    for (int i = 0; i < count; ++i)
        if (atoms[i] == wanted)
            return true;
    return false;
}

void X11SendToManager(xcb_connection_t* c, const xcb_client_message_event_t& message)
{
    xcb_send_event(c, false, X11Root(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    // xcb only queues a request; without the flush it could sit in the buffer until something else
    // is sent.
    xcb_flush(c);
}

void X11UngrabPointer()
{
    if (xcb_connection_t* c = X11Connection()) {
        xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
        xcb_flush(c);
    }
}

} // namespace glimmox::qt
