#include "FormWindow.h"

#include "NoticeLabel.h"
#include "WindowingSystem.h"
#include "workarounds/CloseAfterFrame.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace glimmox::qt {

namespace {

// The notice sits on one line low in the window, over the credit line, where nothing takes
// input: between rows 80 and 97 of the 106 the window is drawn for, and as wide as the outline
// is there.
constexpr double kNoticeTop = 80.0 / 106;
constexpr double kNoticeBottom = 97.0 / 106;
constexpr double kNoticeWidth = 0.7;
constexpr int kSmallestNoticePixels = 6;
// Room kept clear on either side of the notice's line, inside its box and inside the outline.
constexpr int kNoticeMargin = 2;

// On X11 the server cuts the window to its outline. A Wayland compositor takes the outline for
// input only and shows all that the window paints, and so it does with a window that Xwayland
// hands it: there the window is translucent and paints nothing outside its outline.
bool outlineIsPainted()
{
    const WindowingSystem system = CurrentWindowingSystem();
    return system == WindowingSystem::Wayland || system == WindowingSystem::X11Xwayland;
}

} // namespace

FormWindow::FormWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), notice_(new NoticeLabel(this))
{
    // The toolkit's catalogue of a right-to-left language turns the whole application round; the
    // window keeps its drawn layout, and only the notice reads in its own text's direction.
    setLayoutDirection(Qt::LeftToRight);
    new CloseAfterFrame(this);
    if (outlineIsPainted())
        setAttribute(Qt::WA_TranslucentBackground);
}

void FormWindow::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void FormWindow::paintBackground(QPainter& painter) const
{
    painter.fillRect(rect(), palette().window());
    painter.drawPixmap(0, 0, picture_);
}

// Drawing goes into the retained image, which starts as what the window showed until then.
void FormWindow::paintPicture(const QPixmap& picture, const QRect& target)
{
    if (!autoRedraw_)
        return;
    if (retained_.size() != size()) {
        QPixmap start(size());
        QPainter painter(&start);
        paintBackground(painter);
        if (!retained_.isNull())
            painter.drawPixmap(0, 0, retained_);
        retained_ = start;
    }
    QPainter painter(&retained_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, picture);
    update(target);
}

void FormWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (testAttribute(Qt::WA_TranslucentBackground) && !mask().isEmpty())
        painter.setClipRegion(mask());
    if (retained_.isNull())
        paintBackground(painter);
    else
        painter.drawPixmap(0, 0, retained_);
}

// A Wayland desktop never tells whether a window is minimised, so the toolkit reports the window
// restored as soon as it has asked to minimise it, and gives the restore the platform's old
// state, not minimised. The toolkit then leaves the controls held as hidden by the minimising and
// hides them again whenever the compositor stops answering frames for a moment, taking back a
// press held on a button. The restore is given the old state the window really had.
bool FormWindow::event(QEvent* event)
{
    if (event->type() != QEvent::WindowStateChange)
        return QWidget::event(event);
    const bool wasMinimized = std::exchange(minimized_, isMinimized());
    auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if (!wasMinimized || (change->oldState() & Qt::WindowMinimized) != 0)
        return QWidget::event(event);
    QWindowStateChangeEvent restored(change->oldState() | Qt::WindowMinimized,
                                     change->isOverride());
    return QWidget::event(&restored);
}

// Minimised, the window is still visible to the toolkit; assistive technology is told it no
// longer shows, and that it shows again once restored.
void FormWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isVisible())
        return;
    const bool wasMinimized =
        (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized) != 0;
    if (wasMinimized == isMinimized())
        return;
    QAccessibleEvent shown(this, isMinimized() ? QAccessible::ObjectHide : QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void FormWindow::mousePressEvent(QMouseEvent* event)
{
    pressGlobal_ = event->globalPosition().toPoint();
    emit pressed(event);
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

// The window keeps the pointer until the release, or it would hear of the pointer only while it
// is over the window's outline, which a brisk drag leaves at once. The offset is the press's own,
// however far the pointer has gone since.
void FormWindow::followPointer()
{
    following_ = true;
    grabOffset_ = pressGlobal_ - pos();
    grabMouse();
}

void FormWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (following_)
        move(event->globalPosition().toPoint() - grabOffset_);
}

void FormWindow::mouseReleaseEvent(QMouseEvent*)
{
    stopFollowing();
}

void FormWindow::stopFollowing()
{
    if (!following_)
        return;
    following_ = false;
    releaseMouse();
}

// How wide a line centred on the column CENTRE may be over the given rows and stay inside the
// outline: the notice's box reaches past the ellipse in its lower corners.
int FormWindow::roomInOutline(int centre, int top, int rows) const
{
    const QRegion outline = mask();
    if (outline.isEmpty())
        return width();
    int room = width();
    for (int y = top; y < top + rows; ++y) {
        const QRect span = (outline & QRect(0, y, width(), 1)).boundingRect();
        room = std::min(room, 2 * std::min(centre - span.left(), span.right() + 1 - centre));
    }
    return room;
}

// The native window hears of the pointer before the toolkit hands it to a control. A cancelled
// touch goes to it only: no widget here takes touch events, so the widgets see the touch as the
// mouse presses and releases Qt makes of it.
void FormWindow::showEvent(QShowEvent*)
{
    if (QWindow* native = windowHandle())
        native->installEventFilter(this);
}

// A finger's lift ends the move where the finger's last motion left the window. The lift has no
// place of its own: Xwayland gives it the last motion's place within the window, wherever the
// window has gone since, and Qt moves the pointer there before the release.
bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != windowHandle())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::TouchEnd: stopFollowing(); break;
    case QEvent::TouchCancel:
        stopFollowing();
        emit touchCancelled();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: toContainingPixel(static_cast<QMouseEvent*>(event)); break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

// Where a window pixel is drawn as more than one of the screen's (scale 2, or 1.5 drawn at 2), a
// pointer in its right or lower half has a fractional place, which the toolkit rounds to pick the
// control under it: the next pixel's. The pixel the point lies in is the one whose picture is
// seen there, so the place is taken down to it before the toolkit looks. The screen place stays
// exact for the moves that follow the pointer. The event itself goes on as it came, with its
// buttons, device, time and origin; only its point is one the toolkit makes at the pixel.
void FormWindow::toContainingPixel(QMouseEvent* event)
{
    const QPointF place = event->position();
    const QPointF pixel(std::floor(place.x()), std::floor(place.y()));
    if (pixel == place)
        return;
    QMouseEvent placed(event->type(), pixel, event->scenePosition() - place + pixel,
                       event->globalPosition(), event->button(), event->buttons(),
                       event->modifiers(), event->source(), event->pointingDevice());
    placed.setTimestamp(event->timestamp());
    event->point(0) = placed.point(0);
}

void FormWindow::showNotice(const QString& text, QWidget* subject)
{
    notice_->setSubject(subject);
    const int top = qRound(height() * kNoticeTop);
    const QSize box(qRound(width() * kNoticeWidth), qRound(height() * kNoticeBottom) - top);
    const int centre = (width() - box.width()) / 2 + box.width() / 2;
    // The toolkit's font, made smaller until the line fits its box and the outline.
    const auto fits = [&](const QFont& font) {
        const QFontMetrics metrics(font);
        const int lineTop = top + (box.height() - metrics.height()) / 2;
        const int room = std::min(box.width(), roomInOutline(centre, lineTop, metrics.height()));
        return metrics.horizontalAdvance(text) <= room - 2 * kNoticeMargin;
    };
    QFont font = this->font();
    int pixels = box.height() - 2 * kNoticeMargin;
    font.setPixelSize(pixels);
    while (pixels > kSmallestNoticePixels && !fits(font))
        font.setPixelSize(--pixels);
    notice_->setFont(font);
    notice_->setLayoutDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    notice_->setGeometry(QRect(QPoint((width() - box.width()) / 2, top), box));
    notice_->tell(text);
}

void FormWindow::hideNotice()
{
    notice_->hide();
}

bool FormWindow::noticeShown() const
{
    return !notice_->isHidden();
}

} // namespace glimmox::qt
