#pragma once

#include "platform/Message.h"

#include <span>

namespace glimmox::win32 {

// One message of one language's catalogue, as the build generates them from the catalogues that
// the Linux build compiles too (tools/catalogue_table.py).
struct CatalogueEntry {
    const char16_t* language; // as Windows names its primary language: "de", "ja"...
    MessageId id;
    const char16_t* text;
};

std::span<const CatalogueEntry> CatalogueEntries();

} // namespace glimmox::win32
