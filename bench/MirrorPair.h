#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace glimmox::bench {

// A shown window with an input box and the box that mirrors it, as the benchmarks drive them.
class MirrorPair {
  public:
    virtual ~MirrorPair() = default;

    virtual QWidget* window() const = 0;
    virtual QLineEdit* input() const = 0;
    virtual QLineEdit* output() const = 0;

    // Paints both boxes now, as the event loop would after a change, and says whether both were.
    bool paintBoth() const;
    // Shows the window and waits until it can be painted.
    bool expose() const;
};

// A text of the given length in 16-bit units: plain Latin prose, words and spaces.
QString proseText(int length);

} // namespace glimmox::bench
