// Brushes made from device-independent bitmaps (CreateDIBPatternBrush).
//
// The brush keeps the colours of the bitmap's top-left 8 x 8 pixels (the
// whole bitmap when smaller, repeated) as the colour table named them:
// PALETTERGB colours, or PALETTEINDEX colours for DIB_PAL_COLORS, so that
// each use maps them through the palette of the DC it paints in.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/dib/DibImage.h"
#include "platform/os/gdi/raster/Pattern.h"

namespace gdi {

class Brush;
class DeviceContext;

// The brush's colours from the image; false when it has no pixels to give.
bool takeDibPattern(const DibImage& image, Brush& brush);
// The pattern for one use in dc.
bool realizeDibPattern(DeviceContext& dc, const Brush& brush, Pattern& pattern);

} // namespace gdi
