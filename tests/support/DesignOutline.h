#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace glimmox::testing {

// A box of device pixels, right and bottom exclusive.
struct PixelBox {
    int left, top, right, bottom;

    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// The window's outline worked out from its design alone: the ellipse's and the tab's boxes
// converted from design pixels here, each made into pixels by gdi32's region rule (the rows that
// the Windows routines give, as platform/RegionSpans computes them and tests/data measures them),
// and united. Every pixel must be as it says, with no band of doubt along the curves.
class DesignOutline {
  public:
    DesignOutline(double twipsPerPixelX, double twipsPerPixelY);

    bool covers(int x, int y) const { return pixels_.count({x, y}) != 0; }

    // The smallest box holding every pixel of the outline.
    PixelBox bounds() const { return bounds_; }

    // What differs between the design and an outline that covers the pixels `covered` answers
    // true for, within `area`: one line per pixel (the first few) and one for the bounds.
    // Empty when they agree.
    std::vector<std::string> mismatches(const std::function<bool(int, int)>& covered,
                                        PixelBox area) const;

  private:
    std::set<std::pair<int, int>> pixels_;
    PixelBox bounds_;
};

} // namespace glimmox::testing
