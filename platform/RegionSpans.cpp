#include "RegionSpans.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace glimmox {

namespace {

// Corners narrower or lower than this make a plain rectangle.
constexpr int kSmallestCurve = 2;

std::vector<SpanRow> rectangleSpans(int left, int top, int right, int bottom)
{
    // gdi32 turns a rectangle given back to front round, so an empty box, whose interior ends one
    // before it starts, covers the column or row just before it.
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    std::vector<SpanRow> rows;
    if (left == right)
        return rows;
    for (int y = top; y < bottom; ++y)
        rows.push_back({y, left, right});
    return rows;
}

// For an ellipse filling a box of width by height pixels, how far in from the box's sides each of
// its rows starts, for the rows from the middle one (height / 2) down to the last. The boundary is
// traced as a curve of pixels by Zingl's rasterizing algorithm, whose error term is the ellipse's
// implicit equation, scaled to stay integral, at the next pixel's centre: each step goes across,
// down or both, whichever leaves the smaller error. A row takes the inset at which the trace
// first reaches it, its outermost pixel.
std::vector<int> lowerInsets(int width, int height)
{
    const std::int64_t a = width - 1;
    const std::int64_t b = height - 1;
    const std::int64_t oddHeight = b % 2;
    const std::int64_t stepAcross = 8 * b * b;
    const std::int64_t stepDown = 8 * a * a;
    std::int64_t errorAcross = 4 * b * b * (1 - a);
    std::int64_t errorDown = 4 * a * a * (1 + oddHeight);
    std::int64_t error = errorAcross + errorDown + a * a * oddHeight;

    // The narrowest a row gets: the middle pixel of an odd width, the middle two of an even one.
    const int tip = (width - 1) / 2;
    std::vector<int> insets(static_cast<std::size_t>(height), 0);
    int x = 0;
    int y = height / 2;
    while (x <= width / 2 && y < height - 1) {
        const std::int64_t twice = 2 * error;
        if (twice >= errorAcross) {
            ++x;
            errorAcross += stepAcross;
            error += errorAcross;
        }
        if (twice <= errorDown) {
            ++y;
            errorDown += stepDown;
            error += errorDown;
            insets[static_cast<std::size_t>(y)] = std::min(x, tip);
        }
    }
    // An ellipse much taller than wide runs out of columns before it reaches its last rows: those
    // are its tip too.
    for (++y; y < height; ++y)
        insets[static_cast<std::size_t>(y)] = tip;
    return insets;
}

} // namespace

std::vector<SpanRow> RoundRectSpans(int left, int top, int right, int bottom, int cornerWidth,
                                    int cornerHeight)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    // The interior: the right column and the bottom row are not the region's.
    --right;
    --bottom;
    const int width = std::min(right - left, std::abs(cornerWidth));
    const int height = std::min(bottom - top, std::abs(cornerHeight));
    if (width < kSmallestCurve || height < kSmallestCurve)
        return rectangleSpans(left, top, right, bottom);

    const std::vector<int> insets = lowerInsets(width, height);
    const int middle = height / 2;
    const int last = height - 1;
    std::vector<SpanRow> rows;
    // The upper corners mirror the lower ones; between them the rows run the box's full width.
    for (int i = 0; i < middle; ++i)
        rows.push_back({top + i, left + insets[last - i], right - insets[last - i]});
    for (int y = top + middle; y <= bottom - height + middle; ++y)
        rows.push_back({y, left, right});
    for (int i = middle + 1; i < height; ++i)
        rows.push_back({bottom - height + i, left + insets[i], right - insets[i]});
    return rows;
}

std::vector<SpanRow> EllipseSpans(int left, int top, int right, int bottom)
{
    return RoundRectSpans(left, top, right, bottom, right - left, bottom - top);
}

} // namespace glimmox
