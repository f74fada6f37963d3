// The window manager's part in palette realisation on the 8-bit screen.
//
// Only the palette of the active window's family realises in the
// foreground; and when a realisation changes the system palette, every
// top-level window hears of it (WM_PALETTECHANGED). The graphics layer knows
// neither windows nor messages, so the window manager registers these hooks
// at its start-up.
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"

namespace gdi {

struct PaletteWindowHooks {
    // Whether a palette selected for the foreground in a DC of window may
    // realise there: window belongs to the active top-level window.
    bool (*mayRealizeInForeground)(HWND window) = nullptr;
    // The system palette changed through a realisation in a DC of realizer
    // (0 for a memory DC).
    void (*systemPaletteChanged)(HWND realizer) = nullptr;
};

// What the hooks need between calls; kept in the graphics layer's state.
struct PaletteEvents {
    PaletteWindowHooks hooks;
    bool notifying = false;
    bool pending = false;
    HWND pendingRealizer = 0;
};

// Registers the hooks (all null to remove them).
void setPaletteWindowHooks(const PaletteWindowHooks& hooks);
// The screen is the 8-bit palette device.
bool isPaletteDevice();

// For RealizePalette.
bool mayRealizeInForeground(HWND window);
// Tells the window manager. A change made while it is still telling the
// windows about the last one (a window realised its own palette in answer)
// is told once that round is over, so that the answers never nest.
void notifySystemPaletteChanged(HWND realizer);

} // namespace gdi
