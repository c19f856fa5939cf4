#include "CharacterOffsets.h"

#include <algorithm>

namespace glimmox::qt {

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

int CharacterOffsets::toCharacters(int unit) const
{
    if (unit <= 0)
        return unit;
    const qsizetype end = std::min<qsizetype>(unit, text_.size());
    int characters = 0;
    for (qsizetype at = 0; at < end; ++characters)
        at += pairStartsAt(at) ? 2 : 1;
    return characters;
}

} // namespace glimmox::qt
