#pragma once

// Workaround: typed fast, a key can overtake the one before it.
// Fault measured in the IBus plugin of Qt 6.4.2 and 6.8.2; switched on for Qt 6.4 up to before
// 6.9 at build time, and only where that plugin is loaded. Shown by ibus_key_order, and now and
// then by desktop_gnome_native.

#include <optional>
#include <string>

namespace glimmox::qt {

// Out of its synchronous mode, Qt's IBus plugin sends each key to the daemon and looks at once
// for the answer: a key already answered goes
// back to the window system's queue, one answered later goes to the window when the answer comes.
// The two ways overtake each other, most on a busy machine: "after min" typed fast came out as
// "afer mint". In synchronous mode every key waits for its answer and takes the queue, in the
// order typed.
struct IbusKeyScene {
    bool affectedToolkit = false;        // the toolkit's plugin is one with the fault
    std::optional<std::string> imModule; // QT_IM_MODULE, the user's or the program's choice
    std::optional<std::string> syncMode; // IBUS_ENABLE_SYNC_MODE, when the user set it
};

// Whether the plugin is asked for its synchronous mode: only where it is the plugin loaded, and
// never against the user's own setting.
bool IbusSyncModeWanted(const IbusKeyScene& scene);

// Reads the scene from the environment and sets IBUS_ENABLE_SYNC_MODE=1 where it is wanted.
// Called after the input method is chosen and before the application object exists.
void KeepIbusKeysInOrder();

} // namespace glimmox::qt
