#include "platform/os/gdi/draw/FormatConversion.h"

#include "platform/os/gdi/startup/GdiState.h"
#include "platform/os/gdi/surface/PixelColor.h"

namespace gdi {

namespace {

uint32_t convertColour(uint32_t v, PixelFormat from, PixelFormat to) {
    if (from == to)
        return v;
    const SystemPalette& palette = gdiState().systemPalette;
    return pixelOfColor(to, colorOfPixel(from, v, palette), palette);
}

} // namespace

Surface convertForBlit(const Surface& source, int sx, int sy, int w, int h, PixelFormat destFormat, uint32_t monoZero,
                       uint32_t monoOne, uint32_t sourceBackground) {
    Surface out(destFormat, w, h);
    const PixelFormat from = source.format();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint32_t v = source.pixel(sx + x, sy + y);
            if (from == PixelFormat::Mono)
                v = v ? monoOne : monoZero;
            else if (destFormat == PixelFormat::Mono)
                v = v == sourceBackground ? 1u : 0u;
            else
                v = convertColour(v, from, destFormat);
            out.setPixel(x, y, v);
        }
    }
    return out;
}

} // namespace gdi
