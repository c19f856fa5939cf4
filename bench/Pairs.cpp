/*
 * Supplies the window makers that benchmarks take as a MakePair; each call builds a new pair,
 * owned by the caller.
 */
#include "Pairs.h"

#include "GlimmoxPair.h"
#include "StockPair.h"

namespace glimmox::bench {

std::unique_ptr<MirrorPair> glimmoxWindow()
{
    return std::make_unique<GlimmoxPair>();
}

std::unique_ptr<MirrorPair> stockMirror()
{
    return std::make_unique<StockPair>(StockPair::Wiring::Mirrored);
}

std::unique_ptr<MirrorPair> stockBoxes()
{
    return std::make_unique<StockPair>(StockPair::Wiring::Unwired);
}

} // namespace glimmox::bench
