// One image read from a pixel-art source: a palette index per pixel, or one
// of the two mask values for icons and cursors.
#pragma once

#include "platform/rc/CompileError.h"

#include <array>
#include <cstdint>
#include <vector>

namespace rc {

namespace pixel {
constexpr uint8_t Black = 0;
constexpr uint8_t White = 15;
constexpr uint8_t Transparent = 16; // the screen shows through (mask bit set, colour black)
constexpr uint8_t Inverted = 17;    // the screen is inverted (mask bit set, colour white)
} // namespace pixel

struct PixelImage {
    int width = 0;
    int height = 0;
    int hotspotX = 0;
    int hotspotY = 0;
    bool hasHotspot = false;
    std::vector<uint8_t> pixels; // row-major, top row first, standard palette indexes
    // The colour table as written: entry i is standard colour tableOrder[i].
    // The standard order unless the file has a 'palette' line.
    std::array<uint8_t, 16> tableOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    Location where; // the line that starts the image

    uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + x]; }
};

// The 16-colour standard palette, in the order the platform numbers it.
struct PaletteColour {
    uint8_t red, green, blue;
};
extern const PaletteColour kStandardPalette[16];

} // namespace rc
