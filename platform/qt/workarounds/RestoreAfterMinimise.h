#pragma once

#include <QObject>

class QWidget;

namespace glimmox::qt {

// Gives a restore from minimised the old state the window really had.
//
// Without it, after a restore a held press on a button is taken back (Qt 6.4.2 and 6.8.2; no fixed
// version known; test: imagecontrol's
// aPressOutlastsAMomentUnexposedAfterARestoreTheDesktopNeverTold). A Wayland desktop never tells
// whether a window is minimised, so the toolkit reports the window restored as soon as it has asked
// to minimise it, and gives the restore the platform's old state, not minimised. The toolkit then
// leaves the controls held as hidden by the minimising and hides them again whenever the compositor
// stops answering frames for a moment. The offscreen platform never tells it either. On X11 the
// window manager does, and the toolkit's own path runs.
class RestoreAfterMinimise : public QObject {
  public:
    // Watches window, a top-level widget, and is owned by it. On X11 it does nothing.
    explicit RestoreAfterMinimise(QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    bool minimized_ = false;
    bool resending_ = false;
};

} // namespace glimmox::qt
