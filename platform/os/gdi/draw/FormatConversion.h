// Converting pixels between a source and a destination format for block
// transfers, by the platform's rules: monochrome 0 becomes the destination's
// text colour and 1 its background colour; a colour pixel becomes 1 where it
// equals the source DC's background colour and 0 elsewhere.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/dc/DeviceContext.h"

namespace gdi {

// The w x h area of source at (sx, sy) in the destination's format.
Surface convertForBlit(const Surface& source, int sx, int sy, int w, int h, PixelFormat destFormat, uint32_t monoZero,
                       uint32_t monoOne, uint32_t sourceBackground);

} // namespace gdi
