#include "LineGeometry.h"

#include <QLineEdit>
#include <QTextLine>

#include <algorithm>
#include <cmath>

namespace glimmox::qt {

namespace {

// A line edit's caret rectangle starts this many pixels left of the caret line it surrounds.
constexpr int kCaretRectLead = 5;

// The line edit draws these as spaces, so as not to show boxes for them.
QString asDrawn(QString text)
{
    for (QChar& unit : text) {
        const bool control = unit.unicode() < 0x20 && unit != QChar::Tabulation;
        if (control || unit == QChar::LineSeparator || unit == QChar::ParagraphSeparator ||
            unit == QChar::ObjectReplacementCharacter)
            unit = QChar::Space;
    }
    return text;
}

} // namespace

LineGeometry::LineGeometry(const QLineEdit& box)
    : layout_(asDrawn(box.text()), box.font()), length_(static_cast<int>(box.text().size()))
{
    // As the box does: the text's own direction decides which way the line runs.
    QTextOption option;
    option.setTextDirection(Qt::LayoutDirectionAuto);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout_.setTextOption(option);
    layout_.beginLayout();
    const QTextLine line = layout_.createLine();
    layout_.endLayout();

    const QRect caret = box.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    left_ = caret.x() + kCaretRectLead - xOf(box.cursorPosition());
    top_ = caret.y();
    height_ = static_cast<int>(std::lround(line.height()));
}

int LineGeometry::xOf(int unit) const
{
    return static_cast<int>(std::lround(layout_.lineAt(0).cursorToX(unit)));
}

QRect LineGeometry::characterBox(int unit) const
{
    if (unit < 0 || unit >= length_)
        return {};
    const int start =
        layout_.isValidCursorPosition(unit) ? unit : layout_.previousCursorPosition(unit);
    const int end = layout_.nextCursorPosition(start);
    const int from = xOf(start);
    const int to = xOf(end);
    return QRect(left_ + std::min(from, to), top_, std::abs(to - from), height_);
}

int LineGeometry::unitAt(QPoint point) const
{
    if (length_ == 0 || point.y() < top_ || point.y() >= top_ + height_)
        return -1;
    const int unit = layout_.lineAt(0).xToCursor(point.x() - left_, QTextLine::CursorOnCharacter);
    const QRect box = characterBox(std::min(unit, length_ - 1));
    return box.contains(point) ? std::min(unit, length_ - 1) : -1;
}

} // namespace glimmox::qt
