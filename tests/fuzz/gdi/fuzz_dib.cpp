// Fuzzes the packed-DIB reader through every call that takes a DIB: drawing
// one to one and stretched onto true-colour and monochrome bitmaps,
// converting into bitmaps, brushes, icon images, and the row loop onto an
// 8-bit surface. Input: a bitmap file (its 14-byte file header is dropped
// and its bfOffBits locates the bits) or a packed DIB; the last eight bytes
// also choose the geometry, the stretching mode and the raster operation.
// The DIB lies in a global memory block of exactly its size, so any read
// past it is caught.
#include "platform/host/headless/HeadlessHost.h"
#include "platform/os/api/kernel.h"
#include "platform/os/gdi/dib/DibImage.h"
#include "platform/os/gdi/dib/DibPainter.h"
#include "platform/os/gdi/internal.h"
#include "platform/os/gdi/palette/SystemPalette.h"
#include "platform/os/kernel/internal.h"

#include <cstdlib>
#include <cstring>

namespace {

struct Setup {
    host::HeadlessHost host{64, 48, host::PixelFormat::Rgb32};
    HDC colour = 0, mono = 0;
    HBITMAP colourBitmap = 0, monoBitmap = 0;

    Setup() {
        host::setCurrent(&host);
        kernel::startup({});
        gdi::startup();
        colour = CreateCompatibleDC(0);
        mono = CreateCompatibleDC(0);
        HDC screen = gdi::openScreenDC(0, POINT{0, 0}, gdi::Region(gdi::IntRect{0, 0, 64, 48}));
        colourBitmap = CreateCompatibleBitmap(screen, 64, 48);
        gdi::closeScreenDC(screen);
        monoBitmap = CreateBitmap(64, 48, 1, 1, nullptr);
        SelectObject(colour, colourBitmap);
        SelectObject(mono, monoBitmap);
        SelectObject(colour, CreateHatchBrush(HS_CROSS, RGB(10, 200, 30)));
    }
};

// Made before the first input, so that its objects are never taken for
// an input's leaks.
Setup* state = nullptr;

uint32_t read32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    state = new Setup;
    // Freed before the leak check at exit, which runs after this.
    std::atexit([] {
        gdi::shutdown();
        kernel::shutdown();
        host::setCurrent(nullptr);
        delete state;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Setup& s = *state;
    uint8_t knobs[8] = {};
    if (size >= 8)
        std::memcpy(knobs, data + size - 8, 8);
    size_t bitsOffset = 0;
    bool file = size >= 14 && data[0] == 'B' && data[1] == 'M';
    if (file) {
        bitsOffset = read32(data + 10);
        bitsOffset = bitsOffset >= 14 ? bitsOffset - 14 : 0;
        data += 14;
        size -= 14;
    }
    if (size == 0)
        return 0;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(size));
    auto* bytes = static_cast<uint8_t*>(GlobalLock(block));
    if (!bytes)
        return 0;
    std::memcpy(bytes, data, size);
    const auto* info = reinterpret_cast<const BITMAPINFO*>(bytes);
    gdi::DibImage image;
    bool readable = gdi::readPackedDib(bytes, size, DIB_RGB_COLORS, image);
    if (!file && readable)
        bitsOffset = image.info.bitsOffset();
    const uint8_t* bits = bytes + std::min(bitsOffset, size);
    UINT usage = knobs[7] & 1 ? DIB_PAL_COLORS : DIB_RGB_COLORS;

    INT sx = static_cast<int8_t>(knobs[0]), sy = static_cast<int8_t>(knobs[1]);
    INT dw = static_cast<int8_t>(knobs[2]), dh = static_cast<int8_t>(knobs[3]);
    INT sw = static_cast<int8_t>(knobs[4]), sh = static_cast<int8_t>(knobs[5]);
    SetStretchBltMode(s.colour, 1 + knobs[6] % 3);
    SetStretchBltMode(s.mono, 1 + (knobs[6] >> 2) % 3);
    DWORD rop = static_cast<DWORD>(knobs[6]) << 16;
    SetDIBitsToDevice(s.colour, 0, 0, 64, 48, sx, sy, knobs[0] % 4, 0xFFFF, bits, info, usage);
    StretchDIBits(s.colour, 3, 2, dw, dh, sx, sy, sw, sh, bits, info, usage, SRCCOPY);
    StretchDIBits(s.colour, 60, 40, -dw, dh, sx, sy, sw, sh, bits, info, usage, rop);
    StretchDIBits(s.mono, 1, 1, dw, -dh, sx, sy, sw, sh, bits, info, usage, SRCCOPY);
    SetDIBits(s.colour, s.colourBitmap, knobs[1] % 8, 0xFFFF, bits, info, usage);
    if (readable && static_cast<int64_t>(image.info.width) * image.info.height <= 1 << 20) {
        HBITMAP made = CreateDIBitmap(s.mono, &info->bmiHeader, CBM_INIT, bits, info, usage);
        DeleteObject(made);
    }
    HBRUSH brush = CreateDIBPatternBrush(block, usage);
    if (brush) {
        HGDIOBJ old = SelectObject(s.colour, brush);
        PatBlt(s.colour, 0, 0, 64, 48, PATCOPY);
        SelectObject(s.colour, old);
        DeleteObject(brush);
    }
    gdi::IconDib icon;
    if (gdi::readIconDib(bytes, size, icon) && icon.image.info.width <= 256 && icon.image.info.height <= 256) {
        gdi::SystemPalette palette;
        gdi::Surface made = gdi::surfaceOfDib(icon.image, gdi::DeviceColors(gdi::PixelFormat::Rgb32, nullptr, palette));
        for (int y = 0; y < icon.image.info.height; ++y)
            for (int x = 0; x < icon.image.info.width; ++x)
                (void)icon.maskBit(x, y);
    }
    if (readable) {
        // The 8-bit screen's row loop, through the static colours.
        gdi::SystemPalette palette;
        gdi::Surface eight(gdi::PixelFormat::Indexed8, 40, 30);
        gdi::DibPaint paint;
        paint.geometry.dest = {-2, 1, 2 + dw, 1 + dh};
        paint.geometry.source = {sx, sy, sx + sw, sy + sh};
        if (paint.geometry.dest.isEmpty() || paint.geometry.source.isEmpty())
            paint.geometry.source = paint.geometry.dest = {0, 0, 40, 30};
        paint.geometry.mirrorX = knobs[7] & 2;
        paint.geometry.mirrorY = knobs[7] & 4;
        paint.mode = static_cast<gdi::StretchMode>(1 + knobs[6] % 3);
        if (image.holdsRows(image.info.height))
            gdi::paintDib(eight, gdi::Region(eight.bounds()),
                          gdi::DeviceColors(gdi::PixelFormat::Indexed8, nullptr, palette), image, paint);
    }
    GlobalUnlock(block);
    GlobalFree(block);
    return 0;
}
