#pragma once

#include "platform/FormDefinition.h"

namespace glimmox {

// Change of InputBox: OutputBox gets the reversal of the whole input, written once.
void InputBoxChange(WindowingServices& services, const MouseArgs& unused);

// Click of OutputBox: selects all of its text.
void OutputBoxClick(WindowingServices& services, const MouseArgs& unused);

} // namespace glimmox
