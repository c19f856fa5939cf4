/*
 * Turns the end of a touch into a signal, without consuming it.
 */
#include "FingerLiftEndsMove.h"

#include "MutterFingerMove.h"

#include <QEvent>

namespace glimmox::qt {

FingerLiftEndsMove::FingerLiftEndsMove(QObject* parent) : QObject(parent) {}

bool FingerLiftEndsMove::needed()
{
    return FingerMoveLeftToWindow();
}

bool FingerLiftEndsMove::eventFilter(QObject*, QEvent* event)
{
    // A cancelled touch has a type of its own and emits nothing.
    if (event->type() == QEvent::TouchEnd)
        emit lifted();
    return false;
}

} // namespace glimmox::qt
