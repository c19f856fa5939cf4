#pragma once

#include <QAccessible>
#include <QList>
#include <QString>

namespace glimmox::qt {

// The pieces a text falls into for one kind of boundary, in 16-bit units: characters as the user
// sees them (a letter with its marks, an emoji), words with the spaces after them, sentences with
// theirs, and the single line of a one-line box. A place at the text's end belongs to its last
// piece, except for characters, where nothing follows the last one.
class TextBoundaries {
  public:
    struct Range {
        int start = -1;
        int end = -1;
        bool operator==(const Range&) const = default;
    };

    TextBoundaries(const QString& text, QAccessible::TextBoundaryType type);

    // The piece holding a place, the one before it, and the one after it; {-1, -1} where there is
    // no such piece. Only for places from 0 to the text's length.
    Range at(int unit) const;
    Range before(int unit) const;
    Range after(int unit) const;

  private:
    // The index of the piece at a place; the number of pieces where nothing is there.
    qsizetype indexAt(int unit) const;
    Range piece(qsizetype index) const;

    // Where each piece starts, then the text's end.
    QList<int> edges_;
    bool lastPieceReachesEnd_ = true;
};

} // namespace glimmox::qt
