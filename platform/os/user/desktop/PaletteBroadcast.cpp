/*
 * Ties GDI palette changes to the window tree through two hooks: one tells GDI whether a window
 * lies in the active top-level window, the other sends the change to the desktop's children.
 * Activation code asks separately for a new palette.
 */
#include "platform/os/user/desktop/PaletteBroadcast.h"

#include "platform/os/gdi/internal.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/windows.h"

#include <vector>

namespace user {

namespace {

bool belongsToActiveWindow(HWND window) {
    Window* w = windowOf(window);
    Window* top = w ? topLevelOf(w) : nullptr;
    return top && top->handle == GetActiveWindow();
}

void broadcastPaletteChanged(HWND realizer) {
    Window* d = desktop();
    if (!d)
        return;
    // Handles are copied first, since a receiver may create or destroy windows while the messages
    // go out.
    std::vector<HWND> tops;
    for (Window* w : d->children)
        tops.push_back(w->handle);
    for (HWND h : tops)
        if (alive(h))
            SendMessage(h, WM_PALETTECHANGED, realizer, 0);
}

} // namespace

void registerPaletteHooks() { gdi::setPaletteWindowHooks({belongsToActiveWindow, broadcastPaletteChanged}); }

void unregisterPaletteHooks() { gdi::setPaletteWindowHooks({}); }

void queryNewPalette(HWND window) {
    if (gdi::isPaletteDevice() && alive(window))
        SendMessage(window, WM_QUERYNEWPALETTE, 0, 0);
}

} // namespace user
