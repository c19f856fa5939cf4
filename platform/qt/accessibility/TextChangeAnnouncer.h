#pragma once

#include <QAccessible>

namespace glimmox::qt {

class TextBox;

// Tells the accessibility bus of each change of a text box's text in characters, as the bus
// counts them, and in whole characters. The toolkit's bridge would give the place and the length
// in 16-bit units, so a screen reader's places would drift after every character outside the
// Basic Multilingual Plane; it would tell of such a character's deletion as two deletions of half
// a character each, and of an undo or redo not at all. Every other event goes the toolkit's way.
class TextChangeAnnouncer {
  public:
    TextChangeAnnouncer() = delete;

    static void install();
    // Hears of each change of the box's text from now on.
    static void follow(TextBox& box);

  private:
    static void heard(QAccessibleEvent* event);
    static bool announced(QAccessibleEvent* event);
    static void settled(TextBox& box);
    static void settledNow(TextBox& box);
};

} // namespace glimmox::qt
