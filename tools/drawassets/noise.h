#pragma once

#include <cstdint>

namespace glimmox::drawing {

inline constexpr int kNoiseMax = 65535;

// A well-mixed 32-bit hash of a lattice point.
std::uint32_t hashPoint(int x, int y, std::uint32_t seed);

// Smoothly interpolated lattice noise sampled at the centre of pixel (x, y);
// 0..kNoiseMax. Coordinates must not be negative.
int valueNoise(int x, int y, int cellSize, std::uint32_t seed);

// Sum of value noise octaves, each half the cell size and half the weight of
// the one before; 0..kNoiseMax.
int fractalNoise(int x, int y, int largestCell, int octaves, std::uint32_t seed);

} // namespace glimmox::drawing
