/*
 * Measures the decoded skin.bmp against fixed geometry: the window outline, the sunken wells, the
 * stone texture and the two lines of lettering. The tables kWells and kLettering drive the
 * parameterised tests and also tell the stone tests which pixels to leave out. Pixel tests share
 * one bitmap, decoded on first use, and only the header test looks at the raw bytes. A moved well
 * or text band therefore has to be changed in its table, from where it reaches every test that
 * depends on it.
 */
#include "picture_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace assets_test {
namespace {

// Size of the picture, one pixel less each way than the 270 by 106 window it is compared with.
constexpr int kWidth = 269;
constexpr int kHeight = 105;
const Colour kWhite{255, 255, 255};
const Colour kCaptionGreen{128, 255, 128};
const Colour kCreditPink{255, 192, 192};
const Colour kLetterShadow{56, 56, 75};

// Both edges belong to the box, so a width is right - left + 1: the upper text well, 34 to 234, is
// 201 pixels wide. Loops over a box need <=.
struct Box {
    int left;
    int top;
    int right;  // inclusive
    int bottom; // inclusive

    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    // Moves all four edges outwards; grown(1) of a well has that well's one-pixel frame as its
    // outermost ring.
    Box grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
};

struct WellCase {
    const char* name;
    Box well;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const WellCase& value, std::ostream* out)
{
    *out << value.name;
}

// The button wells are 16 by 14 pixels with two columns between them: 217 is the right frame of
// the left one and 218 the left frame of the right one.
const WellCase kWells[] = {
    {"upper_text_well", {34, 30, 234, 50}},
    {"lower_text_well", {34, 54, 234, 74}},
    {"left_button_well", {201, 10, 216, 23}},
    {"right_button_well", {219, 10, 234, 23}},
};

struct LetteringCase {
    const char* name;
    Colour ink;
    Box band;   // ink and shadow together fill these rows
    int minInk; // pixels of ink colour
};

void PrintTo(const LetteringCase& value, std::ostream* out)
{
    *out << value.name;
}

// Each band counts the shadow, so the caption's ink ends at row 18 and row 19 holds shadow alone.
const LetteringCase kLettering[] = {
    {"caption_in_green_at_the_top", kCaptionGreen, {105, 9, 166, 19}, 200},
    {"credit_in_pink_at_the_bottom", kCreditPink, {83, 83, 190, 96}, 350},
};

const Bitmap& skin()
{
    // A function-local static is read and decoded once, by the first test that asks, and the
    // returned reference stays valid for all later ones.
    static const Bitmap bitmap = decodeBmp(readAsset("skin.bmp"));
    return bitmap;
}

bool insideAnyWell(int x, int y, int margin)
{
    // Margin 0 tests the white area alone; margin 1 takes in the coloured frame as well.
    return std::any_of(std::begin(kWells), std::end(kWells),
                       [&](const WellCase& w) { return w.well.grown(margin).contains(x, y); });
}

bool nearLettering(int x, int y)
{
    return std::any_of(std::begin(kLettering), std::end(kLettering),
                       [&](const LetteringCase& l) { return l.band.grown(5).contains(x, y); });
}

// The body is everything not pure white, plus the white wells cut into it.
bool isBody(int x, int y)
{
    // The wells have the same white as the surround, so colour alone would count them as lying
    // outside the body.
    return skin().at(x, y) != kWhite || insideAnyWell(x, y, 0);
}

// Normalised radius of a pixel centre in the ellipse inscribed in the picture.
double ellipseRadius(int x, int y)
{
    // The half pixel moves from the pixel's corner to its centre: column 134 gives 134.5 - 134.5 =
    // 0, and column 0 gives -134 / 134.5, just inside the edge.
    const double dx = (x + 0.5 - kWidth / 2.0) / (kWidth / 2.0);
    const double dy = (y + 0.5 - kHeight / 2.0) / (kHeight / 2.0);
    return std::sqrt(dx * dx + dy * dy);
}

// Plain stone: well inside the ellipse, away from the wells and lettering.
template <typename Visit> void forEachStonePixel(double maxRadius, Visit visit)
{
    // Frames go out with the wells through margin 1, and the lettering with five pixels around it,
    // so shading and shadows cannot distort the colour statistics.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (ellipseRadius(x, y) <= maxRadius && !insideAnyWell(x, y, 1) && !nearLettering(x, y))
                visit(x, y, skin().at(x, y));
}

// The window outline: an ellipse in the box 0..270 x 0..106 joined with a
// rounded rectangle 196..240 x 7..30 with 8-pixel corner radii, right and
// bottom exclusive, tested at pixel centres.
bool insideWindowOutline(int x, int y)
{
    const double px = x + 0.5;
    const double py = y + 0.5;
    const double ex = (px - 135.0) / 135.0;
    const double ey = (py - 53.0) / 53.0;
    if (ex * ex + ey * ey <= 1.0)
        return true;
    if (px < 196 || px > 240 || py < 7 || py > 30)
        return false;
    // Clamping finds the nearest point of the inner rectangle that joins the four corner centres,
    // for example 196 + 8 = 204 and 240 - 8 = 232. The distance to it must not exceed the radius,
    // 8 * 8 = 64. Pixel (238, 7) has its centre at (238.5, 7.5), so 6.5² + 7.5² = 98.5 puts it
    // outside the rounded corner.
    const double cx = std::clamp(px, 204.0, 232.0);
    const double cy = std::clamp(py, 15.0, 22.0);
    return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= 64.0;
}

TEST(Skin, IsA24BitBottomUpBitmapOfTheWindowSize)
{
    const Bytes file = readAsset("skin.bmp");
    // The fields below are read at fixed offsets, so a file shorter than the headers has to stop
    // the test first.
    ASSERT_GE(file.size(), 54u);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(le32(file, 2), file.size());
    // Pixels start straight after the 14-byte file header and the 40-byte info header, with no
    // palette between.
    EXPECT_EQ(le32(file, 10), 54u);
    EXPECT_EQ(le32(file, 14), 40u);
    EXPECT_EQ(le32Signed(file, 18), kWidth);
    // In a BMP a positive height means the rows are stored bottom up; a top-down file would hold
    // -105 here.
    EXPECT_EQ(le32Signed(file, 22), kHeight);
    EXPECT_EQ(le16(file, 26), 1u);
    EXPECT_EQ(le16(file, 28), 24u);
    EXPECT_EQ(le32(file, 30), 0u);
    // BMP rows are padded to a multiple of four bytes: 269 * 3 = 807 becomes 808, and the whole
    // file is 54 + 84840 = 84894 bytes.
    EXPECT_EQ(file.size(), 54u + 808u * kHeight); // 807 bytes per row padded to 808
}

TEST(Skin, SurroundIsWhiteAtAllFourCorners)
{
    for (int x : {0, 1, 2, kWidth - 3, kWidth - 2, kWidth - 1}) {
        for (int y : {0, 1, kHeight - 2, kHeight - 1}) {
            EXPECT_EQ(skin().at(x, y), kWhite) << "at (" << x << ", " << y << ")";
        }
    }
}

TEST(Skin, BodyFollowsTheWindowOutlineWithinOnePixel)
{
    // The picture is stretched from 105 to 106 rows to fill the window.
    int stray = 0;
    for (int wy = 0; wy < kHeight + 1; ++wy) {
        // Takes the picture row under the centre of each window row. Rows 0 and 105 map to 0 and
        // 104, and window rows 52 and 53 both map to picture row 52, which is the one repeated by
        // the stretch.
        const int py = (2 * wy + 1) * kHeight / (2 * (kHeight + 1));
        for (int wx = 0; wx < kWidth + 1; ++wx) {
            // The window's last column has no picture column behind it. The width check comes
            // first so that isBody is not asked for column 269; that column counts as surround.
            const bool body = wx < kWidth && isBody(wx, py);
            if (body == insideWindowOutline(wx, wy))
                continue;
            // A mismatch is forgiven when any pixel of the 3 by 3 block around it has the wanted
            // state in the outline, which means the edge is at most one pixel away.
            bool outlineNearby = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    outlineNearby |= insideWindowOutline(wx + dx, wy + dy) == body;
            if (!outlineNearby)
                ++stray;
        }
    }
    EXPECT_EQ(stray, 0);
}

TEST(Skin, EllipseTouchesEveryEdgeWithShortFlatRuns)
{
    auto runAlongRow = [](int y) {
        int count = 0;
        for (int x = 0; x < kWidth; ++x)
            count += isBody(x, y);
        return count;
    };
    auto runAlongColumn = [](int x) {
        int count = 0;
        for (int y = 0; y < kHeight; ++y)
            count += isBody(x, y);
        return count;
    };
    // The ideal inscribed ellipse covers 37 pixels of the first and last row, and the limits leave
    // room around that. The check of the middle pixel ties the run to the centre.
    for (int y : {0, kHeight - 1}) {
        EXPECT_GE(runAlongRow(y), 32) << "row " << y;
        EXPECT_LE(runAlongRow(y), 44) << "row " << y;
        EXPECT_TRUE(isBody(kWidth / 2, y)) << "row " << y;
    }
    // The same ellipse covers 9 pixels of the outermost columns, rows 48 to 56.
    for (int x : {0, kWidth - 1}) {
        EXPECT_GE(runAlongColumn(x), 7) << "column " << x;
        EXPECT_LE(runAlongColumn(x), 13) << "column " << x;
        EXPECT_TRUE(isBody(x, kHeight / 2)) << "column " << x;
    }
}

TEST(Skin, TabStandsOutAtTheTopRight)
{
    EXPECT_TRUE(isBody(200, 7));
    EXPECT_TRUE(isBody(238, 16));
    EXPECT_FALSE(isBody(238, 7)) << "the tab's top-right corner is rounded";
    EXPECT_FALSE(isBody(200, 6));
    // The tab's right edge is exclusive, so column 240 is already surround.
    EXPECT_FALSE(isBody(240, 16));
}

class SkinWell : public testing::TestWithParam<WellCase> {};

TEST_P(SkinWell, IsPureWhiteInside)
{
    const Box& well = GetParam().well;
    // ASSERT ends the test at the first wrong pixel, so a misplaced well does not report thousands
    // of them.
    for (int y = well.top; y <= well.bottom; ++y)
        for (int x = well.left; x <= well.right; ++x)
            ASSERT_EQ(skin().at(x, y), kWhite) << "at (" << x << ", " << y << ")";
}

TEST_P(SkinWell, HasAColouredFrameAroundIt)
{
    const Box frame = GetParam().well.grown(1);
    for (int x = frame.left; x <= frame.right; ++x) {
        EXPECT_NE(skin().at(x, frame.top), kWhite) << "column " << x;
        EXPECT_NE(skin().at(x, frame.bottom), kWhite) << "column " << x;
    }
    for (int y = frame.top; y <= frame.bottom; ++y) {
        EXPECT_NE(skin().at(frame.left, y), kWhite) << "row " << y;
        EXPECT_NE(skin().at(frame.right, y), kWhite) << "row " << y;
    }
}

TEST_P(SkinWell, IsSunkenDarkAboveAndLeftLightBelowAndRight)
{
    const Box frame = GetParam().well.grown(1);
    double upperLeft = 0;
    double lowerRight = 0;
    int count = 0;
    // Corners are left out because two of them join a dark side to a light one. Opposite sides are
    // equally long, so one count serves both sums; a button well gives 16 + 14 = 30 samples to
    // each.
    for (int x = frame.left + 1; x < frame.right; ++x, ++count) {
        upperLeft += skin().at(x, frame.top).r;
        lowerRight += skin().at(x, frame.bottom).r;
    }
    for (int y = frame.top + 1; y < frame.bottom; ++y, ++count) {
        upperLeft += skin().at(frame.left, y).r;
        lowerRight += skin().at(frame.right, y).r;
    }
    // Compares averages, so single mottled pixels do not matter; the upper left must be more than
    // 80 levels darker.
    EXPECT_LT(upperLeft / count + 80, lowerRight / count);
}

INSTANTIATE_TEST_SUITE_P(Wells, SkinWell, testing::ValuesIn(kWells),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Skin, StoneIsOneBluishHueAveragingNear144_144_191)
{
    double r = 0, g = 0, b = 0;
    int count = 0;
    forEachStonePixel(0.97, [&](int x, int y, const Colour& c) {
        // Equal red and green with a stronger blue at every pixel keeps the stone to shades of one
        // hue, however much its brightness varies.
        EXPECT_EQ(c.r, c.g) << "at (" << x << ", " << y << ")";
        EXPECT_GT(c.b, c.r) << "at (" << x << ", " << y << ")";
        r += c.r;
        g += c.g;
        b += c.b;
        ++count;
    });
    // Guards the divisions below, and makes sure the averages rest on a large part of the picture.
    ASSERT_GT(count, 5000);
    EXPECT_NEAR(r / count, 144, 15);
    EXPECT_NEAR(g / count, 144, 15);
    EXPECT_NEAR(b / count, 191, 15);
    EXPECT_NEAR(b / r, 4.0 / 3.0, 0.04);
}

TEST(Skin, StoneIsMottledFromDarkToNearlyWhite)
{
    int darkest = 255, lightest = 0, count = 0;
    double sum = 0, squares = 0;
    // The smaller radius, 0.85 instead of 0.97, keeps clear of the rim, whose lighting would widen
    // the range. Red alone can stand for brightness, as the test above ties green to it.
    forEachStonePixel(0.85, [&](int, int, const Colour& c) {
        darkest = std::min(darkest, c.r);
        lightest = std::max(lightest, c.r);
        sum += c.r;
        squares += double(c.r) * c.r;
        ++count;
    });
    const double mean = sum / count;
    EXPECT_GE(darkest, 50);
    EXPECT_LE(darkest, 85);
    EXPECT_GE(lightest, 215);
    // Standard deviation, taken as the root of the mean square less the squared mean. It rejects a
    // flat picture that reaches the extremes in only a few pixels.
    EXPECT_GT(std::sqrt(squares / count - mean * mean), 20.0);
}

TEST(Skin, RimIsLitFromTheUpperLeft)
{
    double upperLeft = 0, lowerRight = 0;
    int upperCount = 0, lowerCount = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double radius = ellipseRadius(x, y);
            if (radius < 0.95 || radius > 1.0 || !isBody(x, y))
                continue;
            // Only two opposite quadrants are compared, as light from the upper left separates
            // those most. The strict comparisons drop the middle column 134 and the middle row 52.
            if (x < kWidth / 2 && y < kHeight / 2) {
                upperLeft += skin().at(x, y).r;
                ++upperCount;
            } else if (x > kWidth / 2 && y > kHeight / 2) {
                lowerRight += skin().at(x, y).r;
                ++lowerCount;
            }
        }
    }
    ASSERT_GT(upperCount, 100);
    ASSERT_GT(lowerCount, 100);
    EXPECT_GT(upperLeft / upperCount, lowerRight / lowerCount + 60);
}

class SkinLettering : public testing::TestWithParam<LetteringCase> {};

TEST_P(SkinLettering, InkStaysInItsBandAndFillsItsRows)
{
    const LetteringCase& lettering = GetParam();
    // Starts inside out, so the first ink pixel sets all four edges; with no ink at all the count
    // check fails.
    Box ink{kWidth, kHeight, -1, -1};
    int count = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (skin().at(x, y) != lettering.ink)
                continue;
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x),
                   std::max(ink.bottom, y)};
            ++count;
        }
    }
    EXPECT_GE(count, lettering.minInk);
    EXPECT_EQ(ink.top, lettering.band.top);
    EXPECT_EQ(ink.bottom, lettering.band.bottom - 1) << "the shadow takes the last row";
    // The side edges have six pixels of play while the rows must match exactly. The + 1 allows for
    // the shadow's extra column, so the caption's last ink column may be anything from 159 to 171.
    EXPECT_NEAR(ink.left, lettering.band.left, 6);
    EXPECT_NEAR(ink.right + 1, lettering.band.right, 6);
}

TEST_P(SkinLettering, EveryInkPixelCastsAShadowDownRight)
{
    const LetteringCase& lettering = GetParam();
    for (int y = lettering.band.top; y <= lettering.band.bottom; ++y) {
        // Widened by the same six pixels that the band test tolerates, so ink at the ends of a
        // line is checked too.
        for (int x = lettering.band.left - 6; x <= lettering.band.right + 6; ++x) {
            if (skin().at(x, y) != lettering.ink)
                continue;
            const Colour& below = skin().at(x + 1, y + 1);
            // Inside a stroke the neighbour is ink again, which covers the shadow; at the stroke's
            // edge the shadow must show.
            EXPECT_TRUE(below == lettering.ink || below == kLetterShadow)
                << "below right of (" << x << ", " << y << ") is " << below;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lettering, SkinLettering, testing::ValuesIn(kLettering),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace assets_test
