#pragma once

#include "platform/FormDefinition.h"

namespace glimmox {

// Load of MainWin: outline, place, show, then the skin stretched into the retained background.
void MainWinLoad(WindowingServices& services, const MouseArgs& unused);

} // namespace glimmox
