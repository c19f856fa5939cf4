#pragma once

#include "platform/FormDefinition.h"

namespace glimmox {

// MouseDown on the window's background: hands the move to the windowing system.
void MainWinMouseDown(WindowingServices& services, const MouseArgs& unused);

// The picture buttons: a press shows the pressed picture, a release puts the normal one back
// and then minimises or unloads the window.
void MinMouseDown(WindowingServices& services, const MouseArgs& unused);
void MinMouseUp(WindowingServices& services, const MouseArgs& unused);
void CloseBMouseDown(WindowingServices& services, const MouseArgs& unused);
void CloseBMouseUp(WindowingServices& services, const MouseArgs& unused);

} // namespace glimmox
