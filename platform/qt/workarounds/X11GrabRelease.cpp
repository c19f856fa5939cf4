/*
 * Ungrabs the X pointer, and does nothing where OnX11 is false.
 */
#include "X11GrabRelease.h"

#include "platform/qt/WindowingSystem.h"
#include "platform/qt/X11Pointer.h"

namespace glimmox::qt {

void LetGoOfX11PointerGrab()
{
    if (OnX11())
        X11UngrabPointer();
}

} // namespace glimmox::qt
