#include "TouchCancelTakesPressBack.h"

#include <QEvent>

#include <utility>

namespace glimmox::qt {

TouchCancelTakesPressBack::TouchCancelTakesPressBack(QObject* parent, Handler cancelled)
    : QObject(parent), cancelled_(std::move(cancelled))
{}

bool TouchCancelTakesPressBack::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::TouchCancel)
        cancelled_();
    return false;
}

} // namespace glimmox::qt
