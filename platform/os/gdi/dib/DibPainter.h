// Draws a device-independent bitmap into a surface: one to one or
// stretched, through a clip region and any raster operation. The common
// steps of SetDIBitsToDevice, StretchDIBits, SetDIBits and CreateDIBitmap.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/dib/DibImage.h"
#include "platform/os/gdi/palette/DeviceColors.h"
#include "platform/os/gdi/raster/Pattern.h"
#include "platform/os/gdi/stretch/StretchGeometry.h"

namespace gdi {

struct DibPaint {
    // Source rectangle in the bitmap's pixels, rows counted from the top.
    StretchGeometry geometry;
    StretchMode mode = StretchMode::DeleteScans;
    uint8_t rop = 0xCC;
    const Pattern* pattern = nullptr;
    // The stored rows the bits hold (bands of SetDIBitsToDevice/SetDIBits).
    int32_t firstStored = 0;
    int32_t storedCount = DibInfo::MaxSide;
};

// The area changed, in surface coordinates. The operation must read the
// source; pattern must be set when it reads the pattern.
IntRect paintDib(Surface& dest, const Region& clip, const DeviceColors& colors, const DibImage& image,
                 const DibPaint& paint);

// The whole image as a new surface of the format, each colour through colors.
Surface surfaceOfDib(const DibImage& image, const DeviceColors& colors);

} // namespace gdi
