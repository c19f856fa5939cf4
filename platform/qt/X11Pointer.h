#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace glimmox::qt {

// A reply of the X server, freed as the library asks.
template <typename T> using X11Reply = std::unique_ptr<T, decltype(&std::free)>;

// The toolkit's own connection to the X server; null elsewhere than on X11.
xcb_connection_t* X11Connection();

// The root window of the connection's first screen.
xcb_window_t X11Root(xcb_connection_t* c);

// The atom of that name, or XCB_ATOM_NONE.
xcb_atom_t X11Atom(xcb_connection_t* c, std::string_view name);

// The first LONGS 32-bit units of a window's property of that type.
X11Reply<xcb_get_property_reply_t> X11Property(xcb_connection_t* c, xcb_window_t window,
                                               xcb_atom_t name, xcb_atom_t type,
                                               std::uint32_t longs);

// Whether the window manager names WANTED among what it supports.
bool X11ManagerSupports(xcb_connection_t* c, xcb_window_t root, xcb_atom_t wanted);

// Sends MESSAGE to the window manager, through the root window, at once.
void X11SendToManager(xcb_connection_t* c, const xcb_client_message_event_t& message);

// Gives up this client's hold on the pointer, so that the window manager can take it.
void X11UngrabPointer();

} // namespace glimmox::qt
