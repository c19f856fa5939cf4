#pragma once

#include <QString>

#include <vector>

namespace glimmox::qt {

// Places in a text counted in characters, as assistive technology counts them, and in the 16-bit
// units the text is held in. A surrogate pair is one character; a lone surrogate (the reversed
// text's swapped halves) is one character of its own.
class CharacterOffsets {
  public:
    explicit CharacterOffsets(const QString& text);

    int count() const { return count_; }
    // Whether offset names a place in the text, its end included.
    bool holds(int offset) const { return offset >= 0 && offset <= count_; }
    // The unit where a character starts; the text's length for the end. Only for places it holds.
    int toUnits(int offset) const;
    // How many characters start before a unit: the place in characters of a place between units.
    // Negative units stay as they are.
    int toCharacters(int unit) const;

  private:
    // Where each pair starts, in units: places either way are found by halving, so a long text's
    // every place costs no more than one pass over it.
    std::vector<int> pairStarts_;
    int length_ = 0;
    int count_ = 0;
};

} // namespace glimmox::qt
