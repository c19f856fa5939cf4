#include "RegionTable.h"

#include <algorithm>

namespace glimmox::qt {

namespace {

// What CombineRgn answers, as gdi32 numbers it.
constexpr int kRegionError = 0;
constexpr int kNullRegion = 1;
constexpr int kComplexRegion = 3;

} // namespace

RegionHandle RegionTable::create(const QRegion& region)
{
    const RegionHandle handle = next_++;
    regions_.emplace(handle, region);
    return handle;
}

RegionHandle RegionTable::createRect(int left, int top, int right, int bottom)
{
    return create(QRegion(QRect(left, top, right - left, bottom - top)));
}

RegionHandle RegionTable::createEllipse(int left, int top, int right, int bottom)
{
    return create(QRegion(QRect(left, top, right - left, bottom - top), QRegion::Ellipse));
}

// A rectangle with corners rounded by an ellipse of the given size: two crossed rectangles and
// the four corner ellipses.
RegionHandle RegionTable::createRoundRect(int left, int top, int right, int bottom, int cornerWidth,
                                          int cornerHeight)
{
    const int w = right - left;
    const int h = bottom - top;
    const int cw = std::clamp(cornerWidth, 0, std::max(w, 0));
    const int ch = std::clamp(cornerHeight, 0, std::max(h, 0));
    QRegion region(QRect(left + cw / 2, top, w - 2 * (cw / 2), h));
    region += QRect(left, top + ch / 2, w, h - 2 * (ch / 2));
    if (cw > 0 && ch > 0) {
        for (const QPoint corner : {QPoint(left, top), QPoint(right - cw, top),
                                    QPoint(left, bottom - ch), QPoint(right - cw, bottom - ch)})
            region += QRegion(QRect(corner, QSize(cw, ch)), QRegion::Ellipse);
    }
    return create(region);
}

int RegionTable::combine(RegionHandle dest, RegionHandle src1, RegionHandle src2, int mode)
{
    if (!contains(dest) || !contains(src1) || !contains(src2))
        return kRegionError;
    if (mode == kRgnCopy)
        set(dest, get(src1));
    else if (mode == kRgnOr)
        set(dest, get(src1).united(get(src2)));
    else
        return kRegionError;
    return get(dest).isEmpty() ? kNullRegion : kComplexRegion;
}

QRegion RegionTable::get(RegionHandle handle) const
{
    const auto found = regions_.find(handle);
    return found == regions_.end() ? QRegion() : found->second;
}

void RegionTable::set(RegionHandle handle, const QRegion& region)
{
    const auto found = regions_.find(handle);
    if (found != regions_.end())
        found->second = region;
}

bool RegionTable::release(RegionHandle handle)
{
    return regions_.erase(handle) != 0;
}

} // namespace glimmox::qt
