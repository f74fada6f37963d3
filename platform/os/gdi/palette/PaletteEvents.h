// What palette realisation on the 8-bit screen keeps between calls, and
// how it tells the window manager through the hooks of the seam
// (gdi/internal.h).
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/internal.h"

namespace gdi {

// What the hooks need between calls; kept in the graphics layer's state.
struct PaletteEvents {
    PaletteWindowHooks hooks;
    bool notifying = false;
    bool pending = false;
    HWND pendingRealizer = 0;
};

// For RealizePalette.
bool mayRealizeInForeground(HWND window);
// Tells the window manager. A change made while it is still telling the
// windows about the last one (a window realised its own palette in answer)
// is told once that round is over, so that the answers never nest.
void notifySystemPaletteChanged(HWND realizer);

} // namespace gdi
