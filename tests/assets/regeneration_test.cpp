/*
 * Repaints the shipped pictures in memory and compares them with what is on disk. The first test
 * pins the set of file names, the second the bytes, both between two paintings and against the
 * committed file that readAsset returns.
 */
#include "picture_files.h"

#include "asset_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace assets_test {
namespace {

TEST(Regeneration, DrawsExactlyTheNineShippedPictures)
{
    std::vector<std::string> names;
    for (const auto& asset : glimmox::drawing::paintAssets())
        names.push_back(asset.name);
    // Sorting makes the order of painting irrelevant, while a name painted twice still shows up as
    // an extra entry.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"close_normal.bmp", "close_pressed.bmp", "glimmox-16.png",
                                        "glimmox-32.png", "glimmox-48.png", "glimmox.ico",
                                        "min_normal.bmp", "min_pressed.bmp", "skin.bmp"}));
}

TEST(Regeneration, CommittedPicturesAreUpToDateAndRedrawIdentically)
{
    const auto first = glimmox::drawing::paintAssets();
    const auto second = glimmox::drawing::paintAssets();
    // The loop indexes both results by the size of the first, so unequal sizes must end the test
    // here.
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].bytes, second[i].bytes) << first[i].name << " is not reproducible";
        EXPECT_TRUE(first[i].bytes == readAsset(first[i].name))
            << first[i].name << " differs from the committed file; rebuild the 'assets' target";
    }
}

} // namespace
} // namespace assets_test
