#pragma once

#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <vector>

namespace glimmox::qt {

class NoticeLabel;

// The frameless top-level window: its background picture, the retained image that drawing goes
// into while AutoRedraw is on, and a move that follows the pointer where the desktop has none.
class FormWindow : public QWidget {
    Q_OBJECT

  public:
    explicit FormWindow(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    void setAutoRedraw(bool on) { autoRedraw_ = on; }
    void paintPicture(const QPixmap& picture, const QRect& target);
    const QPixmap& retained() const { return retained_; }

    // Moves the window with the pointer, from the last press on it until the release: the move of
    // a desktop that has none of its own.
    void followPointer();
    // The notice tells of the text of subject, a control of the window.
    void showNotice(const QString& text, QWidget* subject);
    void hideNotice();
    bool noticeShown() const;

  signals:
    // A press on the window itself, not on a control.
    void pressed(QMouseEvent* event);
    // The desktop took a touch back (a system gesture): Qt then ends the press it made of the
    // touch with an ordinary release, which must not count as the user's.
    void touchCancelled();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void stopFollowing();
    void paintBackground(QPainter& painter) const;
    int roomInOutline(int centre, int top, int rows) const;

    QPixmap picture_;
    QPixmap retained_;
    bool autoRedraw_ = false;
    bool following_ = false;
    QPoint pressGlobal_;
    QPoint grabOffset_;
    NoticeLabel* notice_;
    std::vector<QObject*> nativeWatches_; // owned by the window, installed on its native window
};

} // namespace glimmox::qt
