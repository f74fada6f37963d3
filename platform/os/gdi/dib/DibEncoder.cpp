/*
 * Chooses a colour table once, in the constructor, then packs surface pixels into DIB rows one row
 * per encodeRow call. Sources with at most 256 pixel values have each value's table index worked
 * out up front; Rgb32 sources match colours as they turn up and remember them in a cache. At 16
 * bits and more the table stays empty and the colours are written directly. Rows may be encoded in
 * any order, since the cache is all that a call changes.
 */
#include "platform/os/gdi/dib/DibEncoder.h"

#include "platform/os/gdi/dib/DibInfo.h"
#include "platform/os/gdi/palette/Palette.h"

#include <climits>
#include <cstring>

namespace gdi {

namespace {

constexpr size_t CacheSize = 4096;

// The sixteen colours of the default palette, in the order of a 4-bit
// bitmap's table: the eight dark ones with light grey, then dark grey and
// the eight bright ones.
std::vector<RgbColor> sixteenColors() {
    // Entries 0 to 7, entry 12 and entries 13 to 19 give 8 + 1 + 7 = 16 colours, so that every
    // index fits in four bits.
    std::vector<RgbColor> colors(staticColors, staticColors + 8);
    colors.push_back(staticColors[12]);
    colors.insert(colors.end(), staticColors + 13, staticColors + 20);
    return colors;
}

} // namespace

// The system palette is kept by reference and must outlive the encoder; the logical palette is
// read only in here.
DibEncoder::DibEncoder(PixelFormat source, int bitCount, const Palette* palette, const SystemPalette& system)
    : source_(source), bitCount_(bitCount), system_(system) {
    switch (bitCount) {
    case 1:
        table_ = {{0, 0, 0}, {255, 255, 255}};
        break;
    case 4:
        table_ = sixteenColors();
        break;
    case 8:
        if (source == PixelFormat::Indexed8) {
            table_.assign(system.colors().begin(), system.colors().end());
            copyPixels_ = true;
        } else if (palette) {
            // The table is filled up to 256 entries however short the palette is, because
            // GetDIBits sizes the caller's table by it.
            for (size_t i = 0; i < 256; ++i)
                table_.push_back(i < palette->entries.size() ? palette->colorOf(static_cast<unsigned>(i)) : RgbColor{});
        } else {
            table_.assign(256, RgbColor{});
        }
        break;
    default:
        return;
    }
    // DIB_PAL_COLORS writes, per entry, the logical palette's entry of that
    // colour.
    for (const RgbColor& c : table_)
        tableIndices_.push_back(static_cast<uint16_t>(palette ? palette->nearestEntry(c) : 0));
    if (source != PixelFormat::Rgb32) {
        for (uint32_t v = 0; v < 256; ++v)
            byPixel_[v] = copyPixels_ ? static_cast<uint8_t>(v) : nearestIndex(colorOfPixel(v));
    } else {
        // Fresh slots have key 0, which no pixel's key equals (see indexOfPixel).
        cache_ = std::make_unique<CacheSlot[]>(CacheSize);
    }
}

RgbColor DibEncoder::colorOfPixel(uint32_t pixel) const {
    switch (source_) {
    case PixelFormat::Mono:
        return (pixel & 1) ? RgbColor{255, 255, 255} : RgbColor{0, 0, 0};
    case PixelFormat::Indexed8:
        return system_.entry(static_cast<int>(pixel & 0xFF));
    case PixelFormat::Rgb32:
        return rgbOfRgb32(pixel);
    }
    return {};
}

uint8_t DibEncoder::nearestIndex(RgbColor color) const {
    size_t best = 0;
    int bestDistance = INT_MAX;
    for (size_t i = 0; i < table_.size(); ++i) {
        int d = colorDistance(table_[i], color);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return static_cast<uint8_t>(best);
}

uint8_t DibEncoder::indexOfPixel(uint32_t pixel) {
    if (source_ != PixelFormat::Rgb32)
        return byPixel_[pixel & 0xFF];
    // The shift leaves the top 12 bits of the product, 0 to 4095, which is exactly CacheSize:
    // change one and the other must follow. Colours that share a slot replace each other.
    CacheSlot& slot = cache_[(pixel * 2654435761u) >> 20];
    // Bit 24 marks a used slot: black has key 0x01000000, so it does not match an empty slot.
    uint32_t key = (pixel & 0x00FFFFFF) | 0x01000000u;
    if (slot.key != key) {
        slot.key = key;
        slot.value = nearestIndex(rgbOfRgb32(pixel));
    }
    return slot.value;
}

void DibEncoder::encodeRow(const Surface& surface, int32_t y, uint8_t* out) {
    const int32_t width = surface.width();
    // Pixels of 1 and 4 bits are ORed in, so the row has to start at zero.
    std::memset(out, 0, dibStride(width, bitCount_));
    for (int32_t x = 0; x < width; ++x) {
        uint32_t pixel = surface.pixel(x, y);
        switch (bitCount_) {
        case 1:
            // The leftmost pixel takes the highest bit: x = 10 goes to byte 1, bit 5.
            out[x >> 3] |= static_cast<uint8_t>(indexOfPixel(pixel) << (7 - (x & 7)));
            break;
        case 4:
            out[x >> 1] |= static_cast<uint8_t>(indexOfPixel(pixel) << ((x & 1) ? 0 : 4));
            break;
        case 8:
            out[x] = indexOfPixel(pixel);
            break;
        case 16: {
            RgbColor c = colorOfPixel(pixel);
            // Red 255, green 128, blue 0 become 31, 16, 0, so v is 0x7E00, stored as the bytes 00
            // 7E.
            uint16_t v = static_cast<uint16_t>(((c.red >> 3) << 10) | ((c.green >> 3) << 5) | (c.blue >> 3));
            out[x * 2] = static_cast<uint8_t>(v);
            out[x * 2 + 1] = static_cast<uint8_t>(v >> 8);
            break;
        }
        default: {
            RgbColor c = colorOfPixel(pixel);
            uint8_t* p = out + static_cast<size_t>(x) * (bitCount_ == 24 ? 3 : 4);
            p[0] = c.blue;
            p[1] = c.green;
            p[2] = c.red;
            break;
        }
        }
    }
}

} // namespace gdi
