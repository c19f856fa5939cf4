#pragma once

#include "platform/FormDefinition.h"

namespace glimmox::win32 {

// Where the windows and controls send the events they see.
class EventSink {
  public:
    virtual void raise(Name source, Event event, const MouseArgs& args = {}) = 0;
    // A press on an image control ended without its release: nothing acts.
    virtual void pressLost(Name source) = 0;

  protected:
    ~EventSink() = default;
};

} // namespace glimmox::win32
