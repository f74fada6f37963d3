// Realising a logical palette into the system palette, and animating the
// entries it took.
//
// A palette realised in the foreground first frees every non-static entry;
// one in the background only finds its colours among the entries in use and
// takes those still free. An entry that is PC_EXPLICIT names a system index;
// PC_RESERVED (kept for animation) and PC_NOCOLLAPSE take an entry of their
// own while one is free; any other first looks for its exact colour in use.
// What finds no place maps to the nearest colour in use.
#pragma once

#include "platform/os/private.h"

#include "platform/os/api/gdi.h"

namespace gdi {

class Palette;
class SystemPalette;

// Maps the palette's entries; answers the number of system entries whose
// colour changed.
UINT realizePalette(Palette& palette, SystemPalette& system, bool foreground);

// Sets the PC_RESERVED entries among [start, start + count) to the new
// colours, in the system palette too where the latest realisation gave them
// entries of their own. True when a system entry changed.
bool animatePalette(Palette& palette, SystemPalette& system, UINT start, UINT count, const PALETTEENTRY* entries);

} // namespace gdi
