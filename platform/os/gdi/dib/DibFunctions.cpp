// Device-independent bitmaps into and out of device-dependent ones, and
// brushes made of them.
#include "platform/os/gdi/dc/DeviceContext.h"
#include "platform/os/gdi/dib/BlockExtent.h"
#include "platform/os/gdi/dib/DibEncoder.h"
#include "platform/os/gdi/dib/DibImage.h"
#include "platform/os/gdi/dib/DibPainter.h"
#include "platform/os/gdi/dib/DibPattern.h"
#include "platform/os/gdi/objects/Bitmap.h"
#include "platform/os/gdi/objects/Brush.h"
#include "platform/os/gdi/palette/Palette.h"
#include "platform/os/gdi/startup/GdiState.h"

#include <algorithm>
#include <cstring>

using namespace gdi;

namespace {

// Writing byte by byte gives little-endian fields at any alignment; bits above the low 16 are
// dropped.
void write16(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
void write32(uint8_t* p, uint32_t v) {
    write16(p, v);
    write16(p + 2, v >> 16);
}
uint32_t read32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// The colours of dc (its format is not used: the target is the bitmap's).
const Palette* paletteOf(HDC handle) {
    // Without a DC there is no palette; DibEncoder then writes 0 for each palette index.
    DeviceContext* dc = dcOf(handle);
    return dc ? dc->selectedPalette() : nullptr;
}

// The stored rows [start, start + lines) of an image of height rows that
// a call names, cut to the image.
int32_t rowsInBand(int32_t height, UINT start, UINT lines) {
    if (start >= static_cast<UINT>(height))
        return 0;
    return static_cast<int32_t>(std::min<uint32_t>(lines, static_cast<uint32_t>(height) - start));
}

// Sets the rows of the bitmap's surface from the image: the image's
// top-left pixel on the bitmap's, one to one.
int32_t setSurfaceFromDib(Surface& surface, const Palette* palette, const DibImage& image, UINT start, UINT lines) {
    // The result counts the image rows in the band, even where the surface is smaller and the
    // region passed to paintDib cuts them off.
    const DibInfo& info = image.info;
    int32_t band = rowsInBand(info.height, start, lines);
    if (band == 0 || !image.holdsRows(band))
        return 0;
    DibPaint paint;
    // The geometry covers the whole image even for a partial band; firstStored and storedCount say
    // which of its rows the bits hold.
    paint.geometry.dest = {0, 0, info.width, info.height};
    paint.geometry.source = paint.geometry.dest;
    paint.firstStored = static_cast<int32_t>(start);
    paint.storedCount = band;
    DeviceColors colors(surface.format(), palette, gdiState().systemPalette);
    paintDib(surface, Region(surface.bounds()), colors, image, paint);
    return band;
}

// A core header is the 12-byte one with 16-bit sizes. It has neither a compression field nor a
// signed height, so the defaults here stand for it.
struct RequestedHeader {
    uint32_t size = 0;
    bool core = false;
    bool topDown = false;
    int bitCount = 0;
    uint32_t compression = 0;
};

// The caller's header of GetDIBits: only its size, sign of the height,
// bit count and compression are read.
bool readRequest(const uint8_t* p, size_t available, RequestedHeader& out) {
    // The size field must be readable before it can be trusted to say how much more is needed.
    // UnknownExtent is the largest size_t, so it passes both length tests.
    if (available < 4)
        return false;
    out.size = read32(p);
    out.core = out.size == 12;
    bool info = out.size == 40 || out.size == 52 || out.size == 56 || out.size == 108 || out.size == 124;
    if ((!out.core && !info) || available < out.size)
        return false;
    if (out.core) {
        out.bitCount = read16(p + 10);
    } else {
        // A negative height asks for top-down rows; its magnitude is ignored, as GetDIBits uses
        // the bitmap's own height.
        out.topDown = static_cast<int32_t>(read32(p + 8)) < 0;
        out.bitCount = read16(p + 14);
        out.compression = read32(p + 16);
    }
    return true;
}

// The size field at offset 0 stays as the caller set it, and so do the resolution fields at 24 to
// 31 and whatever follows the first 40 bytes. The caller must have passed readRequest, which
// checks that the header is there.
void writeHeader(uint8_t* p, const RequestedHeader& h, int32_t width, int32_t height, int bitCount) {
    if (h.core) {
        write16(p + 4, static_cast<uint32_t>(width));
        write16(p + 6, static_cast<uint32_t>(height));
        write16(p + 8, 1);
        write16(p + 10, static_cast<uint32_t>(bitCount));
        return;
    }
    write32(p + 4, static_cast<uint32_t>(width));
    write32(p + 8, static_cast<uint32_t>(h.topDown ? -height : height));
    write16(p + 12, 1);
    write16(p + 14, static_cast<uint32_t>(bitCount));
    write32(p + 16, BI_RGB);
    // The product is formed in 64 bits before it is narrowed. A 10 x 5 bitmap at 24 bits has rows
    // of 30 bytes padded to 32, giving 160.
    write32(p + 20, static_cast<uint32_t>(dibStride(width, bitCount) * static_cast<uint64_t>(height)));
    // A colour count of 0 means the full table for the bit count, which is what DibEncoder
    // supplies.
    write32(p + 32, 0);
    write32(p + 36, 0);
}

// Other depths have to be turned away before encoding: DibEncoder would write them as four-byte
// pixels.
bool isDibBitCount(int bitCount) {
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
}

} // namespace

// The DC contributes only its palette; the target format is that of the bitmap's surface.
INT SetDIBits(HDC dc, HBITMAP handle, UINT start, UINT lines, LPCVOID bits, const BITMAPINFO* info, UINT colorUse) {
    Bitmap* bitmap = lookup<Bitmap>(handle);
    DibImage image;
    if (!bitmap || !readDibParts(info, bits, colorUse, image))
        return 0;
    return static_cast<INT>(setSurfaceFromDib(bitmap->surface, paletteOf(dc), image, start, lines));
}

HBITMAP CreateDIBitmap(HDC handle, const BITMAPINFOHEADER* header, DWORD init, LPCVOID bits, const BITMAPINFO* info,
                       UINT colorUse) {
    if (!isStarted() || !header)
        return 0;
    DibInfo described;
    // This header fixes only the new bitmap's size. The pixels are described by info, read
    // separately below, and the two sizes may differ: the image then lands at the top left.
    if (!readDibHeader(reinterpret_cast<const uint8_t*>(header), blockBytesFrom(header), DIB_RGB_COLORS, described))
        return 0;
    // The bitmap is in the DC's format: a memory DC that still holds its
    // 1 x 1 default bitmap makes a monochrome one.
    DeviceContext* dc = dcOf(handle);
    PixelFormat format = dc ? dc->format() : screenFormat();
    // No larger than the largest global memory block, as the platform's own
    // allocation of the bitmap would be.
    Surface pixels(format, described.width, described.height);
    if (pixels.isEmpty())
        return 0;
    HBITMAP made = registerObject(std::make_unique<Bitmap>(std::move(pixels)));
    Bitmap* bitmap = lookup<Bitmap>(made);
    // The bitmap now belongs to the object table, so it is reached through its handle; a failed
    // registration ends here.
    if (!bitmap)
        return 0;
    // Without CBM_INIT neither bits nor info is looked at.
    if (init & CBM_INIT) {
        DibImage image;
        if (!readDibParts(info, bits, colorUse, image) || !image.holdsRows(image.info.height)) {
            // The bitmap is already registered, so returning without destroying it would leak the
            // handle.
            destroyObject(bitmap);
            return 0;
        }
        // The line count is just an upper bound, which rowsInBand cuts to the image's height.
        setSurfaceFromDib(bitmap->surface, dc ? dc->selectedPalette() : nullptr, image, 0, DibInfo::MaxSide);
    }
    return made;
}

// Works in three depths: with no bits and a bit count of 0 it fills in the header alone; with no
// bits and a real bit count, the header and colour table; with bits, the rows as well. The first
// two return the bitmap's height, the last the number of rows written.
INT GetDIBits(HDC dc, HBITMAP handle, UINT start, UINT lines, LPVOID bits, LPBITMAPINFO info, UINT colorUse) {
    Bitmap* bitmap = lookup<Bitmap>(handle);
    if (!bitmap || !info || (colorUse != DIB_RGB_COLORS && colorUse != DIB_PAL_COLORS))
        return 0;
    auto* header = reinterpret_cast<uint8_t*>(info);
    size_t infoBytes = blockBytesFrom(info);
    RequestedHeader request;
    if (!readRequest(header, infoBytes, request))
        return 0;
    const Surface& surface = bitmap->surface;
    const int32_t width = surface.width(), height = surface.height();
    int bitCount = request.bitCount;
    if (!bits && bitCount == 0) {
        // A description of the bitmap as it is, without a table.
        writeHeader(header, request, width, height, platformBitsPerPixel(surface.format()));
        return static_cast<INT>(height);
    }
    // Refusals come before the first write, so a rejected request leaves the caller's header as it
    // was. The encoder produces uncompressed rows only.
    if (!isDibBitCount(bitCount) || request.compression != BI_RGB ||
        (request.core && (bitCount == 16 || bitCount == 32)))
        return 0;
    DibEncoder encoder(surface.format(), bitCount, paletteOf(dc), gdiState().systemPalette);
    const size_t entries = encoder.tableColors().size();
    const size_t entrySize = colorUse == DIB_PAL_COLORS ? 2 : request.core ? 3 : 4;
    // readRequest ensured that infoBytes is at least the header size, so the subtraction cannot
    // wrap. An 8-bit RGB table behind a 40-byte header needs 256 * 4 = 1024 bytes, 1064 in all.
    if (infoBytes != UnknownExtent && infoBytes - request.size < entries * entrySize)
        return 0;
    writeHeader(header, request, width, height, bitCount);
    uint8_t* table = header + request.size;
    for (size_t i = 0; i < entries; ++i) {
        uint8_t* e = table + i * entrySize;
        if (colorUse == DIB_PAL_COLORS) {
            write16(e, encoder.tableIndices()[i]);
            continue;
        }
        const RgbColor& c = encoder.tableColors()[i];
        e[0] = c.blue;
        e[1] = c.green;
        e[2] = c.red;
        if (entrySize == 4)
            e[3] = 0;
    }
    if (!bits)
        return static_cast<INT>(height);

    const uint32_t stride = dibStride(width, bitCount);
    int32_t band = rowsInBand(height, start, lines);
    size_t bitsBytes = blockBytesFrom(bits);
    // Only whole rows are written: a block with 100 bytes left and a stride of 32 takes 3 rows,
    // and the result reports that smaller count.
    if (bitsBytes != UnknownExtent)
        band = static_cast<int32_t>(std::min<uint64_t>(static_cast<uint64_t>(band), bitsBytes / stride));
    auto* out = static_cast<uint8_t*>(bits);
    for (int32_t i = 0; i < band; ++i) {
        // Stored rows of a bottom-up bitmap start at the bottom: with height 10 and start 2, the
        // first row written is y = 7, or y = 2 when top-down. The output is indexed by i, so the
        // band begins at bits whatever start is.
        int32_t stored = static_cast<int32_t>(start) + i;
        int32_t y = request.topDown ? stored : height - 1 - stored;
        encoder.encodeRow(surface, y, out + static_cast<size_t>(i) * stride);
    }
    return static_cast<INT>(band);
}

// The image read here points into the locked block, so both reading it and taking the pattern must
// finish before the unlock, which happens on success and failure alike.
HBRUSH CreateDIBPatternBrush(HGLOBAL packedDib, UINT colorUse) {
    const auto* data = static_cast<const uint8_t*>(GlobalLock(packedDib));
    if (!data)
        return 0;
    DibImage image;
    auto brush = std::make_unique<Brush>(LOGBRUSH{BS_DIBPATTERN, colorUse, static_cast<INT>(packedDib)});
    // takeDibPattern runs only once the image has been read; if either step fails, the
    // unregistered brush is freed on return.
    bool ok = readPackedDib(data, GlobalSize(packedDib), colorUse, image) && takeDibPattern(image, *brush);
    GlobalUnlock(packedDib);
    return ok ? registerObject(std::move(brush)) : 0;
}
