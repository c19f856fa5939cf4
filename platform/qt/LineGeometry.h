#pragma once

#include <QRect>
#include <QTextLayout>

class QLineEdit;

namespace glimmox::qt {

// Where a line edit draws each character of its text, in the box's own coordinates: its text laid
// out as the box lays it out, placed where the box's caret says the line stands, however far the
// line is scrolled and whichever way it runs.
class LineGeometry {
  public:
    explicit LineGeometry(const QLineEdit& box);

    // The box of the character (a letter with its marks, a pair of surrogates) that starts at or
    // holds a unit; empty for a unit outside the text.
    QRect characterBox(int unit) const;
    // The unit where the character drawn under a point starts; -1 where no character is drawn.
    int unitAt(QPoint point) const;

  private:
    int xOf(int unit) const;

    QTextLayout layout_;
    int length_ = 0;
    int left_ = 0;
    int top_ = 0;
    int height_ = 0;
};

} // namespace glimmox::qt
