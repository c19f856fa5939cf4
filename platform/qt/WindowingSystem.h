#pragma once

namespace glimmox::qt {

// The windowing system the program draws its window through.
enum class WindowingSystem {
    X11,         // an X server of its own (Xorg, Xvfb)
    X11Xwayland, // the Xwayland of a Wayland compositor
    Wayland,     // a Wayland compositor, natively
    Other,       // offscreen, or another platform plugin
};

// The one answer for the whole program. Once the application object exists it is the platform
// the toolkit loaded, with Xwayland told apart from another X server, and it is worked out once.
// Before, it is the platform the toolkit is about to load, read from the environment as the
// toolkit reads it; Xwayland cannot be told yet, and the guess is not kept.
WindowingSystem CurrentWindowingSystem();

// Either kind of X11, or Wayland natively.
bool OnX11();
bool OnWayland();

} // namespace glimmox::qt
