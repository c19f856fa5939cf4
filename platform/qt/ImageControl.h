#pragma once

#include "workarounds/DevicePicture.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

namespace glimmox::qt {

// A frameless picture at its own pixel size that never takes the focus.
//
// Its press lasts from the first button down until the last one held is up again: buttons
// pressed while it lasts join it, so a press is told once and a completed press once, whatever
// the chord. A press that ends any other way (its release went elsewhere, or the control was
// hidden under it, or another control was pressed, or the finger that made it slid off before
// its lift) is told as lost instead of completed.
class ImageControl : public QWidget {
  public:
    using MouseHandler = std::function<void(QMouseEvent*)>;
    using LostHandler = std::function<void()>;

    explicit ImageControl(QWidget* parent);

    void setPixmap(const QPixmap& pixmap);
    const QPixmap& pixmap() const { return pixmap_; }
    void onMousePress(MouseHandler handler) { pressed_ = std::move(handler); }
    void onMouseRelease(MouseHandler handler) { released_ = std::move(handler); }
    void onPressLost(LostHandler handler) { lost_ = std::move(handler); }

    // What a click does, for those who cannot point: the press, then the release a moment later,
    // through the same handlers. It joins a press under way as one more button would.
    void click();

    // Ends a press under way as lost.
    void cancelPress();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    bool pressing() const { return held_ != Qt::NoButton || clicking_; }
    void join(QMouseEvent* event, bool fromClick);
    void leave(QMouseEvent* event, bool fromClick);
    void lose();

    QPixmap pixmap_;
    DevicePicture drawn_;
    MouseHandler pressed_;
    MouseHandler released_;
    LostHandler lost_;
    Qt::MouseButtons held_ = Qt::NoButton;
    bool clicking_ = false;
};

} // namespace glimmox::qt
