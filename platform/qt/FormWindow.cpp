#include "FormWindow.h"

#include "NoticeLabel.h"
#include "workarounds/CloseAfterFrame.h"
#include "workarounds/ContainingPixelPick.h"
#include "workarounds/FingerLiftEndsMove.h"
#include "workarounds/OutlineOnlyPainting.h"
#include "workarounds/RestoreAfterMinimise.h"
#include "workarounds/TouchCancelTakesPressBack.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWindow>

#include <algorithm>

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

} // namespace

FormWindow::FormWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), notice_(new NoticeLabel(this))
{
    // The toolkit's catalogue of a right-to-left language turns the whole application round; the
    // window keeps its drawn layout, and only the notice reads in its own text's direction.
    setLayoutDirection(Qt::LeftToRight);
    new CloseAfterFrame(this);
    new RestoreAfterMinimise(this);
    PaintOnlyInsideOutline(this);
    nativeWatches_.push_back(new ContainingPixelPick(this));
    if (FingerLiftEndsMove::needed()) {
        auto* lift = new FingerLiftEndsMove(this);
        connect(lift, &FingerLiftEndsMove::lifted, this, &FormWindow::stopFollowing);
        nativeWatches_.push_back(lift);
    }
    auto* cancel = new TouchCancelTakesPressBack(this);
    connect(cancel, &TouchCancelTakesPressBack::cancelled, this, [this] {
        stopFollowing();
        emit touchCancelled();
    });
    nativeWatches_.push_back(cancel);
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
    ClipToOutline(painter, *this);
    if (retained_.isNull())
        paintBackground(painter);
    else
        painter.drawPixmap(0, 0, retained_);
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

// The native window hears of the pointer and of touches before the toolkit hands them to a
// control: the mends that watch it are installed there once it exists.
void FormWindow::showEvent(QShowEvent*)
{
    if (QWindow* native = windowHandle())
        for (QObject* watch : nativeWatches_)
            native->installEventFilter(watch);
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
