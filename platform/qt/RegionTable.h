#pragma once

#include "platform/WindowingServices.h"

#include <QRegion>

#include <unordered_map>

namespace glimmox::qt {

// Region objects behind handles, counted so that a leak shows, and the region routines that make
// and combine them, answering as gdi32's do.
class RegionTable {
  public:
    RegionHandle create(const QRegion& region);
    RegionHandle createRect(int left, int top, int right, int bottom);
    RegionHandle createEllipse(int left, int top, int right, int bottom);
    RegionHandle createRoundRect(int left, int top, int right, int bottom, int cornerWidth,
                                 int cornerHeight);
    int combine(RegionHandle dest, RegionHandle src1, RegionHandle src2, int mode);

    bool contains(RegionHandle handle) const { return regions_.count(handle) != 0; }
    QRegion get(RegionHandle handle) const;
    void set(RegionHandle handle, const QRegion& region);
    bool release(RegionHandle handle);
    std::size_t liveCount() const { return regions_.size(); }

  private:
    std::unordered_map<RegionHandle, QRegion> regions_;
    RegionHandle next_ = 1;
};

} // namespace glimmox::qt
