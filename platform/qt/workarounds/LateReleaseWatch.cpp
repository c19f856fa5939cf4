/*
 * Puts a one-shot filter on the window, which ends itself at the first real press or release and
 * cancels the move only for a release.
 */
#include "LateReleaseWatch.h"

#include "MutterFingerMove.h"
#include "X11MoveRequest.h"

#include <QEvent>
#include <QWindow>

namespace glimmox::qt {

namespace {

// The next real press ends the watch.
class LateReleaseWatch : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (!event->spontaneous() ||
            (type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonPress))
            return false;
        if (type == QEvent::MouseButtonRelease)
            X11CancelMove(static_cast<QWindow*>(watched));
        // Taken off at once: deleteLater() frees the filter only later, and another event before
        // then would be handled again.
        watched->removeEventFilter(this);
        deleteLater();
        return false;
    }
};

} // namespace

void WatchForLateRelease(QWindow* window, bool byTouch)
{
    // The manager is asked only for a touch.
    if (!byTouch || !FingerMoveTakesTouch())
        window->installEventFilter(new LateReleaseWatch(window));
}

} // namespace glimmox::qt
