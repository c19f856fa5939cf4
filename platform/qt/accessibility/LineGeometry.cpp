#include "LineGeometry.h"

#include <QGlyphRun>
#include <QLineEdit>
#include <QRawFont>
#include <QTextLine>

#include <algorithm>
#include <cmath>
#include <limits>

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

int rounded(qreal x)
{
    return static_cast<int>(std::lround(x));
}

} // namespace

LineGeometry::LineGeometry(const QLineEdit& box)
    : text_(box.text()), layout_(asDrawn(text_), box.font()),
      length_(static_cast<int>(text_.size()))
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
    left_ = caret.x() + kCaretRectLead - rounded(line.cursorToX(box.cursorPosition()));
    top_ = caret.y();
    height_ = rounded(line.height());
}

// The unit where the character holding a unit starts: a pair's first half.
int LineGeometry::characterStart(int unit) const
{
    const bool second =
        unit > 0 && text_.at(unit).isLowSurrogate() && text_.at(unit - 1).isHighSurrogate();
    return second ? unit - 1 : unit;
}

int LineGeometry::nextCharacter(int unit) const
{
    const bool pair = unit + 1 < length_ && text_.at(unit).isHighSurrogate() &&
                      text_.at(unit + 1).isLowSurrogate();
    return unit + (pair ? 2 : 1);
}

// Where the glyphs of a range of units are drawn, from the left of the first to the end of the last
// one's advance.
LineGeometry::Span LineGeometry::glyphSpan(int start, int end) const
{
    qreal left = std::numeric_limits<qreal>::max();
    qreal right = std::numeric_limits<qreal>::lowest();
    for (const QGlyphRun& run : layout_.lineAt(0).glyphRuns(start, end - start)) {
        const QList<QPointF> positions = run.positions();
        const QList<QPointF> advances = run.rawFont().advancesForGlyphIndexes(run.glyphIndexes());
        for (qsizetype glyph = 0; glyph < positions.size(); ++glyph) {
            left = std::min(left, positions[glyph].x());
            right = std::max(right, positions[glyph].x() + advances[glyph].x());
        }
    }
    return left > right ? Span{} : Span{rounded(left), rounded(right)};
}

// Whether a glyph of a range of units starts at or right of a place: past a cluster's trailing
// caret edge, where a cluster drawn from two fonts goes on in the second.
bool LineGeometry::glyphStartsFrom(int start, int end, qreal x) const
{
    const QList<QGlyphRun> runs = layout_.lineAt(0).glyphRuns(start, end - start);
    return std::any_of(runs.begin(), runs.end(), [x](const QGlyphRun& run) {
        const QList<QPointF> positions = run.positions();
        return std::any_of(positions.begin(), positions.end(),
                           [x](const QPointF& position) { return position.x() >= x; });
    });
}

// The cluster's glyphs, shared among its characters.
LineGeometry::Span LineGeometry::spanOf(int unit) const
{
    const int start = characterStart(unit);
    const int clusterStart =
        layout_.isValidCursorPosition(start) ? start : layout_.previousCursorPosition(start);
    const int clusterEnd = layout_.nextCursorPosition(clusterStart);
    const QTextLine line = layout_.lineAt(0);
    const int leading = rounded(line.cursorToX(clusterStart, QTextLine::Leading));
    const qreal trailingX = line.cursorToX(clusterStart, QTextLine::Trailing);
    const int trailing = rounded(trailingX);
    const bool rightToLeft = trailing < leading;
    Span glyphs{std::min(leading, trailing), std::max(leading, trailing)};
    // The caret's edges follow the advances as laid out, kerning included, so that neighbours
    // meet; where a run meets one going the other way they may be another cluster's, and the
    // glyphs themselves tell.
    const Span drawn = glyphSpan(clusterStart, clusterEnd);
    if (drawn.left < drawn.right && (drawn.left < glyphs.left - 1 || drawn.left >= glyphs.right))
        glyphs = drawn;
    // A cluster whose first font lacks its later characters (a skin tone after a thumb that only
    // a symbol font has) goes on in a fallback font, and the trailing edge ends at the first
    // font's glyphs; going left to right, the glyphs drawn beyond it are the cluster's too.
    else if (!rightToLeft && glyphStartsFrom(clusterStart, clusterEnd, trailingX))
        glyphs.right = std::max(glyphs.right, drawn.right);
    int characters = 0;
    int index = 0;
    for (int at = clusterStart; at < clusterEnd; at = nextCharacter(at)) {
        if (at == start)
            index = characters;
        ++characters;
    }
    if (rightToLeft)
        index = characters - 1 - index;
    const int width = glyphs.right - glyphs.left;
    return {glyphs.left + width * index / characters,
            glyphs.left + width * (index + 1) / characters};
}

QRect LineGeometry::placed(Span span) const
{
    return QRect(left_ + span.left, top_, span.right - span.left, height_);
}

QRect LineGeometry::characterBox(int unit) const
{
    if (unit < 0 || unit >= length_)
        return {};
    return placed(spanOf(unit));
}

// The glyphs of the whole range at once, and its first and last characters' own boxes: where the
// range ends inside a cluster, the boxes are a share of the cluster's glyphs.
QRect LineGeometry::rangeBox(int startUnit, int endUnit) const
{
    if (startUnit >= length_ || endUnit <= 0 || startUnit >= endUnit)
        return {};
    const int start = characterStart(std::max(startUnit, 0));
    const int end = std::min(endUnit, length_);
    const Span first = spanOf(start);
    const Span last = spanOf(characterStart(end - 1));
    Span all{std::min(first.left, last.left), std::max(first.right, last.right)};
    const int clusterStart =
        layout_.isValidCursorPosition(start) ? start : layout_.nextCursorPosition(start);
    const int clusterEnd =
        layout_.isValidCursorPosition(end) ? end : layout_.previousCursorPosition(end);
    if (clusterStart < clusterEnd) {
        const Span glyphs = glyphSpan(clusterStart, clusterEnd);
        all = {std::min(all.left, glyphs.left), std::max(all.right, glyphs.right)};
    }
    return placed(all);
}

int LineGeometry::unitAt(QPoint point) const
{
    if (length_ == 0 || point.y() < top_ || point.y() >= top_ + height_)
        return -1;
    const int x = point.x() - left_;
    const int near = layout_.lineAt(0).xToCursor(x, QTextLine::CursorOnCharacter);
    // The cursor position found is beside the character under the point, on one side or the
    // other as the run goes: the clusters around it hold it.
    const int from = layout_.previousCursorPosition(layout_.previousCursorPosition(near));
    const int to = std::min(layout_.nextCursorPosition(layout_.nextCursorPosition(near)), length_);
    for (int unit = from; unit < to; unit = nextCharacter(unit)) {
        const Span span = spanOf(unit);
        if (span.left <= x && x < span.right)
            return unit;
    }
    // Where runs going opposite ways meet, the character drawn beside a place may be far from it
    // in the text.
    for (int unit = 0; unit < length_; unit = nextCharacter(unit)) {
        const Span span = spanOf(unit);
        if (span.left <= x && x < span.right)
            return unit;
    }
    return -1;
}

} // namespace glimmox::qt
