#include "RegionTable.h"

namespace glimmox::qt {

RegionHandle RegionTable::create(const QRegion& region)
{
    const RegionHandle handle = next_++;
    regions_.emplace(handle, region);
    return handle;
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
