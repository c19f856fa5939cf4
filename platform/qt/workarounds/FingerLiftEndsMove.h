#pragma once

#include <QObject>

namespace glimmox::qt {

// Ends the window's own move at a finger's lift, where the finger's last motion left the window.
//
// Without it, through Xwayland under GNOME the window goes on following after the lift (Mutter 43
// with Xwayland 22.1; test: desktop_gnome_x11). The lift has no place of its own: Xwayland gives
// it the last motion's place within the window, wherever the window has gone since, and Qt moves
// the pointer there before the release. It is switched on only where the window follows a finger
// itself through Xwayland, under Mutter before 45 (MutterFingerMove.h). Mutter 48 moves the
// window for the finger, and taken out there, desktop_gnome_x11 and desktop_kwin_x11 still pass;
// elsewhere the release Qt makes of the lift ends the move.
class FingerLiftEndsMove : public QObject {
    Q_OBJECT

  public:
    // Owned by parent; installed by the owner on the native window, where touches arrive.
    explicit FingerLiftEndsMove(QObject* parent);

    // Where the window follows a finger itself through Xwayland.
    static bool needed();

  signals:
    // The owner ends its move.
    void lifted();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace glimmox::qt
