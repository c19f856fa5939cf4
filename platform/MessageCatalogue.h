#pragma once

#include "Message.h"

#include <span>
#include <string>

namespace glimmox {

// A message as the catalogues know it: its context, its English text (the source a translation
// is made from; "%1" stands for the number it quotes) and its key, the message's own name.
struct MessageText {
    const char* context;
    const char* english;
    const char* key;
};

// The placeholder that a message's number takes.
constexpr const char* kNumberPlaceholder = "%1";

const MessageText& TextOf(MessageId id);
std::span<const MessageId> AllMessages();

// The message in English, its number written with thousands separated by commas.
std::string InEnglish(const Message& message);

} // namespace glimmox
