// A device-independent bitmap as the drawing calls read it: its header and
// colour table, and the bits with the number of bytes that may be read of
// them.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/dib/DibInfo.h"

#include <algorithm>

namespace gdi {

struct DibImage {
    DibInfo info;
    const uint8_t* bits = nullptr;
    size_t bitsSize = 0;

    // Uncompressed images: the whole rows present in the bits.
    uint32_t rowsPresent() const {
        uint64_t rows = info.stride ? bitsSize / info.stride : 0;
        return static_cast<uint32_t>(std::min<uint64_t>(rows, static_cast<uint64_t>(info.height)));
    }
    // Whether the bits hold the rows a call names (count rows from the
    // first the bits hold); an RLE image holds them all.
    bool holdsRows(int64_t count) const { return info.isCompressed() || count <= int64_t{rowsPresent()}; }
    // Compressed images: the bytes of RLE data, biSizeImage (or, where that
    // is 0, every byte there is).
    size_t rleBytes() const { return info.sizeImage != 0 ? std::min<size_t>(info.sizeImage, bitsSize) : bitsSize; }
};

// A packed bitmap: header, colour table and bits one after the other in the
// size bytes of data. Its bits must hold every row, or for RLE images the
// biSizeImage bytes.
bool readPackedDib(const uint8_t* data, size_t size, UINT colorUse, DibImage& image);

// The BITMAPINFO and the bits as the DIB calls take them, each bounded by
// the global memory block it lies in (see BlockExtent.h). Without a known
// end, an uncompressed image is taken to hold its rows and an RLE image its
// biSizeImage bytes; an RLE image with neither is refused, as there is
// nothing to bound its decoding, and so is one whose biSizeImage is more
// than its block holds. Whether the bits hold the rows of an uncompressed
// image is for each call to test (holdsRows): bands need only theirs.
bool readDibParts(const void* info, const void* bits, UINT colorUse, DibImage& image);

// The image of an icon or cursor: a header whose height counts the colour
// image and the 1-bit AND mask below it, uncompressed and bottom-up.
struct IconDib {
    DibImage image;
    const uint8_t* mask = nullptr;
    uint32_t maskStride = 0;

    bool maskBit(int32_t x, int32_t y) const {
        const uint8_t* row = mask + static_cast<size_t>(image.info.height - 1 - y) * maskStride;
        return (row[x / 8] >> (7 - x % 8)) & 1;
    }
};
bool readIconDib(const uint8_t* data, size_t size, IconDib& icon);

} // namespace gdi
