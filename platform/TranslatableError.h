#pragma once

#include "Message.h"

namespace glimmox {

// An error that tells the user what went wrong in a message of the catalogue; its what() is the
// same in English.
class TranslatableError {
  public:
    virtual ~TranslatableError() = default;
    virtual Message message() const noexcept = 0;
};

} // namespace glimmox
