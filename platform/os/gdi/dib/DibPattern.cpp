/*
 * Makes brush patterns from bitmaps in two steps. takeDibPattern stores up to 8 x 8 colours in the
 * brush, not yet matched to any device; realizeDibPattern later turns them into pixel values
 * through the colours of the DC in use, repeating a smaller bitmap to fill the cell.
 */
#include "platform/os/gdi/dib/DibPattern.h"

#include "platform/os/gdi/dc/DeviceContext.h"
#include "platform/os/gdi/dib/RleDecoder.h"
#include "platform/os/gdi/objects/Brush.h"

#include <algorithm>
#include <vector>

namespace gdi {

namespace {

constexpr int Cell = 8;

COLORREF colorOfIndex(const DibInfo& info, uint32_t index) {
    if (index >= info.usableEntries)
        return PALETTERGB(0, 0, 0);
    const uint8_t* e = info.table + static_cast<size_t>(index) * info.entrySize();
    if (info.tableKind == DibTableKind::PaletteIndex)
        return PALETTEINDEX(e[0] | (e[1] << 8));
    return PALETTERGB(e[2], e[1], e[0]);
}

COLORREF colorAt(const DibInfo& info, const uint8_t* row, int bitCount, int32_t x) {
    // The bitmap's own depth decides whether a pixel is an index, while the bitCount argument
    // gives the layout of the row: a decoded 4-bit RLE row arrives with one index per byte, so
    // with 8.
    if (info.bitCount <= 8)
        return colorOfIndex(info, dibIndexAt(row, bitCount, x));
    uint32_t rgb = dibRgbAt(row, bitCount, x);
    return PALETTERGB(rgb >> 16, rgb >> 8, rgb);
}

} // namespace

bool takeDibPattern(const DibImage& image, Brush& brush) {
    const DibInfo& info = image.info;
    const int w = std::min<int>(info.width, Cell), h = std::min<int>(info.height, Cell);
    brush.dibWidth = w;
    brush.dibHeight = h;
    // Pixels that the RLE data never covers keep this black.
    brush.dibColors.assign(static_cast<size_t>(w * h), PALETTERGB(0, 0, 0));
    auto take = [&](int32_t stored, const uint8_t* row, int bitCount, const uint8_t* covered) {
        // For a bottom-up bitmap of 20 rows, stored row 19 is y = 0 and stored row 12 is y = 7;
        // stored rows 0 to 11 give y of 8 or more and are dropped.
        int32_t y = info.storedRow(stored);
        if (y >= h)
            return;
        for (int x = 0; x < w; ++x)
            if (!covered || covered[x])
                brush.dibColors[static_cast<size_t>(y * w + x)] = colorAt(info, row, bitCount, x);
    };
    if (!info.isCompressed()) {
        if (image.rowsPresent() < static_cast<uint32_t>(info.height))
            return false;
        for (int y = 0; y < h; ++y) {
            int32_t stored = info.storedRow(y);
            take(stored, image.bits + static_cast<size_t>(stored) * info.stride, info.bitCount, nullptr);
        }
        return true;
    }
    // The top rows of an RLE bitmap are its last stored ones.
    RleDecoder decoder(image.bits, image.rleBytes(), info.compression == DibCompression::Rle4, info.width, info.height);
    std::vector<uint8_t> indices(static_cast<size_t>(info.width));
    // The decoder only moves forward, so every row before the wanted ones is decoded too, and take
    // drops those outside the cell.
    for (int32_t stored = 0; decoder.nextRow(indices.data()); ++stored)
        take(stored, indices.data(), 8, decoder.covered());
    return true;
}

bool realizeDibPattern(DeviceContext& dc, const Brush& brush, Pattern& pattern) {
    if (brush.dibWidth <= 0 || brush.dibHeight <= 0)
        return false;
    pattern.solid = false;
    DeviceColors colors = dc.colors();
    // The remainders tile the stored colours: with a width of 3, x = 7 takes column 1.
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell; ++x)
            pattern.cells[static_cast<size_t>(y * Cell + x)] = colors.pixelFor(
                brush.dibColors[static_cast<size_t>((y % brush.dibHeight) * brush.dibWidth + x % brush.dibWidth)]);
    return true;
}

} // namespace gdi
