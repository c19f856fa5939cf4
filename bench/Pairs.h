#pragma once

#include "MirrorPair.h"

#include <memory>

namespace glimmox::bench {

using MakePair = std::unique_ptr<MirrorPair> (*)();

// The program's own window, loaded as at start-up.
std::unique_ptr<MirrorPair> glimmoxWindow();
// Two stock line edits, the upper one mirrored into the lower one the plain way.
std::unique_ptr<MirrorPair> stockMirror();
// Two stock line edits, not wired: what a line edit costs on its own.
std::unique_ptr<MirrorPair> stockBoxes();

} // namespace glimmox::bench
