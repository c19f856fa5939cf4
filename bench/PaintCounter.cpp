/*
 * Counts through an event filter, so the watched object must outlive the counter.
 */
#include "PaintCounter.h"

#include <QEvent>

namespace glimmox::bench {

PaintCounter::PaintCounter(QObject* watched) : watched_(watched)
{
    watched_->installEventFilter(this);
}

PaintCounter::~PaintCounter()
{
    watched_->removeEventFilter(this);
}

bool PaintCounter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        ++count_;
    // Returning false lets the widget still receive the event and paint.
    return false;
}

} // namespace glimmox::bench
