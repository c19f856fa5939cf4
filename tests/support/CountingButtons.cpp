/*
 * Takes the program's window definition and swaps the mouse-up handlers of Min and CloseB for
 * wrappers that count the release in the shared map `acted`, then call the real handler. Counts
 * add up until a test clears the map.
 */
#include "CountingButtons.h"

#include "app/MainWinDefinition.h"
#include "chrome/ChromeHandlers.h"

namespace glimmox::testing {

std::map<Name, int> acted;

namespace {

void countedMinUp(WindowingServices& services, const MouseArgs& args)
{
    ++acted[Name::Min];
    MinMouseUp(services, args);
}

void countedCloseUp(WindowingServices& services, const MouseArgs& args)
{
    ++acted[Name::CloseB];
    CloseBMouseUp(services, args);
}

} // namespace

WindowDefinition countingDefinition()
{
    WindowDefinition definition = MainWinDefinition();
    for (EventBinding& binding : definition.bindings) {
        // Other events of the same buttons keep their handlers uncounted.
        if (binding.event != Event::MouseUp)
            continue;
        if (binding.source == Name::Min)
            binding.handler = countedMinUp;
        else if (binding.source == Name::CloseB)
            binding.handler = countedCloseUp;
    }
    return definition;
}

} // namespace glimmox::testing
