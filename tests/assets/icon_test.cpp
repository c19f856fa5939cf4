/*
 * Checks the icon file and the desktop PNGs against each other and against fixed expectations. The
 * icon tests read the directory, then decode single images by slot to test their sizes,
 * transparency, palettes and shape. The PNG tests check size and colours alone first, and then
 * compare the 32 and 16 pixel pictures with icon slots 1 and 2. The order of kIcons must therefore
 * match the order of images in the icon directory.
 */
#include "picture_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace assets_test {
namespace {

const Colour kBlack{0, 0, 0};
const Colour kWhite{255, 255, 255};
const Colour kCyan{0, 255, 255};
const Colour kLightGrey{192, 192, 192};
const Colour kDarkGrey{128, 128, 128};

// The order counts, since icon pixels are indices into this list: 0 is black, 7 light grey, 8 dark
// grey, 14 cyan and 15 white.
const std::vector<Colour> kVgaPalette = {
    {0, 0, 0},     {128, 0, 0},   {0, 128, 0}, {128, 128, 0}, {0, 0, 128}, {128, 0, 128},
    {0, 128, 128}, kLightGrey,    kDarkGrey,   {255, 0, 0},   {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255}, kCyan,       kWhite,
};

// The colour count and bit depth go together: 1 bit gives 2 colours, 4 bits give 16.
struct IconCase {
    const char* name;
    std::size_t slot; // position in the icon directory
    int size;
    int colours;
    int bitCount;
};

void PrintTo(const IconCase& value, std::ostream* out)
{
    *out << value.name;
}

const IconCase kIcons[] = {
    {"large_black_and_white", 0, 32, 2, 1},
    {"large_sixteen_colours", 1, 32, 16, 4},
    {"small_sixteen_colours", 2, 16, 16, 4},
};

// The file is read on the first call and kept, so the returned reference stays valid for later
// tests.
const Bytes& iconFile()
{
    static const Bytes file = readAsset("glimmox.ico");
    return file;
}

// A slot beyond the directory makes at() throw, which fails the calling test.
IconBitmap iconImage(std::size_t slot)
{
    return decodeIconBitmap(iconFile(), iconDirectory(iconFile()).at(slot));
}

TEST(Icon, DirectoryHoldsThreeImages)
{
    EXPECT_EQ(le16(iconFile(), 0), 0u);
    EXPECT_EQ(le16(iconFile(), 2), 1u) << "resource type icon";
    EXPECT_EQ(iconDirectory(iconFile()).size(), 3u);
}

class IconImageTest : public testing::TestWithParam<IconCase> {};

TEST_P(IconImageTest, DirectoryEntryDescribesTheImage)
{
    const IconCase& expected = GetParam();
    const IconEntry entry = iconDirectory(iconFile()).at(expected.slot);
    EXPECT_EQ(entry.width, expected.size);
    EXPECT_EQ(entry.height, expected.size);
    EXPECT_EQ(entry.colourCount, expected.colours);
    EXPECT_EQ(entry.planes, 1);
    EXPECT_EQ(entry.bitCount, expected.bitCount);
    // Widening before the addition keeps a large offset and size from wrapping round in 32 bits.
    EXPECT_LE(std::size_t(entry.offset) + entry.size, iconFile().size());

    const IconBitmap image = iconImage(expected.slot);
    EXPECT_EQ(image.headerSize, 40);
    EXPECT_EQ(image.width, expected.size);
    EXPECT_EQ(image.height, 2 * expected.size) << "colour rows and mask rows";
    EXPECT_EQ(image.bitCount, expected.bitCount);
    // The decoder works out encodedSize from the image header, so this catches a directory size
    // that disagrees with it. For the small image: 40 header + 64 palette + 16 rows of 8 + 16 mask
    // rows of 4 = 296 bytes.
    EXPECT_EQ(image.encodedSize, entry.size);
}

TEST_P(IconImageTest, CornersAreTransparentAndTheMiddleIsOpaque)
{
    const IconBitmap image = iconImage(GetParam().slot);
    // The width serves as the side of the square, because height counts the mask rows as well.
    const int last = image.width - 1;
    for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}}) {
        EXPECT_TRUE(image.transparentAt(x, y)) << "at (" << x << ", " << y << ")";
        // Windows ANDs the screen with the mask and then XORs in the colour, so a masked pixel
        // leaves the screen unchanged only if its colour is black, index 0.
        EXPECT_EQ(image.indexAt(x, y), 0) << "transparent pixels must leave the screen alone";
    }
    EXPECT_FALSE(image.transparentAt(image.width / 2, image.width / 2));
}

INSTANTIATE_TEST_SUITE_P(Images, IconImageTest, testing::ValuesIn(kIcons),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Icon, SixteenColourImagesUseTheVgaPalette)
{
    EXPECT_EQ(iconImage(1).palette, kVgaPalette);
    EXPECT_EQ(iconImage(2).palette, kVgaPalette);
}

TEST(Icon, TwoColourImageIsBlackAndWhite)
{
    EXPECT_EQ(iconImage(0).palette, (std::vector<Colour>{kBlack, kWhite}));
}

TEST(Icon, SixteenColourImagesShowTheWindowColoursOnly)
{
    const std::set<int> expected = {0, 7, 8, 14, 15}; // black, light grey, dark grey, cyan, white
    for (std::size_t slot : {1u, 2u}) {
        const IconBitmap image = iconImage(slot);
        // Comparing whole sets fails both for a stray colour and for an expected colour that no
        // opaque pixel uses.
        std::set<int> used;
        for (int y = 0; y < image.width; ++y)
            for (int x = 0; x < image.width; ++x)
                if (!image.transparentAt(x, y))
                    used.insert(image.indexAt(x, y));
        EXPECT_EQ(used, expected) << "image " << slot;
    }
}

// The cyan title strip starts lower in its rightmost column than in its leftmost.
TEST(Icon, WindowSlantsDownToTheRight)
{
    const IconBitmap image = iconImage(1);
    // The starting values lie outside the image, so the first cyan column replaces both. With no
    // cyan at all they remain, and the assertion after the loops fails.
    int leftColumn = image.width, rightColumn = -1, leftTop = 0, rightTop = 0;
    for (int x = 0; x < image.width; ++x) {
        for (int y = 0; y < image.width; ++y) {
            if (image.transparentAt(x, y) || image.indexAt(x, y) != 14)
                continue;
            if (x < leftColumn) {
                leftColumn = x;
                leftTop = y;
            }
            if (x > rightColumn) {
                rightColumn = x;
                rightTop = y;
            }
            // Only the topmost cyan pixel of a column matters.
            break;
        }
    }
    ASSERT_LT(leftColumn, rightColumn);
    // The right end must start at least four rows lower, so a step of a few pixels does not pass
    // as a slant.
    EXPECT_GT(rightTop, leftTop + 3);
}

struct PngCase {
    const char* name;
    const char* file;
    int size;
};

void PrintTo(const PngCase& value, std::ostream* out)
{
    *out << value.name;
}

const PngCase kPngs[] = {
    {"small", "glimmox-16.png", 16},
    {"medium", "glimmox-32.png", 32},
    {"large", "glimmox-48.png", 48},
};

class DesktopIcon : public testing::TestWithParam<PngCase> {};

TEST_P(DesktopIcon, IsSquareRgbaWithCrispTransparency)
{
    const PngPicture png = decodePng(readAsset(GetParam().file));
    ASSERT_EQ(png.width, GetParam().size);
    ASSERT_EQ(png.height, GetParam().size);
    EXPECT_EQ(png.at(0, 0)[3], 0);
    EXPECT_EQ(png.at(png.width - 1, 0)[3], 0);
    EXPECT_EQ(png.at(png.width / 2, png.width / 2)[3], 255);

    const std::vector<Colour> windowColours = {kBlack, kWhite, kCyan, kLightGrey, kDarkGrey};
    for (const auto& [r, g, b, a] : png.pixels) {
        // Alpha must be fully off or fully on; any value between would mean smoothed edges.
        ASSERT_TRUE(a == 0 || a == 255) << "not blurred";
        const Colour colour{r, g, b};
        if (a == 255) {
            EXPECT_NE(std::find(windowColours.begin(), windowColours.end(), colour),
                      windowColours.end())
                << colour;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, DesktopIcon, testing::ValuesIn(kPngs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DesktopIcon, MatchesTheSixteenColourIconImagesOfTheSameSize)
{
    // The slots follow kIcons: 1 is the large sixteen-colour image, 2 the small one.
    for (auto [file, slot] : {std::pair{"glimmox-32.png", 1u}, {"glimmox-16.png", 2u}}) {
        const PngPicture png = decodePng(readAsset(file));
        const IconBitmap icon = iconImage(slot);
        ASSERT_EQ(png.width, icon.width);
        for (int y = 0; y < png.height; ++y) {
            for (int x = 0; x < png.width; ++x) {
                const auto& [r, g, b, a] = png.at(x, y);
                if (icon.transparentAt(x, y)) {
                    EXPECT_EQ(a, 0) << file << " at (" << x << ", " << y << ")";
                    // The colour under a transparent pixel is not compared, only its alpha.
                    continue;
                }
                EXPECT_EQ(a, 255) << file << " at (" << x << ", " << y << ")";
                // The PNG stores colours directly and the icon stores indices, so the index goes
                // through the palette first.
                EXPECT_EQ((Colour{r, g, b}), kVgaPalette[std::size_t(icon.indexAt(x, y))])
                    << file << " at (" << x << ", " << y << ")";
            }
        }
    }
}

} // namespace
} // namespace assets_test
