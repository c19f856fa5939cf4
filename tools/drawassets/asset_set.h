#pragma once

#include "byte_buffer.h"

#include <string>
#include <vector>

namespace glimmox::drawing {

struct AssetFile {
    std::string name;
    Bytes bytes;
};

// Every picture the application ships, encoded and named as in the assets folder.
std::vector<AssetFile> paintAssets();

} // namespace glimmox::drawing
