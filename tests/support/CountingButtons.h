#pragma once

#include "platform/FormDefinition.h"

#include <map>

namespace glimmox::testing {

// How often each picture button acted, through the program's own handlers.
extern std::map<Name, int> acted;

// The program's window, its buttons' releases counted in `acted` before they act.
WindowDefinition countingDefinition();

} // namespace glimmox::testing
