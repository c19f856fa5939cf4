#pragma once

namespace glimmox::qt {

class TextBox;

// Lets assistive technology meet the window as a frame, the image controls as the push buttons
// they stand for, and a read-only box as read-only, with the boxes' text changes told in
// characters. Installing costs nothing: the interfaces are made, and the changes told, only while
// something on the accessibility bus listens.
void InstallAccessibility();

// Tells assistive technology of each change of the box's text, from the slot this connects to the
// box's textChanged. Qt runs a signal's slots in the order they were connected.
void FollowTextChanges(TextBox& box);

} // namespace glimmox::qt
