#include "CharacterOffsets.h"

#include <algorithm>

namespace glimmox::qt {

namespace {

constexpr char16_t kHalfMask = 0xFC00;
constexpr char16_t kHighHalf = 0xD800;
constexpr char16_t kLowHalf = 0xDC00;

} // namespace

CharacterOffsets::CharacterOffsets(const QString& text) : text_(text)
{
    count_ = toCharacters(static_cast<int>(text.size()));
}

bool CharacterOffsets::pairStartsAt(qsizetype unit) const
{
    return unit + 1 < text_.size() && text_.at(unit).isHighSurrogate() &&
           text_.at(unit + 1).isLowSurrogate();
}

int CharacterOffsets::toUnits(int offset) const
{
    qsizetype unit = 0;
    for (int character = 0; character < offset && unit < text_.size(); ++character)
        unit += pairStartsAt(unit) ? 2 : 1;
    return static_cast<int>(unit);
}

// Pairs never overlap, since no unit is both a high and a low half; one pass with no early way
// out, which the compiler turns into vector code for the long texts a box can hold.
int CharacterOffsets::pairsBefore(qsizetype end) const
{
    const char16_t* units = reinterpret_cast<const char16_t*>(text_.utf16());
    int pairs = 0;
    for (qsizetype unit = 0; unit + 1 < end; ++unit)
        pairs += static_cast<int>(((units[unit] & kHalfMask) == kHighHalf) &
                                  ((units[unit + 1] & kHalfMask) == kLowHalf));
    return pairs;
}

int CharacterOffsets::toCharacters(int unit) const
{
    if (unit <= 0)
        return unit;
    const qsizetype end = std::min<qsizetype>(unit, text_.size());
    return static_cast<int>(end) - pairsBefore(end);
}

} // namespace glimmox::qt
