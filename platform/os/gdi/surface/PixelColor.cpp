/*
 * Converts between RGB colours and raw pixel values by switching on the surface format; the system
 * palette is consulted only for indexed pixels.
 */
#include "platform/os/gdi/surface/PixelColor.h"

namespace gdi {

RgbColor colorOfPixel(PixelFormat format, uint32_t pixel, const SystemPalette& palette) {
    switch (format) {
    case PixelFormat::Mono:
        return pixel ? RgbColor{255, 255, 255} : RgbColor{0, 0, 0};
    case PixelFormat::Indexed8:
        // The mask keeps the index inside the 256 entries: 0x1FF reads entry 255.
        return palette.entry(static_cast<int>(pixel & 0xFF));
    case PixelFormat::Rgb32:
        return rgbOfRgb32(pixel);
    }
    return {};
}

uint32_t pixelOfColor(PixelFormat format, RgbColor color, const SystemPalette& palette) {
    switch (format) {
    case PixelFormat::Mono:
        return monoPixelOf(color);
    case PixelFormat::Indexed8:
        return palette.nearestInUse(color);
    case PixelFormat::Rgb32:
        return rgb32Of(color);
    }
    return 0;
}

} // namespace gdi
