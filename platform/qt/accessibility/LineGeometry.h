#pragma once

#include <QRect>
#include <QTextLayout>

class QLineEdit;

namespace glimmox::qt {

// Where a line edit draws each character of its text, in the box's own coordinates: its text laid
// out once as the box lays it out, placed where the box's caret says the line stands, however far
// the line is scrolled and whichever way each run of it goes. A character's box is the part of the
// line its glyphs take; the characters of one cluster (a letter and its marks, a thumb and its
// skin tone) share the cluster's width in turn, in the cluster's own direction.
class LineGeometry {
  public:
    explicit LineGeometry(const QLineEdit& box);

    // The box of the character (a letter, a mark, a pair of surrogates) that starts at or holds a
    // unit; empty for a unit outside the text.
    QRect characterBox(int unit) const;
    // The box around the characters that start in a range of units; the part of the range in the
    // text counts, and a range with no character in it is empty.
    QRect rangeBox(int startUnit, int endUnit) const;
    // The unit where the character drawn under a point starts; -1 where no character is drawn.
    int unitAt(QPoint point) const;

  private:
    struct Span {
        int left = 0;
        int right = 0;
    };

    Span glyphSpan(int start, int end) const;
    bool glyphStartsFrom(int start, int end, qreal x) const;
    Span spanOf(int unit) const;
    int characterStart(int unit) const;
    int nextCharacter(int unit) const;
    QRect placed(Span span) const;

    QString text_;
    QTextLayout layout_;
    int length_ = 0;
    int left_ = 0;
    int top_ = 0;
    int height_ = 0;
};

} // namespace glimmox::qt
