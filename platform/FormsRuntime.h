#pragma once

#include "FormDefinition.h"

namespace glimmox {

// Creates the window from its definition, raises its Load event, runs the event loop while the
// window exists and returns the exit status once it has been unloaded.
int RunForms(const WindowDefinition& definition, int argc, char** argv);

} // namespace glimmox
