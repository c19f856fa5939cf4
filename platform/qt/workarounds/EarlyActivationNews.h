#pragma once

class QAccessibleEvent;

namespace glimmox::qt {

// The toolkit tells of the window's activation twice: first as the window gains or loses the
// keyboard, with the window's state read before the change is made, then once it is made. Told
// the first, the bus would hear the opposite (an activation as another window takes the keyboard),
// and the minimised frame would be told it is still iconified once brought back. Only the second
// is true, and it is the one a stock window's bus hears; the first is held back.
//
// Measured on Qt 6.4.2 and 6.8.2; no fixed version known. Without it, a11y_atspi fails on both:
// "brought back, the frame still says it is iconified".

// Whether the event is the toolkit's early word of the window's activation, not to reach the bus.
bool IsEarlyActivationNews(QAccessibleEvent* event);

} // namespace glimmox::qt
