#pragma once

#include "Phrase.h"

namespace glimmox {

// An error that tells the user what went wrong in a phrase of the catalogue; its what() is the
// same in English.
class Spoken {
  public:
    virtual ~Spoken() = default;
    virtual Saying saying() const noexcept = 0;
};

} // namespace glimmox
