#pragma once

#include "Phrase.h"

#include <span>
#include <string>

namespace glimmox {

// A phrase as the catalogues know it: its context, its English text (the source a translation
// is made from; "%1" stands for the number it quotes) and its key, the phrase's own name.
struct PhraseText {
    const char* context;
    const char* english;
    const char* key;
};

// The placeholder that a phrase's number takes.
constexpr const char* kNumberPlaceholder = "%1";

const PhraseText& TextOf(Phrase phrase);
std::span<const Phrase> AllPhrases();

// The saying in English, its number written with thousands separated by commas.
std::string InEnglish(const Saying& saying);

} // namespace glimmox
