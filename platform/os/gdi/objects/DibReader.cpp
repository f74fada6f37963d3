/*
 * Decodes an uncompressed bitmap held in memory, pixel by pixel. parse() has to succeed first: it
 * checks the header against the block's size and notes where the colour table, image and mask lie.
 * The lookups then work from those notes, with toSurface going through colorAt, and colorAt
 * through indexAt for images with a colour table. The pixels are not copied, so the block given to
 * parse() must outlive the lookups. Coordinates are not checked and must lie inside width and
 * height.
 */
#include "platform/os/gdi/objects/DibReader.h"

#include "platform/os/gdi/startup/GdiState.h"
#include "platform/os/gdi/surface/PixelColor.h"

#include <cstring>

namespace gdi {

namespace {

// The top byte is made unsigned first, since a value of 128 or more shifted by 24 does not fit a
// signed int.
uint32_t read32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// The widest and tallest bitmap the 16-bit coordinates can address.
constexpr int32_t MaxSide = 0x7FFF;

// Rows are padded to 4 bytes: 10 pixels take 4 bytes at 1 bit each and 32 bytes at 24 bits.
uint64_t rowBytesOf(int width, int bitsPerPixel) {
    return ((static_cast<uint64_t>(width) * bitsPerPixel + 31) / 32) * 4;
}

} // namespace

bool DibReader::parse(const uint8_t* data, uint32_t size, bool imageAndMask) {
    if (!data || size < 40)
        return false;
    uint32_t headerSize = read32(data);
    if (headerSize < 40 || headerSize > size)
        return false;
    int32_t width = static_cast<int32_t>(read32(data + 4));
    int32_t height = static_cast<int32_t>(read32(data + 8));
    uint16_t planes = read16(data + 12);
    uint16_t bpp = read16(data + 14);
    uint32_t compression = read32(data + 16);
    uint32_t colorsUsed = read32(data + 32);
    if (planes != 1 || compression != 0)
        return false;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24)
        return false;
    topDown_ = height < 0;
    // Has to come before the negation below, because the positive counterpart of INT32_MIN does
    // not fit 32 bits.
    if (height == INT32_MIN)
        return false;
    int32_t rows = topDown_ ? -height : height;
    if (imageAndMask) {
        // A header height of 64 means 32 image rows and 32 mask rows, so an odd height cannot be
        // split; top-down pairs are refused.
        if (topDown_ || rows % 2 != 0)
            return false;
        rows /= 2;
    }
    if (width <= 0 || rows <= 0 || width > MaxSide || rows > MaxSide)
        return false;

    uint64_t tableCount = 0;
    if (bpp <= 8) {
        uint64_t full = 1u << bpp;
        // A count of 0 stands for the full table, 16 colours at 4 bits per pixel.
        tableCount = colorsUsed == 0 ? full : colorsUsed;
        if (tableCount > full)
            return false;
    }
    // The parts follow one another as header, table, image and mask, summed in 64 bits so that
    // large fields cannot wrap past the size check. A 32 x 32 icon of 4 bits with a 40-byte header
    // needs 40 + 64 + 512 + 128 = 744 bytes.
    uint64_t offset = headerSize + tableCount * 4;
    uint64_t rowBytes = rowBytesOf(width, bpp);
    uint64_t imageBytes = rowBytes * static_cast<uint64_t>(rows);
    uint64_t maskRowBytes = imageAndMask ? rowBytesOf(width, 1) : 0;
    uint64_t maskBytes = maskRowBytes * static_cast<uint64_t>(rows);
    if (offset + imageBytes + maskBytes > size)
        return false;

    colors_.clear();
    for (uint64_t i = 0; i < tableCount; ++i) {
        const uint8_t* q = data + headerSize + i * 4;
        // Table entries are stored blue, green, red, so the bytes are taken in reverse; the fourth
        // is not read.
        colors_.push_back({q[2], q[1], q[0]});
    }
    width_ = width;
    height_ = rows;
    bitsPerPixel_ = bpp;
    bits_ = data + offset;
    rowBytes_ = static_cast<uint32_t>(rowBytes);
    mask_ = imageAndMask ? bits_ + imageBytes : nullptr;
    maskRowBytes_ = static_cast<uint32_t>(maskRowBytes);
    return true;
}

const uint8_t* DibReader::rowOf(const uint8_t* bits, uint32_t rowBytes, int y) const {
    // Bottom-up bitmaps store their last row first: with 32 rows, y = 0 is stored row 31.
    int stored = topDown_ ? y : height_ - 1 - y;
    return bits + static_cast<size_t>(stored) * rowBytes;
}

uint32_t DibReader::indexAt(int x, int y) const {
    const uint8_t* row = rowOf(bits_, rowBytes_, y);
    switch (bitsPerPixel_) {
    case 1:
        return (row[x / 8] >> (7 - x % 8)) & 1;
    case 4:
        // The left pixel of each pair is in the high half of the byte: x = 5 is the low half of
        // byte 2.
        return (row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0F;
    case 8:
        return row[x];
    }
    // Reached for 24-bit images, which have no indices; colorAt handles them before it asks for
    // one.
    return 0;
}

RgbColor DibReader::colorAt(int x, int y) const {
    if (bitsPerPixel_ == 24) {
        const uint8_t* p = rowOf(bits_, rowBytes_, y) + static_cast<size_t>(x) * 3;
        return {p[2], p[1], p[0]};
    }
    uint32_t index = indexAt(x, y);
    // An index past a short colour table reads as black, never past the end.
    return index < colors_.size() ? colors_[index] : RgbColor{};
}

bool DibReader::maskAt(int x, int y) const {
    if (!mask_)
        return false;
    const uint8_t* row = rowOf(mask_, maskRowBytes_, y);
    return (row[x / 8] >> (7 - x % 8)) & 1;
}

Surface DibReader::toSurface(PixelFormat format) const {
    Surface out(format, width_, height_);
    // Each pixel is converted by its colour, not its index, so the order of the bitmap's own table
    // does not carry over into the result.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            out.setPixel(x, y, pixelOfColor(format, colorAt(x, y), gdiState().systemPalette));
    return out;
}

} // namespace gdi
