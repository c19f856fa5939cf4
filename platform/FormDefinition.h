#pragma once

#include "Message.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace glimmox {

class WindowingServices;

// The one window and its controls, addressed by name.
enum class Name : std::uint8_t {
    MainWin,
    InputBox,
    OutputBox,
    Min,
    CloseB,
    MinHolder,
    CloseHolder,
    TempHolder,
};

enum class ControlKind : std::uint8_t { TextBox, Image };

enum class Event : std::uint8_t { Load, Change, Click, MouseDown, MouseUp };

// The pictures the program carries; the forms runtime knows where each is stored.
enum class Asset : std::uint8_t {
    None,
    Skin,
    CloseNormal,
    ClosePressed,
    MinNormal,
    MinPressed,
};

// What a mouse event delivers. Handlers are given it and never read it.
struct MouseArgs {
    int button = 0;
    int shift = 0;
    float x = 0;
    float y = 0;
};

using Handler = void (*)(WindowingServices&, const MouseArgs&);

struct EventBinding {
    Name source;
    Event event;
    Handler handler;
};

// Places and sizes are in twips, 1/1440 inch; a control's place counts from the client area.
struct ControlDefinition {
    Name name;
    ControlKind kind;
    int left;
    int top;
    int width;
    int height;
    bool visible = true;
    bool locked = false;
    int tabIndex = -1; // -1: not in the tab order
    Asset picture = Asset::None;
    std::optional<MessageId> accessibleName;
};

struct WindowDefinition {
    std::u16string caption;
    int left;
    int top;
    int width;
    int height;
    int borderStyle = 2;
    bool maxButton = true;
    bool minButton = true;
    int scaleMode = 1;
    Asset picture = Asset::None;
    std::vector<ControlDefinition> controls;
    std::vector<EventBinding> bindings;
};

// The controls that are in the tab order, in that order.
std::vector<Name> TabOrder(const WindowDefinition& definition);

} // namespace glimmox
