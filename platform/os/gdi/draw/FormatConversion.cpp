/*
 * Picks the pixel conversion between two DCs, then runs it row by row over an area of the source
 * into a new surface.
 */
#include "platform/os/gdi/draw/FormatConversion.h"

#include "platform/os/gdi/startup/GdiState.h"

namespace gdi {

PixelConversion blitConversion(DeviceContext& dest, DeviceContext& source) {
    const PixelFormat from = source.format(), to = dest.format();
    if (from == PixelFormat::Mono)
        return PixelConversion::fromMono(to, dest.pixelFor(dest.state.textColor), dest.pixelFor(dest.state.bkColor));
    if (to == PixelFormat::Mono)
        return PixelConversion::toMono(from, source.pixelFor(source.state.bkColor));
    return PixelConversion::betweenColours(from, to, gdiState().systemPalette);
}

Surface convertForBlit(const Surface& source, int sx, int sy, int w, int h, const PixelConversion& conversion) {
    Surface out(conversion.to(), w, h);
    // The bound is the surface's own height, not h, so a surface left empty for want of memory
    // gets no row written.
    for (int y = 0; y < out.height(); ++y)
        conversion.run(source.row(sy + y), sx, w, out.row(y));
    return out;
}

} // namespace gdi
