#pragma once

#include "FormDefinition.h"
#include "Message.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace glimmox {

// Runs the handler bound to an event, one event at a time. An error that a handler raises ends
// that handler where it arose, and its message becomes the notice that the window shows until
// the same event is next handled through without one. A TranslatableError also names its message
// in the catalogue, for the window to show in the user's language.
class EventDispatcher {
  public:
    explicit EventDispatcher(std::vector<EventBinding> bindings);

    // True when the notice changed, so that the window shows or hides it.
    bool raise(Name source, Event event, WindowingServices& services, const MouseArgs& args = {});
    const std::optional<std::string>& notice() const { return notice_; }
    const std::optional<Message>& message() const { return message_; }

  private:
    std::vector<EventBinding> bindings_;
    std::optional<std::pair<Name, Event>> failed_;
    std::optional<std::string> notice_;
    std::optional<Message> message_;
};

} // namespace glimmox
