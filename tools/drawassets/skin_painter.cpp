#include "skin_painter.h"

#include "noise.h"
#include "pixel_font.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace glimmox::drawing {
namespace {

struct Rect {
    int left;
    int top;
    int right;  // inclusive
    int bottom; // inclusive
};

// The button tab, right and bottom exclusive, with a rounded top-right corner.
constexpr int kTabLeft = 196;
constexpr int kTabTop = 7;
constexpr int kTabRight = 239;
constexpr int kTabBottom = 30;
constexpr int kTabCornerRadius = 8;

constexpr Rect kTextWells[] = {{34, 30, 234, 50}, {34, 54, 234, 74}};
constexpr Rect kButtonWells[] = {{201, 10, 216, 23}, {219, 10, 234, 23}};

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kCaptionInk{128, 255, 128};
constexpr Rgb kCreditInk{255, 192, 192};
constexpr Rgb kLetterShadow{56, 56, 75};

constexpr const char* kCaption = "Glimmox";
constexpr const char* kCredit = "by Team Glimmox";
constexpr int kLetteringCentreX = 135;
constexpr int kCaptionTop = 9;
constexpr int kCreditTop = 83;
constexpr int kCaptionSpacing = 2;
constexpr int kCreditSpacing = 1;

// The stone: broad mottling, fine grain, single-pixel speckle, and faint pale
// veins where another noise field crosses its middle value. Each gain is the
// tone change across the whole range of its noise.
constexpr std::uint32_t kMottleSeed = 0x5EED0001u;
constexpr std::uint32_t kGrainSeed = 0x5EED0002u;
constexpr std::uint32_t kSpeckleSeed = 0x5EED0003u;
constexpr std::uint32_t kVeinSeed = 0x5EED0004u;
constexpr int kMottleCell = 32;
constexpr int kMottleOctaves = 5;
constexpr int kGrainCell = 4;
constexpr int kGrainOctaves = 2;
constexpr int kVeinCell = 64;
constexpr int kVeinOctaves = 5;
constexpr int kBaseTone = 141;
constexpr int kMottleGain = 360;
constexpr int kGrainGain = 50;
constexpr int kSpeckleGain = 24;
constexpr int kVeinWidth = 2600; // in noise units either side of the middle value
constexpr int kVeinGain = 60;
constexpr int kShadowKnee = 100; // darker tones are compressed to half their depth
constexpr int kDarkestTone = 64;
constexpr int kLightestTone = 250; // below 255 so that only the wells are pure white

// The rim bevel: how far in from the edge it reaches, and how strongly it lights.
constexpr int kBevelWidth = 5;
constexpr double kBevelStrength = 1.3;
constexpr double kHighlightReach = 0.6; // fraction of the way to white at full light

using Mask = Raster<std::uint8_t>;

std::int64_t square(std::int64_t v)
{
    return v * v;
}

bool insideEllipse(int x, int y)
{
    const std::int64_t w = kSkinWidth;
    const std::int64_t h = kSkinHeight;
    return square(2 * x + 1 - w) * square(h) + square(2 * y + 1 - h) * square(w) <=
           square(w) * square(h);
}

bool insideTab(int x, int y)
{
    if (x < kTabLeft || x >= kTabRight || y < kTabTop || y >= kTabBottom)
        return false;
    const int cornerX = kTabRight - kTabCornerRadius;
    const int cornerY = kTabTop + kTabCornerRadius;
    if (x < cornerX || y >= cornerY)
        return true;
    return square(2 * x + 1 - 2 * cornerX) + square(2 * y + 1 - 2 * cornerY) <=
           square(2 * kTabCornerRadius);
}

Mask bodyMask()
{
    Mask mask(kSkinWidth, kSkinHeight);
    for (int y = 0; y < kSkinHeight; ++y)
        for (int x = 0; x < kSkinWidth; ++x)
            mask.at(x, y) = insideEllipse(x, y) || insideTab(x, y);
    return mask;
}

// Red equals green and blue is four thirds of red (until blue saturates), so
// every tone keeps one hue.
Rgb toneColour(int tone)
{
    const int t = std::clamp(tone, 0, 255);
    return {static_cast<std::uint8_t>(t), static_cast<std::uint8_t>(t),
            static_cast<std::uint8_t>(std::min(255, (8 * t + 3) / 6))};
}

int centredNoise(int x, int y, int cell, int octaves, std::uint32_t seed)
{
    return fractalNoise(x, y, cell, octaves, seed) - kNoiseMax / 2;
}

int veinTone(int x, int y)
{
    const int offMiddle = std::abs(centredNoise(x, y, kVeinCell, kVeinOctaves, kVeinSeed));
    return offMiddle < kVeinWidth ? (kVeinWidth - offMiddle) * kVeinGain / kVeinWidth : 0;
}

int stoneTone(int x, int y)
{
    const int mottle = centredNoise(x, y, kMottleCell, kMottleOctaves, kMottleSeed);
    const int grain = centredNoise(x, y, kGrainCell, kGrainOctaves, kGrainSeed);
    const int speckle = static_cast<int>(hashPoint(x, y, kSpeckleSeed) >> 16) - kNoiseMax / 2;
    const int tone =
        kBaseTone +
        (mottle * kMottleGain + grain * kGrainGain + speckle * kSpeckleGain) / kNoiseMax +
        veinTone(x, y);
    const int softened = tone < kShadowKnee ? kShadowKnee - (kShadowKnee - tone) / 2 : tone;
    return std::clamp(softened, kDarkestTone, kLightestTone);
}

// Distance from each body pixel to the nearest pixel outside the body,
// capped at the bevel width; the picture border counts as outside.
Raster<double> edgeDistance(const Mask& body)
{
    Raster<double> distance(body.width(), body.height(), 0.0);
    for (int y = 0; y < body.height(); ++y) {
        for (int x = 0; x < body.width(); ++x) {
            if (!body.at(x, y))
                continue;
            int nearest = square(kBevelWidth);
            for (int dy = -kBevelWidth; dy <= kBevelWidth; ++dy) {
                for (int dx = -kBevelWidth; dx <= kBevelWidth; ++dx) {
                    const bool outside = !body.contains(x + dx, y + dy) || !body.at(x + dx, y + dy);
                    if (outside)
                        nearest = std::min(nearest, static_cast<int>(dx * dx + dy * dy));
                }
            }
            distance.at(x, y) = std::sqrt(static_cast<double>(nearest));
        }
    }
    return distance;
}

// A rounded bevel: rises steeply at the edge and flattens out inwards.
double bevelHeight(double distance)
{
    const double fall = 1.0 - std::min(distance, static_cast<double>(kBevelWidth)) / kBevelWidth;
    return 1.0 - fall * fall;
}

// Positive where the bevel faces the upper-left light, negative facing away.
double bevelLight(const Raster<double>& distance, int x, int y)
{
    auto heightAt = [&](int px, int py) {
        return distance.contains(px, py) ? bevelHeight(distance.at(px, py)) : 0.0;
    };
    return (heightAt(x + 1, y + 1) - heightAt(x - 1, y - 1)) * kBevelStrength;
}

int lightTone(int tone, double light)
{
    const double amount = std::clamp(light, -1.0, 1.0);
    const double lit =
        amount > 0 ? tone + (255 - tone) * amount * kHighlightReach : tone * (1.0 + amount);
    return static_cast<int>(std::lround(std::min(lit, static_cast<double>(kLightestTone))));
}

void paintStone(Image& image, const Mask& body)
{
    const Raster<double> distance = edgeDistance(body);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (body.at(x, y))
                image.at(x, y) = toneColour(lightTone(stoneTone(x, y), bevelLight(distance, x, y)));
        }
    }
}

int darkened(int tone)
{
    return tone * 9 / 20;
}

int lightened(int tone)
{
    return tone + (255 - tone) * 7 / 10;
}

void retone(Image& image, int x, int y, int (*change)(int))
{
    image.at(x, y) = toneColour(change(image.at(x, y).r));
}

// A white recess framed just outside: dark above and to the left, light
// below and to the right. The light edges also take the top-right and
// bottom-left corners, as on a classic sunken panel.
void paintWell(Image& image, const Rect& well)
{
    for (int x = well.left - 1; x <= well.right; ++x)
        retone(image, x, well.top - 1, darkened);
    for (int y = well.top; y <= well.bottom; ++y)
        retone(image, well.left - 1, y, darkened);
    for (int x = well.left - 1; x <= well.right + 1; ++x)
        retone(image, x, well.bottom + 1, lightened);
    for (int y = well.top - 1; y <= well.bottom; ++y)
        retone(image, well.right + 1, y, lightened);
    for (int y = well.top; y <= well.bottom; ++y)
        for (int x = well.left; x <= well.right; ++x)
            image.at(x, y) = kWhite;
}

void paintLettering(Image& image)
{
    drawTextCentred(image, kCaption, kLetteringCentreX, kCaptionTop,
                    {kCaptionInk, kLetterShadow, kCaptionSpacing});
    drawTextCentred(image, kCredit, kLetteringCentreX, kCreditTop,
                    {kCreditInk, kLetterShadow, kCreditSpacing});
}

} // namespace

Image paintSkin()
{
    Image image(kSkinWidth, kSkinHeight, kWhite);
    paintStone(image, bodyMask());
    for (const Rect& well : kTextWells)
        paintWell(image, well);
    for (const Rect& well : kButtonWells)
        paintWell(image, well);
    paintLettering(image);
    return image;
}

} // namespace glimmox::drawing
