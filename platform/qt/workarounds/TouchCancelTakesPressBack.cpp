/*
 * Turns a touch cancel seen by an event filter into a signal.
 */
#include "TouchCancelTakesPressBack.h"

#include <QEvent>

namespace glimmox::qt {

TouchCancelTakesPressBack::TouchCancelTakesPressBack(QObject* parent) : QObject(parent) {}

bool TouchCancelTakesPressBack::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::TouchCancel)
        emit cancelled();
    // The event still goes on to its receiver.
    return false;
}

} // namespace glimmox::qt
