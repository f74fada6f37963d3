// What the graphics layer keeps between calls: the screen, the system
// palette, the stock objects and the screen area drawn since the last flush.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/surface/Surface.h"
#include "platform/os/gdi/surface/SystemPalette.h"
#include "platform/os/types.h"

namespace gdi {

struct GdiState {
    static constexpr int StockCount = 17; // WHITE_BRUSH .. SYSTEM_FIXED_FONT
    bool started = false;
    Surface screen;
    SystemPalette systemPalette;
    IntRect dirty;
    HANDLE stock[StockCount] = {};
    // The 1 x 1 monochrome bitmap every new memory DC starts with.
    HANDLE defaultBitmap = 0;
};

GdiState& gdiState();

// The screen's format; true colour before startup.
PixelFormat screenFormat();

// Grows the dirty area by a screen rectangle.
void addScreenDirty(const IntRect& area);

} // namespace gdi
