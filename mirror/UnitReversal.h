#pragma once

#include <cstddef>
#include <vector>

namespace glimmox {

// Writes the count 16-bit units that start at `from` to `to` in reverse order. The two ranges do
// not overlap.
using UnitReversal = void (*)(const char16_t* from, std::size_t count, char16_t* to);

struct UnitReversalRoutine {
    const char* name;
    UnitReversal reverse;
};

// The quickest routine this processor runs.
UnitReversal QuickestUnitReversal();

// Every routine this processor runs, the portable one first. They all write the same units.
std::vector<UnitReversalRoutine> UnitReversalRoutines();

} // namespace glimmox
