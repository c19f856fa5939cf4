#include "CloseAfterFrame.h"

#include "platform/qt/WindowingSystem.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace glimmox::qt {

namespace {

// Qt 6.5's Wayland plugin guards the frame callbacks it shares between threads.
constexpr bool kToolkitRacesOnClose = QT_VERSION < QT_VERSION_CHECK(6, 5, 0);
// How long a close waits for a compositor that leaves the last frame unanswered. One that shows
// the window answers within a frame or two; one that never does is not showing it.
constexpr int kGiveUpMs = 1000;
// An update request can come from an answer to a frame before the last one; the one after it
// comes only once every frame sent before the wait has been answered.
constexpr int kRequestsToWaitFor = 2;

} // namespace

CloseAfterFrame::CloseAfterFrame(QWidget* window) : QObject(window), window_(window)
{
    if (!kToolkitRacesOnClose || !OnWayland())
        return;
    giveUp_.setSingleShot(true);
    giveUp_.setInterval(kGiveUpMs);
    connect(&giveUp_, &QTimer::timeout, this, &CloseAfterFrame::close);
    window_->installEventFilter(this);
}

bool CloseAfterFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Close && holdBack()) {
        event->ignore();
        return true;
    }
    if (!waiting_)
        return false;
    if (watched != window_ && frameAnswered(event))
        close();
    // While the close waits nothing is drawn, or the new frame would be one more in flight: the
    // widget's own update requests and the window's are swallowed alike.
    switch (event->type()) {
    case QEvent::UpdateRequest: return true;
    case QEvent::Expose:
    case QEvent::Paint: return watched != window_;
    default: return false;
    }
}

// Starts the wait, unless a close is already under way or the window was never shown.
bool CloseAfterFrame::holdBack()
{
    if (closing_)
        return false;
    if (waiting_)
        return true;
    QWindow* native = window_->windowHandle();
    if (native == nullptr || !window_->isVisible())
        return false;
    waiting_ = true;
    requests_ = 0;
    unexposed_ = !native->isExposed();
    window_->setUpdatesEnabled(false);
    native->installEventFilter(this);
    native->requestUpdate();
    giveUp_.start();
    return true;
}

// The toolkit delivers an update request asked for while a frame is in flight only once the
// answer has been handled, and it exposes a window whose wait for an answer timed out only then.
bool CloseAfterFrame::frameAnswered(QEvent* event)
{
    QWindow* native = window_->windowHandle();
    if (event->type() == QEvent::UpdateRequest) {
        if (++requests_ == kRequestsToWaitFor)
            return true;
        native->requestUpdate();
        return false;
    }
    if (event->type() != QEvent::Expose)
        return false;
    const bool answered = unexposed_ && native->isExposed();
    unexposed_ = !native->isExposed();
    return answered;
}

void CloseAfterFrame::close()
{
    waiting_ = false;
    closing_ = true;
    giveUp_.stop();
    window_->close();
}

} // namespace glimmox::qt
