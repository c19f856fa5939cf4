#pragma once

// Workaround: on Wayland with QT_IM_MODULE unset, Japanese typed through IBus came out as Latin;
// and where Qt reaches GNOME's input method itself, a plugin chosen opens the candidate list away
// from the caret. Fault measured with Qt 6.4.2 and 6.8.2 (the choice; no fixed version known), and
// with Qt 6.8.2 under GNOME 48 (the exception). Shown by im_gnome_anthy; the rules by
// input_method_choice.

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
