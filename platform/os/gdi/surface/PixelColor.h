// Colours and the pixel values of each surface format, both ways, in one
// place: every conversion between formats, the drawing colours of a DC, the
// images of icons and bitmaps read from resources goes through these.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/surface/Surface.h"
#include "platform/os/gdi/palette/SystemPalette.h"

#include <cstdint>

namespace gdi {

// The platform's rule for a colour on a monochrome surface: white (1) where
// the colour is brighter than mid-grey, its three components adding up to
// more than half of 765, black (0) elsewhere.
constexpr uint32_t monoPixelOf(RgbColor c) { return (c.red + c.green + c.blue) * 2 > 765 ? 1u : 0u; }

// The colour a pixel of the format shows: monochrome as black or white, a
// palette index as its system palette entry.
RgbColor colorOfPixel(PixelFormat format, uint32_t pixel, const SystemPalette& palette);

// A colour as a pixel of the format where no DC says more: monochrome by
// monoPixelOf, a palette pixel as the nearest entry in use.
uint32_t pixelOfColor(PixelFormat format, RgbColor color, const SystemPalette& palette);

} // namespace gdi
