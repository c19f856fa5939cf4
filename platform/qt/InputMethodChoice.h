#pragma once

#include <optional>
#include <string>

namespace glimmox::qt {

// What decides which input method plugin the toolkit loads.
struct InputMethodScene {
    std::optional<std::string> requested; // QT_IM_MODULE, when the user set it
    bool waylandSession = false;          // the desktop is a Wayland one
    bool ibusRunning = false;             // an IBus daemon is on the session bus
    bool fcitxRunning = false;            // an fcitx5 daemon is on the session bus
    bool ibusPlugin = false;              // the toolkit's plugin for each is installed
    bool fcitxPlugin = false;
    bool toolkitReachesIt = false; // the toolkit reaches the desktop's input method itself
};

// The plugin to load in place of the toolkit's own choice, or nothing to leave it be. Where the
// toolkit cannot reach a Wayland desktop's input method itself, it reaches it only through
// QT_IM_MODULE, which a Wayland session often leaves unset; then the daemon that is running is
// taken. The user's own setting stays.
std::optional<std::string> ChosenInputMethod(const InputMethodScene& scene);

// Reads the scene from the environment and the session bus and sets QT_IM_MODULE if a plugin is
// chosen. Called before the application object exists.
void ChooseInputMethod();

} // namespace glimmox::qt
