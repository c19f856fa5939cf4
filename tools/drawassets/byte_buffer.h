/*
 * Appends integers to a growing byte vector in a fixed byte order, whatever the order of the
 * machine. The wider writers are built from putByte, which keeps only the low 8 bits, so callers
 * can pass shifted values unmasked.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace glimmox::drawing {

using Bytes = std::vector<std::uint8_t>;

inline void putByte(Bytes& out, unsigned value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFFu));
}

// Bits above the low 16 are dropped, which putLe32 relies on when it passes its whole value first.
inline void putLe16(Bytes& out, std::uint32_t value)
{
    putByte(out, value);
    putByte(out, value >> 8);
}

// 0x12345678 is stored as 78 56 34 12.
inline void putLe32(Bytes& out, std::uint32_t value)
{
    putLe16(out, value);
    putLe16(out, value >> 16);
}

// 0x12345678 is stored as 12 34 56 78.
inline void putBe32(Bytes& out, std::uint32_t value)
{
    putByte(out, value >> 24);
    putByte(out, value >> 16);
    putByte(out, value >> 8);
    putByte(out, value);
}

// tail must be a different buffer from out, since out may reallocate while it is being read.
inline void append(Bytes& out, const Bytes& tail)
{
    out.insert(out.end(), tail.begin(), tail.end());
}

} // namespace glimmox::drawing
