#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

namespace glimmox::qt {

// A frameless picture at its own pixel size that never takes the focus.
class ImageControl : public QWidget {
  public:
    using MouseHandler = std::function<void(QMouseEvent*)>;

    explicit ImageControl(QWidget* parent);

    void setPixmap(const QPixmap& pixmap);
    const QPixmap& pixmap() const { return pixmap_; }
    void onMousePress(MouseHandler handler) { pressed_ = std::move(handler); }
    void onMouseRelease(MouseHandler handler) { released_ = std::move(handler); }

    // What a click does, for those who cannot point: the press, then the release a moment later,
    // through the same handlers. A click asked for while one is held is the same click.
    void click();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QPixmap pixmap_;
    MouseHandler pressed_;
    MouseHandler released_;
    bool clicking_ = false;
};

} // namespace glimmox::qt
