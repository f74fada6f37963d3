// Turns rows of a device-independent bitmap into pixel values of one
// destination format.
//
// Bitmaps of up to 8 bits per pixel map their colour table once, through the
// destination's colours (DeviceColors), into a table of 256 ready pixel
// values; each pixel is then one lookup. Entries past the table read as
// black. True-colour bitmaps are converted per pixel: exactly on the
// true-colour screen (16-bit pixels as 5-5-5, each channel shifted left by
// three), by brightness onto monochrome, and through a cache of recent
// colours onto the 8-bit screen, where each colour needs a nearest-colour
// search.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/dib/DibInfo.h"
#include "platform/os/gdi/dib/IndexLookup.h"
#include "platform/os/gdi/palette/DeviceColors.h"
#include "platform/os/gdi/stretch/StretchGeometry.h"

#include <array>
#include <cstdint>
#include <memory>

namespace gdi {

template <class Pixel> class DibRowConverter {
public:
    // rowBitCount is the layout of the rows handed in: the DIB's own bit
    // count, or 8 for rows an RLE decoder unpacked to one index per byte.
    DibRowConverter(const DibInfo& info, int rowBitCount, const DeviceColors& colors);

    // Pixels [x, x + n) of row into out[0, n).
    void convert(const uint8_t* row, int32_t x, int32_t n, Pixel* out);
    // The pixels at columns[0, n) of row into out[0, n).
    void gather(const uint8_t* row, const int32_t* columns, int32_t n, Pixel* out);
    // The pixels at step.column(0, n) of row into out[0, n).
    void gatherStepped(const uint8_t* row, const ColumnStep& step, int32_t n, Pixel* out);

    // The ready value of colour-table index i (bitmaps up to 8 bits).
    Pixel tableValue(unsigned i) const { return table_[i & 0xFF]; }

private:
    template <class Columns> void gatherAt(const uint8_t* row, int32_t n, Pixel* out, Columns columns);
    Pixel trueColor(uint32_t rgb);

    int bitCount_;
    const DeviceColors& colors_;
    std::array<Pixel, 256> table_{};
    IndexLookup<Pixel> lookup_;
    // Onto the 8-bit screen: colours already matched, by a hash of the
    // colour; each slot holds the colour (bit 24 set when used) and its index.
    struct CacheSlot {
        uint32_t key = 0;
        uint8_t value = 0;
    };
    static constexpr size_t CacheSize = 4096;
    std::unique_ptr<CacheSlot[]> cache_;
};

extern template class DibRowConverter<uint8_t>;
extern template class DibRowConverter<uint32_t>;

} // namespace gdi
