// Reads the text pixel-art format of icons, bitmaps and cursors (README.md).
#pragma once

#include "platform/rc/images/PixelImage.h"

#include <filesystem>
#include <string>
#include <vector>

namespace rc {

std::vector<PixelImage> readPixelArtFile(const std::filesystem::path& file);
std::vector<PixelImage> readPixelArt(const std::string& content, const std::string& fileName);

} // namespace rc
