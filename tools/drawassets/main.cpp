// Draws the application's pictures into a folder: drawassets OUTDIR

#include "asset_set.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

// Replaces an existing file. Binary mode keeps bytes equal to a newline from being expanded on
// Windows.
void writeFile(const std::filesystem::path& path, const glimmox::drawing::Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state too, so this one check covers both opening
    // and writing.
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

// Exits 2 on wrong usage and 1 on an exception, whose message goes to the error stream.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: drawassets OUTDIR\n";
        return 2;
    }
    try {
        const std::filesystem::path folder(argv[1]);
        // Creates missing parent folders too, and accepts a folder that is already there.
        std::filesystem::create_directories(folder);
        // All pictures are painted before the first is written; if a write fails, the files
        // written before it stay.
        for (const auto& asset : glimmox::drawing::paintAssets()) {
            writeFile(folder / asset.name, asset.bytes);
            std::cout << (folder / asset.name).string() << '\n';
        }
    } catch (const std::exception& error) {
        std::cerr << "drawassets: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
