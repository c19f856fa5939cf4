/*
 * Produces repeatable integer noise from coordinates and a seed, keeping no state. hashPoint
 * scrambles a lattice point, valueNoise blends the hashes at the four corners around a pixel, and
 * fractalNoise averages such layers at shrinking cell sizes.
 */
#include "noise.h"

namespace glimmox::drawing {
namespace {

constexpr int kFractionBits = 16;
constexpr std::int64_t kOne = std::int64_t{1} << kFractionBits;
constexpr std::uint32_t kOctaveSeedStep = 0x9E3779B9u;

int latticeValue(int x, int y, std::uint32_t seed)
{
    return static_cast<int>(hashPoint(x, y, seed) >> 16);
}

// 3t^2 - 2t^3 in 16-bit fixed point.
std::int64_t smoothStep(std::int64_t t)
{
    return (t * t / kOne) * (3 * kOne - 2 * t) / kOne;
}

std::int64_t mix(std::int64_t a, std::int64_t b, std::int64_t weight)
{
    return a + (b - a) * weight / kOne;
}

} // namespace

std::uint32_t hashPoint(int x, int y, std::uint32_t seed)
{
    std::uint32_t h = seed ^ 0x2545F491u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

int valueNoise(int x, int y, int cellSize, std::uint32_t seed)
{
    const int cellX = x / cellSize;
    const int cellY = y / cellSize;
    // Doubling both sides samples the pixel centre without fractions: x = 5 with cellSize 4 gives
    // 3 * 65536 / 8 = 24576, which smoothStep turns into 20736.
    const std::int64_t twiceCell = 2 * cellSize;
    const std::int64_t tx = smoothStep((2 * (x % cellSize) + 1) * kOne / twiceCell);
    const std::int64_t ty = smoothStep((2 * (y % cellSize) + 1) * kOne / twiceCell);

    const std::int64_t top =
        mix(latticeValue(cellX, cellY, seed), latticeValue(cellX + 1, cellY, seed), tx);
    const std::int64_t bottom =
        mix(latticeValue(cellX, cellY + 1, seed), latticeValue(cellX + 1, cellY + 1, seed), tx);
    return static_cast<int>(mix(top, bottom, ty));
}

int fractalNoise(int x, int y, int largestCell, int octaves, std::uint32_t seed)
{
    std::int64_t sum = 0;
    std::int64_t totalWeight = 0;
    int cell = largestCell;
    // Halving from 2^octaves leaves the last octave a weight of 2, never zero: five octaves weigh
    // 32, 16, 8, 4 and 2.
    std::int64_t weight = std::int64_t{1} << octaves;
    for (int octave = 0; octave < octaves && cell > 0; ++octave) {
        sum +=
            weight * valueNoise(x, y, cell, seed + kOctaveSeedStep * static_cast<unsigned>(octave));
        totalWeight += weight;
        cell /= 2;
        weight /= 2;
    }
    // Dividing by the weights actually used keeps the range when the loop stops early at cell 0.
    // The divisor is nonzero only with at least one octave and a positive largestCell.
    return static_cast<int>(sum / totalWeight);
}

} // namespace glimmox::drawing
