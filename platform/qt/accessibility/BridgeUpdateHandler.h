#pragma once

#include <QAccessible>

namespace glimmox::qt {

class TextBox;

// The accessibility bridge's one update handler: every event the toolkit would tell the bus comes
// here first, and goes on to the toolkit's bridge unless it is answered here.
//
// Each change of a text box's text is told here in characters, as the bus counts them, and in
// whole characters. The toolkit's bridge would give the place and the length in 16-bit units, so a
// screen reader's places would drift after every character outside the Basic Multilingual Plane;
// it would tell of such a character's deletion as two deletions of half a character each, and of
// an undo or redo not at all. The early word of the window's activation is held back
// (platform/qt/workarounds/EarlyActivationNews.h). On the way, the handler stands the range
// extents' service in front of the bridge and tells the minimised frame what the bridge told.
class BridgeUpdateHandler {
  public:
    BridgeUpdateHandler() = delete;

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
