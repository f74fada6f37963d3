// Converting pixels between a source and a destination format for block
// transfers, by the platform's rules: monochrome 0 becomes the destination's
// text colour and 1 its background colour; a colour pixel becomes 1 where it
// equals the source DC's background colour and 0 elsewhere.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/dc/DeviceContext.h"
#include "platform/os/gdi/raster/PixelConversion.h"

namespace gdi {

// The conversion from source's format to dest's, with the DCs' colours; the
// two formats must differ.
PixelConversion blitConversion(DeviceContext& dest, DeviceContext& source);

// The w x h area of source at (sx, sy) through conversion, as a new surface
// (empty when there is no memory for it).
Surface convertForBlit(const Surface& source, int sx, int sy, int w, int h, const PixelConversion& conversion);

} // namespace gdi
