// How colours become the pixel values of one destination, given its pixel
// format and the logical palette selected with it.
//
// A plain RGB colour is exact on the true-colour screen, black or white on
// a monochrome bitmap (by brightness), and the nearest static colour on the
// 8-bit screen. PALETTEINDEX names an entry of the logical palette;
// PALETTERGB the entry nearest to the colour, on the 8-bit screen only, for
// elsewhere it is the plain colour. Colours of bitmaps (a DIB's colour table
// or its true-colour pixels) show on the 8-bit screen through the logical
// palette as PALETTERGB colours do.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/palette/SystemPalette.h"
#include "platform/os/gdi/surface/PixelColor.h"
#include "platform/os/gdi/surface/Surface.h"

namespace gdi {

class Palette;

class DeviceColors {
public:
    // palette may be null: the colours then map as through the default
    // palette (the static colours).
    DeviceColors(PixelFormat format, const Palette* palette, const SystemPalette& system)
        : format_(format), palette_(palette), system_(system) {}

    PixelFormat format() const { return format_; }
    const Palette* palette() const { return palette_; }
    const SystemPalette& system() const { return system_; }

    // A COLORREF as pens, brushes and text take it.
    uint32_t pixelFor(COLORREF color) const;
    // A colour of a bitmap.
    uint32_t pixelForRgb(RgbColor color) const;
    // Entry index of the logical palette (an index past the end names the
    // last entry).
    uint32_t pixelForEntry(unsigned index) const;
    // The colour a pixel value shows.
    COLORREF colorOf(uint32_t pixel) const;

private:
    uint32_t pixelOfPlainRgb(RgbColor color) const;

    PixelFormat format_;
    const Palette* palette_;
    const SystemPalette& system_;
};

} // namespace gdi
