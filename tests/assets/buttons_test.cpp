/*
 * Compares four button bitmaps, pixel by pixel, with drawings made of letters. Each case names a
 * picture file and its 14 rows of 16 letters; the test decodes the file and looks up each letter's
 * colour in kKey. A changed picture therefore needs its drawing changed too, as no tolerance is
 * allowed.
 */
#include "picture_files.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

namespace assets_test {
namespace {

using Rows = std::array<std::string, 14>;

// W white, L light grey, S silver face, D dark grey, K black.
const std::map<char, Colour> kKey = {
    {'W', {255, 255, 255}}, {'L', {223, 223, 223}}, {'S', {192, 192, 192}},
    {'D', {128, 128, 128}}, {'K', {0, 0, 0}},
};

// The rows run from top to bottom, as Bitmap does. In the raised close button the cross begins at
// row 3, column 4; in the sunken one it begins at row 4, column 5, one pixel further each way.
struct ButtonCase {
    const char* name;
    const char* file;
    Rows expected;
};

// GoogleTest finds this overload by argument lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const ButtonCase& value, std::ostream* out)
{
    *out << value.name;
}

// clang-format off
const ButtonCase kButtons[] = {
    {"close_raised", "close_normal.bmp", {
        "WWWWWWWWWWWWWWWK",
        "WLLLLLLLLLLLLLDK",
        "WLSSSSSSSSSSSSDK",
        "WLSSKKSSSSKKSSDK",
        "WLSSSKKSSKKSSSDK",
        "WLSSSSKKKKSSSSDK",
        "WLSSSSSKKSSSSSDK",
        "WLSSSSKKKKSSSSDK",
        "WLSSSKKSSKKSSSDK",
        "WLSSKKSSSSKKSSDK",
        "WLSSSSSSSSSSSSDK",
        "WLSSSSSSSSSSSSDK",
        "WDDDDDDDDDDDDDDK",
        "KKKKKKKKKKKKKKKK"}},
    {"close_sunken_with_the_cross_moved_down_right", "close_pressed.bmp", {
        "KKKKKKKKKKKKKKKW",
        "KDDDDDDDDDDDDDLW",
        "KDSSSSSSSSSSSSLW",
        "KDSSSSSSSSSSSSLW",
        "KDSSSKKSSSSKKSLW",
        "KDSSSSKKSSKKSSLW",
        "KDSSSSSKKKKSSSLW",
        "KDSSSSSSKKSSSSLW",
        "KDSSSSSKKKKSSSLW",
        "KDSSSSKKSSKKSSLW",
        "KDSSSKKSSSSKKSLW",
        "KDSSSSSSSSSSSSLW",
        "KLLLLLLLLLLLLLLW",
        "WWWWWWWWWWWWWWWW"}},
    {"minimise_raised", "min_normal.bmp", {
        "WWWWWWWWWWWWWWWK",
        "WLLLLLLLLLLLLLDK",
        "WLSSSSSSSSSSSSDK",
        "WLSSSSSSSSSSSSDK",
        "WLSSSSSSSSSSSSDK",
        "WLSSSSSSSSSSSSDK",
        "WLSSSSSSSSSSSSDK",
        "WLSSSSSSSSSSSSDK",
        "WLSSSSSSSSSSSSDK",
        "WLSSKKKKKKSSSSDK",
        "WLSSKKKKKKSSSSDK",
        "WLSSSSSSSSSSSSDK",
        "WDDDDDDDDDDDDDDK",
        "KKKKKKKKKKKKKKKK"}},
    {"minimise_sunken_with_the_bar_moved_down_right", "min_pressed.bmp", {
        "KKKKKKKKKKKKKKKW",
        "KDDDDDDDDDDDDDLW",
        "KDSSSSSSSSSSSSLW",
        "KDSSSSSSSSSSSSLW",
        "KDSSSSSSSSSSSSLW",
        "KDSSSSSSSSSSSSLW",
        "KDSSSSSSSSSSSSLW",
        "KDSSSSSSSSSSSSLW",
        "KDSSSSSSSSSSSSLW",
        "KDSSSSSSSSSSSSLW",
        "KDSSSKKKKKKSSSLW",
        "KDSSSKKKKKKSSSLW",
        "KLLLLLLLLLLLLLLW",
        "WWWWWWWWWWWWWWWW"}},
};
// clang-format on

class ButtonPicture : public testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonPicture, MatchesThePixelDrawingExactly)
{
    const ButtonCase& button = GetParam();
    const Bitmap bitmap = decodeBmp(readAsset(button.file));
    // The size is asserted, not expected, because Bitmap::at does no range check and the loops
    // below rely on 16 by 14.
    ASSERT_EQ(bitmap.width, 16);
    ASSERT_EQ(bitmap.height, 14);
    for (int y = 0; y < 14; ++y) {
        for (int x = 0; x < 16; ++x) {
            // The row comes first in the drawing, while bitmap.at takes x first.
            const char key = button.expected[std::size_t(y)][std::size_t(x)];
            // A letter absent from kKey makes at() throw, which fails the test.
            EXPECT_EQ(bitmap.at(x, y), kKey.at(key))
                << "pixel (" << x << ", " << y << ") should be '" << key << "'";
        }
    }
}

// GoogleTest accepts only unique names of letters, digits and underscores here.
INSTANTIATE_TEST_SUITE_P(Buttons, ButtonPicture, testing::ValuesIn(kButtons),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace assets_test
