// The window manager's side of palette realisation on the 8-bit screen:
// whose palette realises in the foreground, WM_PALETTECHANGED to every
// top-level window when the system palette changed, and WM_QUERYNEWPALETTE
// to a window that is being activated.
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"

namespace user {

void registerPaletteHooks();
void unregisterPaletteHooks();
void queryNewPalette(HWND window);

} // namespace user
