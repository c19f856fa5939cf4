/*
 * Picks out state changes of the form window's own interface that name active; any other event
 * gets false.
 */
#include "EarlyActivationNews.h"

#include "platform/qt/accessibility/AccessibleFormWindow.h"

#include <QAccessible>

namespace glimmox::qt {

bool IsEarlyActivationNews(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::StateChanged)
        return false;
    // This cast holds only because the type was checked first.
    const auto* change = static_cast<QAccessibleStateChangeEvent*>(event);
    return change->changedStates().active &&
           dynamic_cast<AccessibleFormWindow*>(event->accessibleInterface()) != nullptr;
}

} // namespace glimmox::qt
