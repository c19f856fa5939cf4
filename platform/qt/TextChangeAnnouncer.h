#pragma once

#include <QAccessible>

namespace glimmox::qt {

// Tells the accessibility bus of each change of a text box's text in characters, as the bus
// counts them. The toolkit's bridge would give the place and the length in 16-bit units, so a
// screen reader's places would drift after every character outside the Basic Multilingual Plane;
// every other event goes the toolkit's way.
class TextChangeAnnouncer {
  public:
    TextChangeAnnouncer() = delete;

    static void install();

  private:
    static void heard(QAccessibleEvent* event);
    static bool announced(QAccessibleEvent* event);
};

} // namespace glimmox::qt
