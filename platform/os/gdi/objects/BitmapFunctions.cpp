// Device-dependent bitmaps: creation, loading from resources and their bits
// in the platform's layout (rows padded to 2 bytes, monochrome rows packed
// eight pixels to a byte with the leftmost in the high bit).
#include "platform/os/gdi/dc/DeviceContext.h"
#include "platform/os/gdi/dib/DibImage.h"
#include "platform/os/gdi/dib/DibPainter.h"
#include "platform/os/gdi/objects/Bitmap.h"
#include "platform/os/gdi/palette/Palette.h"
#include "platform/os/gdi/startup/GdiState.h"

#include <cstring>

using namespace gdi;

namespace {

// The largest signed 16-bit value. makeBitmap refuses longer sides, which also keeps the bit count
// of a row well inside an int: 32767 pixels of 32 bits are 1048544 bits.
constexpr int MaxSide = 0x7FFF;

// Total bytes of the platform's layout of a surface.
uint32_t platformSize(const Surface& s) {
    // For sides up to MaxSide the product still fits 32 bits: a row of 32767 pixels at 32 bits
    // takes 131068 bytes, and 32767 such rows take 4294705156, just under 2^32.
    return static_cast<uint32_t>(platformWidthBytes(s.width(), platformBitsPerPixel(s.format()))) *
           static_cast<uint32_t>(s.height());
}

// Fills the surface from the top row down and stops at the first pixel that bytes does not fully
// cover. The pixels after it keep what they held, so a short SetBitmapBits changes only the start
// of the bitmap.
void readPlatformBits(Surface& s, const uint8_t* bits, uint32_t bytes) {
    const int rowBytes = platformWidthBytes(s.width(), platformBitsPerPixel(s.format()));
    for (int y = 0; y < s.height(); ++y) {
        // Computed in 64 bits so that the offset of a row cannot wrap before it is compared with
        // bytes.
        uint64_t start = static_cast<uint64_t>(y) * rowBytes;
        if (start >= bytes)
            return;
        const uint8_t* row = bits + start;
        uint32_t available = bytes - static_cast<uint32_t>(start);
        for (int x = 0; x < s.width(); ++x) {
            switch (s.format()) {
            case PixelFormat::Mono:
                if (static_cast<uint32_t>(x / 8) >= available)
                    return;
                // Pixel 10, for example, is in byte 1, shifted right by 7 - 2 = 5.
                s.setPixel(x, y, (row[x / 8] >> (7 - x % 8)) & 1);
                break;
            case PixelFormat::Indexed8:
                if (static_cast<uint32_t>(x) >= available)
                    return;
                s.setPixel(x, y, row[x]);
                break;
            case PixelFormat::Rgb32: {
                // All four bytes of a pixel must be there: with 10 bytes left in the row, pixel 1
                // ends at byte 8 and is read, pixel 2 would end at byte 12 and stops the copy.
                if (static_cast<uint64_t>(x) * 4 + 4 > available)
                    return;
                const uint8_t* p = row + static_cast<size_t>(x) * 4;
                // The lowest byte comes first. The fourth byte of the pixel is dropped, so the
                // stored value has a zero top byte.
                s.setPixel(x, y, (p[0] | (p[1] << 8) | (static_cast<uint32_t>(p[2]) << 16)));
                break;
            }
            }
        }
    }
}

// The reverse of readPlatformBits. Each row is put together in a buffer of its own and then
// copied, so a byte count that ends inside a row needs no special case in the pixel loop.
void writePlatformBits(const Surface& s, uint8_t* bits, uint32_t bytes) {
    const int rowBytes = platformWidthBytes(s.width(), platformBitsPerPixel(s.format()));
    std::vector<uint8_t> row(static_cast<size_t>(rowBytes));
    uint32_t written = 0;
    for (int y = 0; y < s.height() && written < bytes; ++y) {
        // Monochrome pixels only set bits, so the buffer has to be cleared for each row; this also
        // makes the padding bytes zero.
        std::fill(row.begin(), row.end(), 0);
        for (int x = 0; x < s.width(); ++x) {
            uint32_t v = s.pixel(x, y);
            switch (s.format()) {
            case PixelFormat::Mono:
                if (v)
                    row[static_cast<size_t>(x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
                break;
            case PixelFormat::Indexed8:
                row[static_cast<size_t>(x)] = static_cast<uint8_t>(v);
                break;
            case PixelFormat::Rgb32:
                // Copies the value in the machine's own byte order, which on a little-endian
                // machine is the order readPlatformBits expects.
                std::memcpy(&row[static_cast<size_t>(x) * 4], &v, 4);
                break;
            }
        }
        // The last row may be cut: with rows of 4 bytes and room for 10, the copies are 4, 4 and 2
        // bytes.
        uint32_t n = std::min<uint32_t>(static_cast<uint32_t>(rowBytes), bytes - written);
        std::memcpy(bits + written, row.data(), n);
        written += n;
    }
}

// 0 also when the pixels would not fit in the largest global memory block,
// or the memory for them cannot be had.
HBITMAP makeBitmap(PixelFormat format, int width, int height) {
    if (!isStarted() || width <= 0 || height <= 0 || width > MaxSide || height > MaxSide)
        return 0;
    Surface pixels(format, width, height);
    if (pixels.isEmpty())
        return 0;
    return registerObject(std::make_unique<Bitmap>(std::move(pixels)));
}

} // namespace

HBITMAP CreateBitmap(INT width, INT height, UINT planes, UINT bitsPerPixel, LPCVOID bits) {
    // Only the product counts: 1 gives a monochrome bitmap on every screen, and anything else has
    // to equal the screen's depth.
    unsigned depth = static_cast<unsigned>(planes) * bitsPerPixel;
    PixelFormat format;
    if (depth == 1)
        format = PixelFormat::Mono;
    else if (depth == static_cast<unsigned>(platformBitsPerPixel(screenFormat())))
        format = screenFormat();
    else
        return 0; // bits of another layout cannot be read as this device's
    HBITMAP handle = makeBitmap(format, width, height);
    Bitmap* bitmap = lookup<Bitmap>(handle);
    // The caller gives no length, so bits must hold the full platformSize: a monochrome 10 x 2
    // bitmap reads 2 bytes per row, 4 in all.
    if (bitmap && bits)
        readPlatformBits(bitmap->surface, static_cast<const uint8_t*>(bits), platformSize(bitmap->surface));
    return handle;
}

HBITMAP CreateBitmapIndirect(const BITMAP* bm) {
    if (!bm)
        return 0;
    return CreateBitmap(bm->bmWidth, bm->bmHeight, bm->bmPlanes, bm->bmBitsPixel, nullptr);
}

HBITMAP CreateCompatibleBitmap(HDC handle, INT width, INT height) {
    DeviceContext* dc = dcOf(handle);
    if (!dc)
        return 0;
    return makeBitmap(dc->format(), width, height);
}

HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name) {
    if (!isStarted())
        return 0;
    const uint8_t* data = nullptr;
    uint32_t size = 0;
    if (!kernel::resourceBytes(instance, name, RT_BITMAP, data, size))
        return 0;
    DibImage dib;
    if (!readPackedDib(data, size, DIB_RGB_COLORS, dib))
        return 0;
    // Through the default palette, as a program's own CreateDIBitmap with
    // the screen's DC would.
    PixelFormat format = dib.info.bitCount == 1 ? PixelFormat::Mono : screenFormat();
    DeviceColors colors(format, lookup<Palette>(gdiState().stock[DEFAULT_PALETTE]), gdiState().systemPalette);
    // The surface is built complete with its pixels, so it is registered directly below instead of
    // going through makeBitmap, which would make a new one.
    Surface pixels = surfaceOfDib(dib, colors);
    if (pixels.isEmpty())
        return 0;
    return registerObject(std::make_unique<Bitmap>(std::move(pixels)));
}

LONG GetBitmapBits(HBITMAP handle, LONG bytes, LPVOID bits) {
    Bitmap* bitmap = lookup<Bitmap>(handle);
    if (!bitmap || !bits || bytes <= 0)
        return 0;
    // The cast is sound because counts of zero and below have returned already. Asking for 100
    // bytes of a monochrome 10 x 2 bitmap writes and returns 4.
    uint32_t n = std::min<uint32_t>(static_cast<uint32_t>(bytes), platformSize(bitmap->surface));
    writePlatformBits(bitmap->surface, static_cast<uint8_t*>(bits), n);
    return static_cast<LONG>(n);
}

LONG SetBitmapBits(HBITMAP handle, DWORD bytes, LPCVOID bits) {
    Bitmap* bitmap = lookup<Bitmap>(handle);
    if (!bitmap || !bits)
        return 0;
    // Bytes beyond the bitmap's own size are ignored, and the clamped count is what the caller
    // gets back.
    uint32_t n = std::min<uint32_t>(bytes, platformSize(bitmap->surface));
    readPlatformBits(bitmap->surface, static_cast<const uint8_t*>(bits), n);
    return static_cast<LONG>(n);
}
