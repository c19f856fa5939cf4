/*
 * Derives the tab order from the controls' tabIndex values, leaving the definition unchanged.
 */
#include "FormDefinition.h"

#include <algorithm>

namespace glimmox {

std::vector<Name> TabOrder(const WindowDefinition& definition)
{
    std::vector<const ControlDefinition*> tabbed;
    for (const ControlDefinition& control : definition.controls)
        if (control.tabIndex >= 0)
            tabbed.push_back(&control);
    // Stable, so controls sharing an index keep their definition order: indices 1, -1, 0, 1 give
    // the third, first and fourth controls.
    std::stable_sort(tabbed.begin(), tabbed.end(),
                     [](auto* a, auto* b) { return a->tabIndex < b->tabIndex; });
    std::vector<Name> order;
    for (const ControlDefinition* control : tabbed)
        order.push_back(control->name);
    return order;
}

} // namespace glimmox
