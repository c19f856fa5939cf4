/*
 * Loads bitmaps from the module's resources on first request and hands out small numbers for them.
 * Bitmaps are added but not removed until the table is destroyed, which deletes them all, so a
 * handle stays good for the table's life, and whatever draws the bitmaps must be done with them by
 * then.
 */
#include "PictureTable.h"

#include "Resources.h"

#include <windows.h>

namespace glimmox::win32 {

namespace {

int resourceOf(Asset asset)
{
    switch (asset) {
    case Asset::Skin: return IDB_SKIN;
    case Asset::CloseNormal: return IDB_CLOSE_NORMAL;
    case Asset::ClosePressed: return IDB_CLOSE_PRESSED;
    case Asset::MinNormal: return IDB_MIN_NORMAL;
    case Asset::MinPressed: return IDB_MIN_PRESSED;
    case Asset::None: break;
    }
    return 0;
}

} // namespace

PictureTable::PictureTable(ModuleRef module) : module_(module) {}

PictureTable::~PictureTable()
{
    for (BitmapRef bitmap : bitmaps_)
        DeleteObject(bitmap);
}

PictureHandle PictureTable::load(Asset asset)
{
    if (const auto found = loaded_.find(asset); found != loaded_.end())
        return found->second;
    const int resource = resourceOf(asset);
    // A failed load is not remembered, so asking again tries again.
    if (resource == 0)
        return kNoPicture;
    auto* bitmap = static_cast<HBITMAP>(
        LoadImageW(module_, MAKEINTRESOURCEW(resource), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (bitmap == nullptr)
        return kNoPicture;
    bitmaps_.push_back(bitmap);
    // Taken after the push, the size is the new index plus one: the first bitmap gets handle 1 and
    // sits at index 0.
    const PictureHandle handle = bitmaps_.size();
    loaded_.emplace(asset, handle);
    return handle;
}

BitmapRef PictureTable::bitmap(PictureHandle picture) const
{
    if (picture == kNoPicture || picture > bitmaps_.size())
        return nullptr;
    return bitmaps_[picture - 1];
}

} // namespace glimmox::win32
