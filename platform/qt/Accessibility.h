#pragma once

namespace glimmox::qt {

// Lets assistive technology meet the window as a frame, the image controls as the push buttons
// they stand for, and a read-only box as read-only. Installing costs nothing: the interfaces are
// made only when something on the accessibility bus asks for them.
void InstallAccessibility();

} // namespace glimmox::qt
