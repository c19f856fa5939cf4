#pragma once

#include <vector>

namespace glimmox {

// One row of a region: the pixels left to right - 1 on row y.
struct SpanRow {
    int y, left, right;

    friend bool operator==(const SpanRow&, const SpanRow&) = default;
};

// The pixels of the regions that gdi32's CreateRoundRectRgn and CreateEllipticRgn make, row by
// row from the top, computed in plain integer arithmetic so that every windowing layer can build
// the same outline. A region from a box holds its interior only: the pixels of
// [left, right - 1) x [top, bottom - 1), one column and one row fewer than a rectangle's. On the
// curved edges each row ends at the pixel that lies nearest the ellipse through the centres of
// the box's extreme pixels. Boxes given back to front are turned round first, as gdi32 does.
std::vector<SpanRow> RoundRectSpans(int left, int top, int right, int bottom, int cornerWidth,
                                    int cornerHeight);

// The ellipse inscribed in the box: a rounded rectangle whose corner is the whole box.
std::vector<SpanRow> EllipseSpans(int left, int top, int right, int bottom);

} // namespace glimmox
