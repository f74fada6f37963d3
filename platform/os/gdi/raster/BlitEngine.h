// The inner loop of every area operation: one destination rectangle,
// already clipped, combined with an optional source of the same format and
// an optional pattern by a ternary raster operation.
//
// Common operations have row loops of their own that the compiler
// vectorises; every other one goes through the generic truth-table
// evaluation, which the fast paths must match bit for bit.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/raster/Pattern.h"
#include "platform/os/gdi/surface/Surface.h"

namespace gdi {

// source (when the operation reads it) has dest's format; (sourceX, sourceY)
// is the source pixel under area's top-left corner, and the source area lies
// inside the source. source may be dest itself: overlapping areas are
// handled. pattern may be null when the operation does not read it.
void blitArea(Surface& dest, const IntRect& area, const Surface* source, int sourceX, int sourceY,
              const Pattern* pattern, uint8_t rop);

// The same without any fast path, for tests and for operations that have
// none.
void blitAreaGeneric(Surface& dest, const IntRect& area, const Surface* source, int sourceX, int sourceY,
                     const Pattern* pattern, uint8_t rop);

} // namespace gdi
