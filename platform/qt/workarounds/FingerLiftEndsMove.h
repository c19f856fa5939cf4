#pragma once

#include <QObject>

namespace glimmox::qt {

// Ends the window's own move at a finger's lift, where the finger's last motion left the window.
//
// Without it, through Xwayland under GNOME the window goes on following after the lift (Mutter 43
// with Xwayland 22.1; Mutter 48 takes the finger's move itself; test: desktop_gnome_x11). The
// lift has no place of its own: Xwayland gives it the last motion's place within the window,
// wherever the window has gone since, and Qt moves the pointer there before the release. It is
// switched on only through Xwayland; elsewhere the release Qt makes of the lift ends the move.
class FingerLiftEndsMove : public QObject {
    Q_OBJECT

  public:
    // Owned by parent; installed by the owner on the native window, where touches arrive. The
    // handler ends the move.
    explicit FingerLiftEndsMove(QObject* parent);

    // Through Xwayland only.
    static bool needed();

  signals:
    void lifted();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace glimmox::qt
