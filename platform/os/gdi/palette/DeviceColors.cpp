/*
 * Turns colours into pixel values for one destination and back again. The form of the COLORREF
 * picks the path: plain colours depend on the pixel format alone, while palette colours on the
 * 8-bit screen pass through the logical palette to a system index. Without a usable palette the
 * static colours stand in for it.
 */
#include "platform/os/gdi/palette/DeviceColors.h"

#include "platform/os/gdi/palette/Palette.h"

#include <algorithm>

namespace gdi {

uint32_t DeviceColors::pixelOfPlainRgb(RgbColor color) const {
    switch (format_) {
    case PixelFormat::Mono:
        return monoPixelOf(color);
    case PixelFormat::Rgb32:
        return rgb32Of(color);
    case PixelFormat::Indexed8:
        return system_.nearestStatic(color);
    }
    // Reached only if format_ holds none of the three values above.
    return 0;
}

uint32_t DeviceColors::pixelFor(COLORREF color) const {
    // The top byte selects the form: 0x01000005 is palette entry 5, and 0x02 on top asks for the
    // nearest palette entry. Other values fall back to plain RGB.
    switch (color >> 24) {
    case 1:
        return pixelForEntry(color & 0xFFFF);
    case 2:
        return pixelForRgb(rgbOf(color));
    default:
        return pixelOfPlainRgb(rgbOf(color));
    }
}

uint32_t DeviceColors::pixelForRgb(RgbColor color) const {
    if (format_ != PixelFormat::Indexed8)
        return pixelOfPlainRgb(color);
    if (!palette_ || palette_->entries.empty())
        return system_.nearestStatic(color);
    return palette_->systemIndexOf(palette_->nearestEntry(color), system_);
}

uint32_t DeviceColors::pixelForEntry(unsigned index) const {
    if (!palette_ || palette_->entries.empty()) {
        // Without a palette the entries are those of the default palette,
        // the static colours.
        int i = static_cast<int>(std::min<unsigned>(index, SystemPalette::StaticCount - 1));
        if (format_ == PixelFormat::Indexed8)
            return static_cast<uint32_t>(SystemPalette::staticIndex(i));
        return pixelOfPlainRgb(staticColors[i]);
    }
    // The palette is not empty here, so size - 1 cannot wrap. With 16 entries, index 40 becomes
    // 15.
    unsigned i = std::min<unsigned>(index, static_cast<unsigned>(palette_->entries.size()) - 1);
    if (format_ == PixelFormat::Indexed8)
        return palette_->systemIndexOf(i, system_);
    return pixelOfPlainRgb(palette_->colorOf(i));
}

COLORREF DeviceColors::colorOf(uint32_t pixel) const { return colorRefOf(colorOfPixel(format_, pixel, system_)); }

} // namespace gdi
