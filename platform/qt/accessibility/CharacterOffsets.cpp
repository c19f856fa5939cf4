#include "CharacterOffsets.h"

#include <algorithm>

namespace glimmox::qt {

namespace {

constexpr char16_t kHalfMask = 0xFC00;
constexpr char16_t kHighHalf = 0xD800;
constexpr char16_t kLowHalf = 0xDC00;

} // namespace

// Pairs never overlap, since no unit is both a high and a low half.
CharacterOffsets::CharacterOffsets(const QString& text) : length_(static_cast<int>(text.size()))
{
    const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
    for (int unit = 0; unit + 1 < length_; ++unit) {
        if ((units[unit] & kHalfMask) == kHighHalf && (units[unit + 1] & kHalfMask) == kLowHalf)
            pairStarts_.push_back(unit++);
    }
    count_ = length_ - static_cast<int>(pairStarts_.size());
}

int CharacterOffsets::toUnits(int offset) const
{
    if (offset <= 0)
        return 0;
    if (offset >= count_)
        return length_;
    // The pairs that start before the character: the nth pair is character (its unit - n).
    int before = 0;
    int after = static_cast<int>(pairStarts_.size());
    while (before < after) {
        const int middle = before + (after - before) / 2;
        if (pairStarts_[middle] - middle < offset)
            before = middle + 1;
        else
            after = middle;
    }
    return offset + before;
}

// A unit inside a pair stands after its first half: the pair counts once it is begun.
int CharacterOffsets::toCharacters(int unit) const
{
    if (unit <= 0)
        return unit;
    const int end = std::min(unit, length_);
    const auto pairs = std::lower_bound(pairStarts_.begin(), pairStarts_.end(), end - 1);
    return end - static_cast<int>(pairs - pairStarts_.begin());
}

} // namespace glimmox::qt
