/*
 * Keeps QRegions in a map under integer handles and builds new ones from rectangles or from rows
 * of spans. The create routines end in create(), which assigns the handle; combine() reads its
 * sources by value and overwrites an existing destination. An entry stays in the map until
 * release() erases it.
 */
#include "RegionTable.h"

#include "platform/RegionSpans.h"

#include <QList>
#include <QRect>

namespace glimmox::qt {

namespace {

// What CombineRgn answers, as gdi32 numbers it.
constexpr int kRegionError = 0;
constexpr int kNullRegion = 1;
constexpr int kComplexRegion = 3;

// One rectangle for each run of rows with the same span: the banded form QRegion keeps, so it
// takes the rectangles as they are.
QRegion fromSpans(const std::vector<SpanRow>& spans)
{
    QList<QRect> rects;
    for (const SpanRow& span : spans) {
        QRect* above = rects.isEmpty() ? nullptr : &rects.last();
        // QRect's right() and bottom() are inclusive, while span.right is exclusive. Rows 4 and 5
        // spanning 2 to 8 start as a rectangle with right() 7 and bottom() 4; 7+1 and 4+1 match,
        // so it grows to bottom 5.
        if (above && above->bottom() + 1 == span.y && above->left() == span.left &&
            above->right() + 1 == span.right)
            above->setBottom(span.y);
        else
            rects.append(QRect(span.left, span.y, span.right - span.left, 1));
    }
    QRegion region;
    region.setRects(rects.constData(), static_cast<int>(rects.size()));
    return region;
}

} // namespace

RegionHandle RegionTable::create(const QRegion& region)
{
    // The counter only rises, so a released handle finds nothing instead of a newer region.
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
    return create(fromSpans(EllipseSpans(left, top, right, bottom)));
}

RegionHandle RegionTable::createRoundRect(int left, int top, int right, int bottom, int cornerWidth,
                                          int cornerHeight)
{
    return create(fromSpans(RoundRectSpans(left, top, right, bottom, cornerWidth, cornerHeight)));
}

int RegionTable::combine(RegionHandle dest, RegionHandle src1, RegionHandle src2, int mode)
{
    // All three handles must be live, even src2 in copy mode, which does not read it. On failure
    // dest is unchanged.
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
    // Releasing the same handle twice returns true, then false.
    return regions_.erase(handle) != 0;
}

} // namespace glimmox::qt
