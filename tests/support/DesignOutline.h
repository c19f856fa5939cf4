#pragma once

#include <functional>
#include <string>
#include <vector>

namespace glimmox::testing {

// A box of device pixels, right and bottom exclusive.
struct PixelBox {
    int left, top, right, bottom;

    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

enum class OutlinePixel { Inside, Outside, Either };

// The window's outline worked out from its design alone: the exact ellipse inscribed in its box
// united with the tab, a rectangle whose corners are quarters of an exact ellipse, each box
// converted from design pixels here. Regions made by a toolkit or by gdi32 approximate the curves
// by a pixel or so, so a pixel whose centre lies that close to a curve may go either way; every
// other pixel must be as the design says, and the outline must reach exactly as far as the
// design's on every side.
class DesignOutline {
  public:
    DesignOutline(double twipsPerPixelX, double twipsPerPixelY);

    OutlinePixel at(int x, int y) const;

    // The smallest box holding every pixel whose centre lies inside the outline.
    PixelBox bounds() const { return bounds_; }

    // What differs between the design and an outline that covers the pixels `covered` answers
    // true for, within `area`: one line per pixel (the first few) and one for the bounds.
    // Empty when they agree.
    std::vector<std::string> mismatches(const std::function<bool(int, int)>& covered,
                                        PixelBox area) const;

  private:
    bool containsPoint(double x, double y) const;

    PixelBox ellipse_, tab_;
    int cornerWidth_, cornerHeight_;
    PixelBox bounds_;
};

} // namespace glimmox::testing
