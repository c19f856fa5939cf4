#include "TextBoundaries.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace glimmox::qt {

namespace {

// Every place the finder stops at, 0 and the end included. Words start a piece only where a word
// starts, so the spaces and signs after a word stay with it.
QList<int> edgesOf(const QString& text, QTextBoundaryFinder::BoundaryType type, bool wordsOnly)
{
    QList<int> edges{0};
    QTextBoundaryFinder finder(type, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size();
         at = finder.toNextBoundary()) {
        if (!wordsOnly || finder.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem))
            edges.append(static_cast<int>(at));
    }
    edges.append(static_cast<int>(text.size()));
    return edges;
}

} // namespace

TextBoundaries::TextBoundaries(const QString& text, QAccessible::TextBoundaryType type)
{
    switch (type) {
    case QAccessible::CharBoundary:
        edges_ = edgesOf(text, QTextBoundaryFinder::Grapheme, false);
        lastPieceReachesEnd_ = false;
        break;
    case QAccessible::WordBoundary: edges_ = edgesOf(text, QTextBoundaryFinder::Word, true); break;
    case QAccessible::SentenceBoundary:
        edges_ = edgesOf(text, QTextBoundaryFinder::Sentence, false);
        break;
    default: // a one-line box is one line and one paragraph
        edges_ = {0, static_cast<int>(text.size())};
        break;
    }
    if (text.isEmpty())
        edges_ = {0};
}

qsizetype TextBoundaries::indexAt(int unit) const
{
    const qsizetype pieces = edges_.size() - 1;
    // The first edge past the place ends the piece holding it.
    const auto next = std::upper_bound(edges_.begin(), edges_.end(), unit);
    const qsizetype index = (next - edges_.begin()) - 1;
    if (index < pieces)
        return index;
    return lastPieceReachesEnd_ && pieces > 0 ? pieces - 1 : pieces;
}

TextBoundaries::Range TextBoundaries::piece(qsizetype index) const
{
    if (index < 0 || index >= edges_.size() - 1)
        return {};
    return {edges_.at(index), edges_.at(index + 1)};
}

TextBoundaries::Range TextBoundaries::at(int unit) const
{
    return piece(indexAt(unit));
}

TextBoundaries::Range TextBoundaries::before(int unit) const
{
    return piece(indexAt(unit) - 1);
}

TextBoundaries::Range TextBoundaries::after(int unit) const
{
    const qsizetype index = indexAt(unit);
    return index < edges_.size() - 1 ? piece(index + 1) : Range{};
}

} // namespace glimmox::qt
