// Reads packed device-independent bitmaps (a BITMAPINFOHEADER, its colour
// table and the bits) out of resource data, checking every field and size
// against the block before any pixel is touched.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/surface/Surface.h"
#include "platform/os/gdi/surface/SystemPalette.h"

#include <cstdint>
#include <vector>

namespace gdi {

class DibReader {
public:
    // False for a block that is not a readable uncompressed bitmap of 1, 4, 8
    // or 24 bits per pixel. With imageAndMask (icons and cursors), the header
    // height covers the image and the 1-bit AND mask below it, half each.
    bool parse(const uint8_t* data, uint32_t size, bool imageAndMask = false);

    int width() const { return width_; }
    int height() const { return height_; }
    int bitsPerPixel() const { return bitsPerPixel_; }
    const std::vector<RgbColor>& colors() const { return colors_; }

    // Colour-table index (bitmaps up to 8 bits) of a pixel, y counted from
    // the top.
    uint32_t indexAt(int x, int y) const;
    RgbColor colorAt(int x, int y) const;
    // The AND mask bit of icons and cursors.
    bool maskAt(int x, int y) const;

    // The image in format; a 1-bit image made monochrome keeps its bits as
    // they are looked up in the colour table (white gives 1).
    Surface toSurface(PixelFormat format) const;

private:
    const uint8_t* rowOf(const uint8_t* bits, uint32_t rowBytes, int y) const;

    int width_ = 0;
    int height_ = 0;
    int bitsPerPixel_ = 0;
    bool topDown_ = false;
    std::vector<RgbColor> colors_;
    const uint8_t* bits_ = nullptr;
    uint32_t rowBytes_ = 0;
    const uint8_t* mask_ = nullptr;
    uint32_t maskRowBytes_ = 0;
};

} // namespace gdi
