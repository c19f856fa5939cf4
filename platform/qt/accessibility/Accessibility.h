#pragma once

namespace glimmox::qt {

// Lets assistive technology meet the window as a frame, the image controls as the push buttons
// they stand for, and a read-only box as read-only, with the boxes' text changes told in
// characters. Installing costs nothing: the interfaces are made, and the changes told, only while
// something on the accessibility bus listens.
void InstallAccessibility();

} // namespace glimmox::qt
