#pragma once

// Workaround: minimised, the window is not told iconified on the accessibility bus.
// Fault measured with Qt 6.4.2 and 6.8.2; no fixed version known. Shown by a11y_atspi.

#include <QDBusConnection>
#include <QDBusMessage>

class QAccessibleEvent;

namespace glimmox::qt {

// The window's frame on the accessibility bus while the window is minimised: iconified, a state
// the toolkit has no word for. The program answers the bus's question of the frame's states then,
// and tells the bus when the window is minimised and restored.
class MinimisedFrame {
  public:
    // Answers a question of the minimised frame's states; false for any other message, which is
    // the toolkit's bridge's to answer.
    static bool answered(const QDBusMessage& message, const QDBusConnection& connection);
    // After the toolkit told the bus the frame hides or shows: whether it is iconified now.
    static void heard(QAccessibleEvent* event);
};

} // namespace glimmox::qt
