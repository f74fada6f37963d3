/*
 * Converts bitmap rows to destination pixels, with the costly colour matching done as rarely as
 * possible. The constructor prepares either a 256-entry table for indexed bitmaps or, for true
 * colour onto an 8-bit format, an empty cache that trueColor fills as colours turn up. convert
 * reads a run of neighbouring pixels, while gather and gatherStepped read chosen columns and
 * mostly share gatherAt. None of them checks columns against the row's width, so callers must pass
 * columns that lie in the row.
 */
#include "platform/os/gdi/dib/DibRowConverter.h"

#include <cstring>

namespace gdi {

namespace {

constexpr RgbColor Black{0, 0, 0};

RgbColor tableColor(const DibInfo& info, unsigned i) {
    const uint8_t* e = info.table + static_cast<size_t>(i) * info.entrySize();
    return {e[2], e[1], e[0]};
}

} // namespace

template <class Pixel>
DibRowConverter<Pixel>::DibRowConverter(const DibInfo& info, int rowBitCount, const DeviceColors& colors)
    : bitCount_(rowBitCount), colors_(colors) {
    // The test is on the bitmap's depth, not on rowBitCount: a 4-bit RLE image has rows of 8-bit
    // indices but at most 16 usable entries. Filling all 256 slots means that any byte in such a
    // row finds a value, black from the first unusable index on.
    if (info.bitCount <= 8) {
        Pixel black = static_cast<Pixel>(colors.pixelForRgb(Black));
        for (unsigned i = 0; i < 256; ++i) {
            if (i >= info.usableEntries) {
                table_[i] = black;
            } else if (info.tableKind == DibTableKind::PaletteIndex) {
                const uint8_t* e = info.table + static_cast<size_t>(i) * 2;
                table_[i] = static_cast<Pixel>(colors.pixelForEntry(static_cast<unsigned>(e[0] | (e[1] << 8))));
            } else {
                table_[i] = static_cast<Pixel>(colors.pixelForRgb(tableColor(info, i)));
            }
        }
        // The lookup is set from the finished table, so this has to follow the loop.
        lookup_.set(table_);
    } else if (colors.format() == PixelFormat::Indexed8) {
        // make_unique value-initialises the slots, so every key starts at 0, which marks a slot as
        // unused.
        cache_ = std::make_unique<CacheSlot[]>(CacheSize);
    }
}

template <class Pixel> Pixel DibRowConverter<Pixel>::trueColor(uint32_t rgb) {
    switch (colors_.format()) {
    case PixelFormat::Rgb32:
        return static_cast<Pixel>(rgb);
    case PixelFormat::Mono:
        return static_cast<Pixel>(monoPixelOf(rgbOfRgb32(rgb)));
    case PixelFormat::Indexed8: {
        // The product wraps at 32 bits and the shift keeps its top 12, giving a slot from 0 to
        // 4095, which matches CacheSize. Changing one means changing the other.
        CacheSlot& slot = cache_[(rgb * 2654435761u) >> 20];
        // Bit 24 lies above the colour, so black gets the key 0x01000000 and cannot be mistaken
        // for an unused slot. Two colours that share a slot replace each other, which costs a new
        // search but never gives a wrong index.
        uint32_t key = rgb | 0x01000000u;
        if (slot.key != key) {
            slot.key = key;
            slot.value = static_cast<uint8_t>(colors_.pixelForRgb(rgbOfRgb32(rgb)));
        }
        return static_cast<Pixel>(slot.value);
    }
    }
    return 0;
}

namespace {

// True-colour rows straight into 0x00RRGGBB, pixel x of the row for each
// out[i] at columns(i).
template <class Columns> void rgbRow(const uint8_t* row, int bitCount, int32_t n, uint32_t* out, Columns columns) {
    switch (bitCount) {
    case 16:
        for (int32_t i = 0; i < n; ++i) {
            const uint8_t* p = row + static_cast<size_t>(columns(i)) * 2;
            uint32_t v = p[0] | (p[1] << 8);
            out[i] = (((v >> 10) & 31) << 19) | (((v >> 5) & 31) << 11) | ((v & 31) << 3);
        }
        return;
    case 24:
        for (int32_t i = 0; i < n; ++i) {
            const uint8_t* p = row + static_cast<size_t>(columns(i)) * 3;
            out[i] = (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[0];
        }
        return;
    default:
        for (int32_t i = 0; i < n; ++i) {
            uint32_t v;
            // memcpy allows a row position of any alignment. On a little-endian machine the bytes
            // blue, green, red and unused load as 0xXXRRGGBB, and the mask clears the unused byte.
            std::memcpy(&v, row + static_cast<size_t>(columns(i)) * 4, 4);
            out[i] = v & 0x00FFFFFF;
        }
        return;
    }
}

} // namespace

template <class Pixel> void DibRowConverter<Pixel>::convert(const uint8_t* row, int32_t x, int32_t n, Pixel* out) {
    const Pixel* table = table_.data();
    switch (bitCount_) {
    case 1:
        for (int32_t i = 0; i < n; ++i) {
            int32_t px = x + i;
            // The leftmost pixel is the highest bit: px = 10 reads byte 1 and shifts it right by
            // 5.
            out[i] = table[(row[px >> 3] >> (7 - (px & 7))) & 1];
        }
        return;
    case 4:
        for (int32_t i = 0; i < n; ++i) {
            int32_t px = x + i;
            // The even pixel of each pair is the high half of the byte: px = 2 takes the high four
            // bits of byte 1, px = 3 the low four.
            out[i] = table[(px & 1) ? (row[px >> 1] & 0x0F) : (row[px >> 1] >> 4)];
        }
        return;
    case 8:
        lookup_.run(row + x, n, out);
        return;
    default:
        // rgbRow writes uint32_t, so this branch must not be compiled for the 8-bit Pixel. The
        // format is still tested at run time, as the size of Pixel alone does not settle it.
        if constexpr (sizeof(Pixel) == 4) {
            if (colors_.format() == PixelFormat::Rgb32) {
                rgbRow(row, bitCount_, n, out, [x](int32_t i) { return x + i; });
                return;
            }
        }
        for (int32_t i = 0; i < n; ++i)
            out[i] = trueColor(dibRgbAt(row, bitCount_, x + i));
        return;
    }
}

// Takes the columns as a callable so that a list and a computed step share one set of loops;
// columns may repeat or run backwards, as each pixel is fetched independently.
template <class Pixel>
template <class Columns>
void DibRowConverter<Pixel>::gatherAt(const uint8_t* row, int32_t n, Pixel* out, Columns columns) {
    const Pixel* table = table_.data();
    switch (bitCount_) {
    case 1:
        for (int32_t i = 0; i < n; ++i) {
            int32_t px = columns(i);
            out[i] = table[(row[px >> 3] >> (7 - (px & 7))) & 1];
        }
        return;
    case 4:
        for (int32_t i = 0; i < n; ++i) {
            int32_t px = columns(i);
            out[i] = table[(px & 1) ? (row[px >> 1] & 0x0F) : (row[px >> 1] >> 4)];
        }
        return;
    case 8:
        for (int32_t i = 0; i < n; ++i)
            out[i] = table[row[columns(i)]];
        return;
    default:
        if constexpr (sizeof(Pixel) == 4) {
            if (colors_.format() == PixelFormat::Rgb32) {
                rgbRow(row, bitCount_, n, out, columns);
                return;
            }
        }
        for (int32_t i = 0; i < n; ++i)
            out[i] = trueColor(dibRgbAt(row, bitCount_, columns(i)));
        return;
    }
}

template <class Pixel>
void DibRowConverter<Pixel>::gather(const uint8_t* row, const int32_t* columns, int32_t n, Pixel* out) {
    gatherAt(row, n, out, [columns](int32_t i) { return columns[i]; });
}

template <class Pixel>
void DibRowConverter<Pixel>::gatherStepped(const uint8_t* row, const ColumnStep& step, int32_t n, Pixel* out) {
    // Every column is one of the row's, so the position never goes below 0:
    // with the base folded in, the column is the position's top half.
    uint64_t at = static_cast<uint64_t>(step.start) + (static_cast<uint64_t>(step.base) << 32);
    // A negative step becomes a large unsigned value, and adding it wraps round to a smaller
    // position: from column 5, a step of minus one column leads to column 4.
    const uint64_t delta = static_cast<uint64_t>(step.step);
    auto next = [&at, delta] {
        size_t column = static_cast<size_t>(at >> 32);
        at += delta;
        return column;
    };
    if (bitCount_ == 8) {
        const Pixel* table = table_.data();
        for (int32_t i = 0; i < n; ++i)
            out[i] = table[row[next()]];
        return;
    }
    if constexpr (sizeof(Pixel) == 4) {
        if (bitCount_ == 32 && colors_.format() == PixelFormat::Rgb32) {
            // Two pixels to a store, their fourth bytes masked together, and
            // four positions from one so that the additions do not chain
            // from pixel to pixel.
            const uint64_t delta2 = delta * 2, delta3 = delta * 3, delta4 = delta * 4;
            auto pixelAt = [row](uint64_t position) {
                uint32_t v;
                std::memcpy(&v, row + (position >> 32) * 4, 4);
                return static_cast<uint64_t>(v);
            };
            int32_t i = 0;
            // With n = 10 this loop runs twice and writes 8 pixels; at has then moved on by eight
            // steps, so the loop after it carries on with the last 2.
            for (; i + 4 <= n; i += 4, at += delta4) {
                uint64_t a = (pixelAt(at) | (pixelAt(at + delta) << 32)) & 0x00FFFFFF00FFFFFFu;
                uint64_t b = (pixelAt(at + delta2) | (pixelAt(at + delta3) << 32)) & 0x00FFFFFF00FFFFFFu;
                std::memcpy(out + i, &a, 8);
                std::memcpy(out + i + 2, &b, 8);
            }
            for (; i < n; ++i, at += delta)
                out[i] = static_cast<uint32_t>(pixelAt(at)) & 0x00FFFFFF;
            return;
        }
    }
    // What is left here is 1, 4, 16 and 24 bits, and 32 bits onto other formats; each column is
    // worked out from its index instead of a running position.
    const ColumnStep s = step;
    gatherAt(row, n, out, [s](int32_t i) { return s.column(i); });
}

// The header declares these two instantiations extern, so they have to be defined here; a further
// Pixel type would need its own line in both places.
template class DibRowConverter<uint8_t>;
template class DibRowConverter<uint32_t>;

} // namespace gdi
