/*
 * Reads the window manager's version from its X11 properties and answers both questions from that
 * one number. Zero stands for no Mutter, no Xwayland or no connection, and makes both answers
 * false; for any version at most one is true.
 */
#include "MutterFingerMove.h"

#include "platform/qt/WindowingSystem.h"
#include "platform/qt/X11Pointer.h"

#include <charconv>
#include <string_view>

namespace glimmox::qt {

namespace {

constexpr int kFirstMutterMovingByTouch = 45;
constexpr std::uint32_t kMaxVersionBytes = 64;

// The major version that Mutter announces on its check window, or 0 for another manager.
int mutterVersion(xcb_connection_t* c, xcb_window_t root)
{
    const auto check =
        X11Property(c, root, X11Atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 1);
    // Exactly one 32-bit window id must be there before it is read below.
    if (!check || check->format != 32 || xcb_get_property_value_length(check.get()) != 4)
        return 0;
    const xcb_window_t manager =
        *static_cast<const xcb_window_t*>(xcb_get_property_value(check.get()));
    // The length is asked for in 32-bit units, so 64 bytes are 16.
    const auto version = X11Property(c, manager, X11Atom(c, "_MUTTER_VERSION"),
                                     X11Atom(c, "UTF8_STRING"), kMaxVersionBytes / 4);
    if (!version || version->format != 8)
        return 0;
    const auto* text = static_cast<const char*>(xcb_get_property_value(version.get()));
    const std::string_view digits(
        text, static_cast<std::size_t>(xcb_get_property_value_length(version.get())));
    // Parsing stops at the first character that is no digit, so "48.1" gives 48; text without a
    // leading number leaves 0.
    int major = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), major);
    return major;
}

// Mutter's major version where it is the window manager of its own Xwayland; 0 elsewhere.
int mutterOfXwayland()
{
    if (CurrentWindowingSystem() != WindowingSystem::X11Xwayland)
        return 0;
    xcb_connection_t* c = X11Connection();
    return c == nullptr ? 0 : mutterVersion(c, X11Root(c));
}

} // namespace

bool FingerMoveLeftToWindow()
{
    const int mutter = mutterOfXwayland();
    // Zero is ruled out by name, being below 45 too.
    return mutter != 0 && mutter < kFirstMutterMovingByTouch;
}

bool FingerMoveTakesTouch()
{
    return mutterOfXwayland() >= kFirstMutterMovingByTouch;
}

} // namespace glimmox::qt
