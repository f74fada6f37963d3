// Turns the rows of a device-dependent bitmap into rows of a
// device-independent bitmap of 1, 4, 8, 16, 24 or 32 bits per pixel, for
// GetDIBits.
//
// Formats of up to 8 bits per pixel get a colour table: black and white for
// 1 bit; the sixteen colours of the default palette for 4 bits; for 8 bits
// the system palette when the bitmap is in the 8-bit screen's format (its
// pixels are then copied as they are), else the entries of the DC's logical
// palette, black past its end. Each pixel takes the nearest colour of the
// table (the lowest index of equally near ones); with DIB_PAL_COLORS the
// table holds the indices of those colours in the logical palette. 16-bit
// pixels are 5-5-5, each channel's top five bits; 32-bit pixels leave
// their fourth byte 0.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/palette/SystemPalette.h"
#include "platform/os/gdi/surface/Surface.h"

#include <array>
#include <memory>
#include <vector>

namespace gdi {

class Palette;

class DibEncoder {
public:
    DibEncoder(PixelFormat source, int bitCount, const Palette* palette, const SystemPalette& system);

    int bitCount() const { return bitCount_; }
    // The colour table: its colours, and per entry the logical palette
    // index written for DIB_PAL_COLORS.
    const std::vector<RgbColor>& tableColors() const { return table_; }
    const std::vector<uint16_t>& tableIndices() const { return tableIndices_; }

    // Row y of the surface into out (a row of dibStride bytes, padding
    // zeroed).
    void encodeRow(const Surface& surface, int32_t y, uint8_t* out);

private:
    RgbColor colorOfPixel(uint32_t pixel) const;
    uint8_t nearestIndex(RgbColor color) const;
    uint8_t indexOfPixel(uint32_t pixel);

    PixelFormat source_;
    int bitCount_;
    const SystemPalette& system_;
    std::vector<RgbColor> table_;
    std::vector<uint16_t> tableIndices_;
    // Table indices of the source's pixel values (monochrome and 8-bit
    // sources), and a cache of matched colours (true-colour sources).
    std::array<uint8_t, 256> byPixel_{};
    bool copyPixels_ = false;
    struct CacheSlot {
        uint32_t key = 0;
        uint8_t value = 0;
    };
    std::unique_ptr<CacheSlot[]> cache_;
};

} // namespace gdi
