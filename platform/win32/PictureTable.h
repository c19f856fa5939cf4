#pragma once

#include "Handles.h"
#include "platform/WindowingServices.h"

#include <map>
#include <vector>

namespace glimmox::win32 {

// The program's bitmaps, loaded once each from its resources. A picture handle names a bitmap
// here; windows and image controls that show the same handle share the one bitmap.
class PictureTable {
  public:
    explicit PictureTable(ModuleRef module);
    ~PictureTable();
    PictureTable(const PictureTable&) = delete;
    PictureTable& operator=(const PictureTable&) = delete;

    // The handle of the asset's bitmap; kNoPicture for Asset::None or a bitmap that won't load.
    PictureHandle load(Asset asset);
    // The bitmap a handle names, or null for kNoPicture and unknown handles.
    BitmapRef bitmap(PictureHandle picture) const;

  private:
    ModuleRef module_;
    std::vector<BitmapRef> bitmaps_; // a handle is an index plus one
    std::map<Asset, PictureHandle> loaded_;
};

} // namespace glimmox::win32
