#pragma once

#include <QObject>

namespace glimmox::qt {

// Tells of a touch the desktop took back (for a system gesture), so that the press the toolkit
// made of it is taken back too.
//
// Without it, a touch on Close that the desktop cancels still closes the window (Qt 6.4.2 and
// 6.8.2; no fixed version known; tests: imagecontrol's
// aTouchActsAsAPressAndTheDesktopsCancelTakesItBack, desktop_kwin_native). The toolkit ends the
// mouse press it made of the touch with an ordinary release, which widgets cannot tell from the
// user's. A cancel goes to the native window only: no widget here takes touch events. It acts
// only where the windowing system cancels touches (KWin's Wayland session; the offscreen platform
// in the unit tests); elsewhere no cancel comes.
class TouchCancelTakesPressBack : public QObject {
    Q_OBJECT

  public:
    // Owned by parent; installed by the owner on the native window.
    explicit TouchCancelTakesPressBack(QObject* parent);

  signals:
    void cancelled();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace glimmox::qt
