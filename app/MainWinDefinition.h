#pragma once

#include "platform/FormDefinition.h"

namespace glimmox {

// MainWin as data: its settings, its seven controls and the events the program handles.
const WindowDefinition& MainWinDefinition();

} // namespace glimmox
