#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace glimmox::qt {

// Workaround: closing on Wayland with a frame in flight can abort the program.
// Fault seen with Qt 6.4.2; Qt 6.5 fixed it ("Fix frame sync related to unprotected multithread
// access"), so it is switched on before Qt 6.5 only, at build time. Shown by
// wayland_native_close_frame_in_flight, which sees the wait where it is on, not the abort, and the
// toolkit's own close ending cleanly where it is off.
//
// Holds a Wayland window's close back until no frame of it is in flight.
//
// Qt 6.4's Wayland plugin hears the compositor's answer to a frame on a thread of its own, and a
// window hidden while that answer is being handled has its frame callback destroyed twice, which
// aborts the program in libwayland. So a close waits, with painting stopped, for the toolkit's sign
// that every frame sent has been answered: the second of the update requests it is asked for, or
// the window exposed again after the wait for an answer timed out. A compositor that never answers
// (the window is not shown) gets the close after a while all the same.
class CloseAfterFrame : public QObject {
  public:
    // Watches window, a top-level widget, and is owned by it. Elsewhere than on Wayland before Qt
    // 6.5 it does nothing.
    explicit CloseAfterFrame(QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool holdBack();
    bool frameAnswered(QEvent* event);
    void close();

    QWidget* window_;
    QTimer giveUp_;
    bool waiting_ = false;
    bool closing_ = false;
    int requests_ = 0;
    bool unexposed_ = false;
};

} // namespace glimmox::qt
