// The checked reader of a device-independent bitmap's header and colour
// table: the one place that parses them, for the DIB calls, LoadBitmap,
// icons and cursors.
//
// Headers of 40, 52, 56, 108 and 124 bytes are information headers, read by
// their first 40 bytes; 12 bytes is a core header with 3-byte colour
// entries; every other size is refused. Nothing is trusted: the header and
// the colour table must lie inside the bytes given, the dimensions inside
// the 16-bit coordinate space, header and table within 64 KB (one segment of
// the platform), and every size is computed so that it cannot overflow.
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"

#include <cstddef>
#include <cstdint>

namespace gdi {

enum class DibCompression : uint8_t { None, Rle8, Rle4 };

// What the colour table's entries are.
enum class DibTableKind : uint8_t {
    RgbQuad,      // information header, DIB_RGB_COLORS: blue, green, red, 0
    RgbTriple,    // core header, DIB_RGB_COLORS: blue, green, red
    PaletteIndex, // DIB_PAL_COLORS: 16-bit indices into the DC's palette
};

struct DibInfo {
    // The widest and tallest bitmap 16-bit coordinates can address.
    static constexpr int32_t MaxSide = 0x7FFF;

    uint32_t headerSize = 0;
    int32_t width = 0;
    // Rows, always positive; topDown says whether the first stored row is
    // the top one.
    int32_t height = 0;
    bool topDown = false;
    uint16_t bitCount = 0;
    DibCompression compression = DibCompression::None;
    // biSizeImage as stored (0 in core headers).
    uint32_t sizeImage = 0;
    DibTableKind tableKind = DibTableKind::RgbQuad;
    // The entries stored, which the bits follow in a packed bitmap, and
    // those of them a pixel can name (the rest of a pixel's range reads as
    // black).
    uint32_t tableEntries = 0;
    uint32_t usableEntries = 0;
    const uint8_t* table = nullptr;
    // Bytes of one uncompressed row, padded to 4.
    uint32_t stride = 0;

    bool isCore() const { return headerSize == 12; }
    bool isCompressed() const { return compression != DibCompression::None; }
    uint32_t entrySize() const {
        return tableKind == DibTableKind::RgbQuad ? 4 : tableKind == DibTableKind::RgbTriple ? 3 : 2;
    }
    uint32_t tableBytes() const { return tableEntries * entrySize(); }
    // Header and colour table: where a packed bitmap's bits begin.
    uint32_t bitsOffset() const { return headerSize + tableBytes(); }
    // Bytes of the uncompressed image.
    uint64_t imageBytes() const { return static_cast<uint64_t>(stride) * static_cast<uint64_t>(height); }
    // The stored row that is row y counted from the top.
    int32_t storedRow(int32_t y) const { return topDown ? y : height - 1 - y; }
};

// Reads the header and finds the colour table within the first size bytes
// of data (colorUse is DIB_RGB_COLORS or DIB_PAL_COLORS). False for anything
// this layer cannot draw: an unknown header size, planes other than 1, a bit
// count other than 1, 4, 8, 16, 24 and 32, compression other than BI_RGB,
// BI_RLE8 with 8 bits and BI_RLE4 with 4 bits (bottom-up only), a side of 0
// or beyond 32767, or a header or table past size.
bool readDibInfo(const uint8_t* data, size_t size, UINT colorUse, DibInfo& info);
// The header alone, for calls that take a header without a colour table
// (CreateDIBitmap's description of the bitmap to make): table stays null.
bool readDibHeader(const uint8_t* data, size_t size, UINT colorUse, DibInfo& info);

// The bytes an uncompressed row of that width and bit count takes.
constexpr uint32_t dibStride(int32_t width, int bitCount) {
    return static_cast<uint32_t>(((static_cast<uint64_t>(width) * static_cast<uint64_t>(bitCount) + 31) / 32) * 4);
}

// The colour-table index of pixel x of a row of 1, 4 or 8 bits per pixel.
inline uint32_t dibIndexAt(const uint8_t* row, int bitCount, int32_t x) {
    switch (bitCount) {
    case 1:
        return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case 4:
        return (x & 1) ? (row[x >> 1] & 0x0F) : (row[x >> 1] >> 4);
    default:
        return row[x];
    }
}

// Pixel x of a row of 16 (5-5-5, channels shifted left by three), 24 or
// 32 bits per pixel as 0x00RRGGBB.
inline uint32_t dibRgbAt(const uint8_t* row, int bitCount, int32_t x) {
    if (bitCount == 16) {
        const uint8_t* p = row + static_cast<size_t>(x) * 2;
        uint32_t v = p[0] | (p[1] << 8);
        return (((v >> 10) & 31) << 19) | (((v >> 5) & 31) << 11) | ((v & 31) << 3);
    }
    const uint8_t* p = row + static_cast<size_t>(x) * (bitCount == 24 ? 3 : 4);
    return (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[0];
}

} // namespace gdi
