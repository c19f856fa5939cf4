/*
 * Runs the first handler bound to a source and event, and turns a std::exception from it into
 * stored state. The failed pair and its notice are set and cleared together.
 */
#include "EventDispatcher.h"

#include "TranslatableError.h"

#include <algorithm>
#include <exception>

namespace glimmox {

EventDispatcher::EventDispatcher(std::vector<EventBinding> bindings)
    : bindings_(std::move(bindings))
{}

bool EventDispatcher::raise(Name source, Event event, WindowingServices& services,
                            const MouseArgs& args)
{
    const auto binding = std::find_if(bindings_.begin(), bindings_.end(), [&](const auto& b) {
        return b.source == source && b.event == event;
    });
    if (binding == bindings_.end())
        return false;
    try {
        binding->handler(services, args);
    } catch (const std::exception& error) {
        // Must come before the assignments below overwrite the old state; the same failure
        // repeated gives false.
        const bool changed = failed_ != std::pair(source, event) || notice_ != error.what();
        failed_ = std::pair(source, event);
        notice_ = error.what();
        if (const auto* translatable = dynamic_cast<const TranslatableError*>(&error))
            message_ = translatable->message();
        else
            message_.reset();
        return changed;
    }
    // An empty failed_ differs from every pair, so a success with no notice standing also returns
    // here, as does a Click after a failed Change.
    if (failed_ != std::pair(source, event))
        return false;
    failed_.reset();
    notice_.reset();
    message_.reset();
    return true;
}

} // namespace glimmox
