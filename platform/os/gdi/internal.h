// What the rest of platform/os sees of the graphics layer beyond its API:
// the layer's lifetime, the screen DCs of the window manager, the screen's
// dirty area, region objects' pixels and cursor images for the host.
//
// A window's device context is a view of the screen surface with its own
// origin and a visible region, both in screen pixels, that the window
// manager computes from the window tree. The graphics layer records what was
// drawn, and the window manager presents it to the host when it goes idle.
#pragma once

#include "platform/os/private.h"

#include "platform/os/api/gdi.h"
#include "platform/os/gdi/region/Region.h"

#include <cstdint>
#include <span>
#include <vector>

namespace gdi {

// Binds the graphics layer to host::current()'s screen; called once by the
// platform's start-up before any window exists. shutdown() frees everything
// the layer made: DCs, objects, the stock objects and the system palette.
void startup();
void shutdown();

// A device context on the screen: origin is the screen position of the DC's
// (0, 0); visible is where it may draw, in screen coordinates. The DC starts
// with the default attributes (stock black pen, white brush, system font,
// opaque mode, black text on white).
HDC openScreenDC(HWND owner, POINT origin, const Region& visible);
// The window moved or the windows above it changed while the DC was open.
void setScreenDCArea(HDC dc, POINT origin, const Region& visible);
// The window a screen DC belongs to, 0 for memory DCs and for unknown handles.
HWND screenDCOwner(HDC dc);
void closeScreenDC(HDC dc);

// The screen area drawn since the last call, in screen coordinates.
IntRect takeScreenDirty();
// Present the dirty area to the host (takeScreenDirty + host present).
void flushScreen();

// The region object's pixels, nullptr for anything else; for the window
// manager's InvalidateRgn and friends.
const Region* regionOf(HRGN region);

// The image of a cursor (or of an icon used as a drag cursor) as 0xAARRGGBB
// pixels for host::Host::setCursor: the AND/XOR pair turned into opaque,
// transparent and, where the platform inverts the screen, opaque black with a
// white outline. False for a handle that is neither.
bool cursorImage(HCURSOR cursor, std::vector<uint32_t>& argb, int& width, int& height, int& hotX, int& hotY);

// The point sizes the font dialog offers for a scalable face (one that
// EnumFontFamilies reports as TRUETYPE_FONTTYPE), from the smallest; a
// screen face's sizes are those its enumeration lists.
std::span<const int> scalablePointSizes();
// The name of a style as the enumerations and the font dialog give it,
// the style an index: bit 0 bold, bit 1 italic ("Regular", "Bold",
// "Italic", "Bold Italic").
const char* styleName(int style);

// The next n CreateFont/CreateFontIndirect calls fail, as when the graphics
// heap is full (0 clears).
void failNextFonts(int n);

// The window manager's part in palette realisation on the 8-bit screen.
// Only the palette of the active window's family realises in the
// foreground; and when a realisation changes the system palette, every
// top-level window hears of it (WM_PALETTECHANGED). The graphics layer knows
// neither windows nor messages, so the window manager registers these hooks
// at its start-up.
struct PaletteWindowHooks {
    // Whether a palette selected for the foreground in a DC of window may
    // realise there: window belongs to the active top-level window.
    bool (*mayRealizeInForeground)(HWND window) = nullptr;
    // The system palette changed through a realisation in a DC of realizer
    // (0 for a memory DC).
    void (*systemPaletteChanged)(HWND realizer) = nullptr;
};

// Registers the hooks (all null to remove them).
void setPaletteWindowHooks(const PaletteWindowHooks& hooks);
// The screen is the 8-bit palette device.
bool isPaletteDevice();

} // namespace gdi
