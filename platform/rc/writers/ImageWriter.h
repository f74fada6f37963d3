// Bitmaps, icon images and cursor images in the platform's packed formats,
// and the directories that group icon and cursor images under one name.
#pragma once

#include "platform/rc/images/PixelImage.h"

#include <vector>

namespace rc {

// A packed 4-bit device-independent bitmap with the standard palette.
std::vector<uint8_t> writeBitmap(const PixelImage& image);

// One RT_ICON image: 4-bit colour bits, then the 1-bit mask; height doubled.
std::vector<uint8_t> writeIconImage(const PixelImage& image);

// One RT_CURSOR image: the hot spot, then a 1-bit image and mask; height doubled.
std::vector<uint8_t> writeCursorImage(const PixelImage& image);

struct DirectoryEntry {
    const PixelImage* image;
    uint32_t bytes; // size of the image resource
    uint16_t id;    // its RT_ICON or RT_CURSOR name
};

std::vector<uint8_t> writeIconDirectory(const std::vector<DirectoryEntry>& entries);
std::vector<uint8_t> writeCursorDirectory(const std::vector<DirectoryEntry>& entries);

} // namespace rc
