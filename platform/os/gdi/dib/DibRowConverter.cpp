#include "platform/os/gdi/dib/DibRowConverter.h"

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
    } else if (colors.format() == PixelFormat::Indexed8) {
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
        CacheSlot& slot = cache_[(rgb * 2654435761u) >> 20];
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

template <class Pixel> void DibRowConverter<Pixel>::convert(const uint8_t* row, int32_t x, int32_t n, Pixel* out) {
    const Pixel* table = table_.data();
    switch (bitCount_) {
    case 1:
        for (int32_t i = 0; i < n; ++i) {
            int32_t px = x + i;
            out[i] = table[(row[px >> 3] >> (7 - (px & 7))) & 1];
        }
        return;
    case 4:
        for (int32_t i = 0; i < n; ++i) {
            int32_t px = x + i;
            out[i] = table[(px & 1) ? (row[px >> 1] & 0x0F) : (row[px >> 1] >> 4)];
        }
        return;
    case 8: {
        const uint8_t* in = row + x;
        int32_t i = 0;
        for (; i + 4 <= n; i += 4) {
            Pixel a = table[in[i]], b = table[in[i + 1]], c = table[in[i + 2]], d = table[in[i + 3]];
            out[i] = a;
            out[i + 1] = b;
            out[i + 2] = c;
            out[i + 3] = d;
        }
        for (; i < n; ++i)
            out[i] = table[in[i]];
        return;
    }
    default:
        for (int32_t i = 0; i < n; ++i)
            out[i] = trueColor(dibRgbAt(row, bitCount_, x + i));
        return;
    }
}

template <class Pixel>
void DibRowConverter<Pixel>::gather(const uint8_t* row, const int32_t* columns, int32_t n, Pixel* out) {
    const Pixel* table = table_.data();
    switch (bitCount_) {
    case 1:
        for (int32_t i = 0; i < n; ++i) {
            int32_t px = columns[i];
            out[i] = table[(row[px >> 3] >> (7 - (px & 7))) & 1];
        }
        return;
    case 4:
        for (int32_t i = 0; i < n; ++i) {
            int32_t px = columns[i];
            out[i] = table[(px & 1) ? (row[px >> 1] & 0x0F) : (row[px >> 1] >> 4)];
        }
        return;
    case 8:
        for (int32_t i = 0; i < n; ++i)
            out[i] = table[row[columns[i]]];
        return;
    default:
        for (int32_t i = 0; i < n; ++i)
            out[i] = trueColor(dibRgbAt(row, bitCount_, columns[i]));
        return;
    }
}

template class DibRowConverter<uint8_t>;
template class DibRowConverter<uint32_t>;

} // namespace gdi
