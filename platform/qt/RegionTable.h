#pragma once

#include "platform/WindowingServices.h"

#include <QRegion>

#include <unordered_map>

namespace glimmox::qt {

// Region objects behind handles, counted so that a leak shows.
class RegionTable {
  public:
    RegionHandle create(const QRegion& region);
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
