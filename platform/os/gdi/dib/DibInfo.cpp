/*
 * Parses a bitmap's header from raw bytes and locates its colour table. readDibHeader tells the
 * header kind by its size field, has one of two field readers fill a local DibInfo, then checks
 * the sides and table size and derives the stride and usable entries. readDibInfo builds on it and
 * adds the table pointer. Both write to out only on success, so a refused bitmap leaves the
 * caller's DibInfo as it was.
 */
#include "platform/os/gdi/dib/DibInfo.h"

#include "platform/os/api/gdi.h"

namespace gdi {

namespace {

uint32_t read32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

constexpr uint32_t CoreHeaderSize = 12;
constexpr uint64_t MaxInfoBytes = 0x10000;

bool isInfoHeaderSize(uint32_t size) { return size == 40 || size == 52 || size == 56 || size == 108 || size == 124; }

bool readCoreHeader(const uint8_t* data, DibInfo& info) {
    // Core sides are unsigned 16-bit; core bitmaps are always bottom-up and
    // uncompressed.
    info.width = read16(data + 4);
    info.height = read16(data + 6);
    if (read16(data + 8) != 1)
        return false;
    info.bitCount = read16(data + 10);
    if (info.bitCount != 1 && info.bitCount != 4 && info.bitCount != 8 && info.bitCount != 24)
        return false;
    // A core header has no field for the number of colours, so the table is always full: 4 bits
    // give 1 << 4 = 16 entries, 24 bits give none.
    info.tableEntries = info.bitCount <= 8 ? 1u << info.bitCount : 0;
    return true;
}

bool readInfoHeader(const uint8_t* data, DibInfo& info) {
    int32_t width = static_cast<int32_t>(read32(data + 4));
    int32_t height = static_cast<int32_t>(read32(data + 8));
    if (read16(data + 12) != 1)
        return false;
    info.bitCount = read16(data + 14);
    uint32_t compression = read32(data + 16);
    info.sizeImage = read32(data + 20);
    uint32_t colorsUsed = read32(data + 32);
    switch (info.bitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        return false;
    }
    if (compression == BI_RLE8 && info.bitCount == 8)
        info.compression = DibCompression::Rle8;
    else if (compression == BI_RLE4 && info.bitCount == 4)
        info.compression = DibCompression::Rle4;
    else if (compression != BI_RGB)
        return false;
    // INT32_MIN has no positive counterpart.
    if (height == INT32_MIN)
        return false;
    info.topDown = height < 0;
    if (info.topDown && info.isCompressed())
        return false;
    info.width = width;
    info.height = info.topDown ? -height : height;
    // Tables of bitmaps with more than 8 bits per pixel only help palette
    // devices choose colours; the bits still follow them.
    uint32_t fullTable = info.bitCount <= 8 ? 1u << info.bitCount : 0;
    info.tableEntries = colorsUsed != 0 ? colorsUsed : fullTable;
    return true;
}

} // namespace

bool readDibHeader(const uint8_t* data, size_t size, UINT colorUse, DibInfo& out) {
    if (!data || size < 4 || (colorUse != DIB_RGB_COLORS && colorUse != DIB_PAL_COLORS))
        return false;
    DibInfo info;
    info.headerSize = read32(data);
    bool core = info.headerSize == CoreHeaderSize;
    if (!core && !isInfoHeaderSize(info.headerSize))
        return false;
    // The field readers use fixed offsets and check no size themselves, so this test has to come
    // before them.
    if (size < info.headerSize)
        return false;
    if (core ? !readCoreHeader(data, info) : !readInfoHeader(data, info))
        return false;
    if (info.width <= 0 || info.height <= 0 || info.width > DibInfo::MaxSide || info.height > DibInfo::MaxSide)
        return false;

    // entrySize() depends on tableKind, so the kind is set before the size test below.
    info.tableKind = colorUse == DIB_PAL_COLORS ? DibTableKind::PaletteIndex
                     : core                     ? DibTableKind::RgbTriple
                                                : DibTableKind::RgbQuad;
    // The platform reads the header and the table through one far pointer,
    // so both lie in one 64 KB segment; biClrUsed is 32 bits, so this is
    // tested in 64-bit arithmetic.
    if (info.headerSize + static_cast<uint64_t>(info.tableEntries) * info.entrySize() > MaxInfoBytes)
        return false;
    uint32_t fullTable = info.bitCount <= 8 ? 1u << info.bitCount : 0;
    // With 8 bits and 300 stored entries a pixel can name only 256, yet all 300 still count
    // towards where the bits begin. With 16 stored, indices from 16 up have no entry. Above 8 bits
    // the result is 0.
    info.usableEntries = info.tableEntries < fullTable ? info.tableEntries : fullTable;
    // The width is known to be positive here, which the unsigned arithmetic of dibStride relies
    // on. Five pixels of 24 bits are 120 bits, rounded up to 128, so 16 bytes.
    info.stride = dibStride(info.width, info.bitCount);
    out = info;
    return true;
}

bool readDibInfo(const uint8_t* data, size_t size, UINT colorUse, DibInfo& out) {
    DibInfo info;
    if (!readDibHeader(data, size, colorUse, info))
        return false;
    // The subtraction cannot wrap, since readDibHeader has made sure that size is at least
    // headerSize.
    if (info.tableBytes() > size - info.headerSize)
        return false;
    info.table = data + info.headerSize;
    out = info;
    return true;
}

} // namespace gdi
