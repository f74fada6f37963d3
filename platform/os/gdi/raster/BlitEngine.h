// The inner loop of every area operation: one destination rectangle,
// already clipped, combined with an optional source and an optional pattern
// by a ternary raster operation.
//
// The work goes row by row, in runs of a kilobyte: the pattern is laid out
// once per call as eight rows of such a run, a source of another format is
// converted a run at a time, and each run goes through the operation's own
// row loop (RopRows). Nothing is allocated.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/raster/Pattern.h"
#include "platform/os/gdi/raster/PixelConversion.h"
#include "platform/os/gdi/surface/Surface.h"

namespace gdi {

// source (when the operation reads it) has dest's format, or conversion's
// from() format when a conversion is given; (sourceX, sourceY) is the source
// pixel under area's top-left corner, and the source area lies inside the
// source. source may be dest itself: overlapping areas are handled. pattern
// may be null when the operation does not read it; pixels under its gaps
// keep their value when the operation reads it.
void blitArea(Surface& dest, const IntRect& area, const Surface* source, int sourceX, int sourceY,
              const Pattern* pattern, uint8_t rop, const PixelConversion* conversion = nullptr);

// The same one pixel at a time, straight from the truth table: the
// reference the row loops are tested against.
void blitAreaGeneric(Surface& dest, const IntRect& area, const Surface* source, int sourceX, int sourceY,
                     const Pattern* pattern, uint8_t rop);

} // namespace gdi
