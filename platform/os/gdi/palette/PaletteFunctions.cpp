// Logical palettes and the system palette of the 8-bit screen.
#include "platform/os/gdi/dc/DeviceContext.h"
#include "platform/os/gdi/dib/BlockExtent.h"
#include "platform/os/gdi/palette/Palette.h"
#include "platform/os/gdi/palette/PaletteEvents.h"
#include "platform/os/gdi/palette/PaletteRealizer.h"
#include "platform/os/gdi/startup/GdiState.h"

#include <algorithm>
#include <array>

using namespace gdi;

namespace {

constexpr WORD LogPaletteVersion = 0x300;
constexpr size_t LogPaletteHeaderBytes = 4;

// A palette the program may change: not the default palette.
Palette* ownPalette(HPALETTE handle) {
    // Functions that alter a palette fetch it through here, so a stock palette is treated like an
    // invalid handle.
    Palette* palette = lookup<Palette>(handle);
    return palette && !palette->isStock() ? palette : nullptr;
}

// The part [start, start + count) of a palette of size entries.
UINT clampedCount(size_t size, UINT start, UINT count) {
    // Without this test, size - start would wrap for a start past the end. With 20 entries, start
    // 18 and count 5 the result is 2.
    if (start >= size)
        return 0;
    return static_cast<UINT>(std::min<size_t>(count, size - start));
}

} // namespace

HPALETTE CreatePalette(const LOGPALETTE* palette) {
    if (!palette)
        return 0;
    size_t available = blockBytesFrom(palette);
    // The version and the entry count must lie within the block before they are read.
    if (available < LogPaletteHeaderBytes)
        return 0;
    if (palette->palVersion != LogPaletteVersion || palette->palNumEntries == 0)
        return 0;
    // Up to 65535 entries: 4 + 4 x 65535 bytes, held against the block the
    // structure is in.
    size_t count = palette->palNumEntries;
    // The division gives the number of whole entries that fit: 24 available bytes leave 20 after
    // the header, room for 5, so a count of 6 is refused. An unknown extent skips the test.
    if (available != UnknownExtent && (available - LogPaletteHeaderBytes) / sizeof(PALETTEENTRY) < count)
        return 0;
    std::vector<PALETTEENTRY> entries(palette->palPalEntry, palette->palPalEntry + count);
    return registerObject(std::make_unique<Palette>(std::move(entries)));
}

HPALETTE SelectPalette(HDC handle, HPALETTE palette, BOOL forceBackground) {
    DeviceContext* dc = dcOf(handle);
    if (!dc || !lookup<Palette>(palette))
        return 0;
    HPALETTE previous = dc->state.palette;
    // Retaining before releasing keeps a hold on the palette when it is selected over itself.
    retainHandle(palette);
    dc->state.palette = palette;
    releaseHandle(previous);
    dc->paletteInBackground = forceBackground != FALSE;
    return previous;
}

UINT RealizePalette(HDC handle) {
    DeviceContext* dc = dcOf(handle);
    if (!dc)
        return 0;
    Palette* palette = dc->selectedPalette();
    GdiState& g = gdiState();
    if (!palette || palette->isStock() || !isPaletteDevice())
        return 0;
    // A device context that is not the screen has no window. mayRealizeInForeground accepts 0, so
    // only the forceBackground choice of SelectPalette then decides.
    HWND window = dc->isScreen() ? dc->owner() : 0;
    bool foreground = !dc->paletteInBackground && mayRealizeInForeground(window);
    UINT changed = realizePalette(*palette, g.systemPalette, foreground);
    // The new colours are published before the window manager hears of them, because windows may
    // answer by realising their own palettes. Such nested changes are queued by
    // notifySystemPaletteChanged.
    if (changed) {
        g.systemPalette.publish();
        notifySystemPaletteChanged(window);
    }
    return changed;
}

UINT GetPaletteEntries(HPALETTE handle, UINT start, UINT count, LPPALETTEENTRY entries) {
    Palette* palette = lookup<Palette>(handle);
    if (!palette)
        return 0;
    // A null buffer asks for the size of the palette; start and count are then ignored.
    if (!entries)
        return static_cast<UINT>(palette->entries.size());
    UINT n = clampedCount(palette->entries.size(), start, count);
    std::copy_n(palette->entries.begin() + start, n, entries);
    return n;
}

UINT SetPaletteEntries(HPALETTE handle, UINT start, UINT count, const PALETTEENTRY* entries) {
    Palette* palette = ownPalette(handle);
    if (!palette || !entries)
        return 0;
    UINT n = clampedCount(palette->entries.size(), start, count);
    std::copy_n(entries, n, palette->entries.begin() + start);
    // Tables made from the old colours become stale. The mapping in systemIndex stays until the
    // next realisation.
    ++palette->version;
    return n;
}

void AnimatePalette(HPALETTE handle, UINT start, UINT count, const PALETTEENTRY* entries) {
    Palette* palette = ownPalette(handle);
    if (!palette || !entries)
        return;
    // animatePalette stands on the left so that it runs whatever the screen format; only
    // publishing depends on an 8-bit screen.
    if (animatePalette(*palette, gdiState().systemPalette, start, count, entries) && isPaletteDevice())
        gdiState().systemPalette.publish();
}

BOOL ResizePalette(HPALETTE handle, UINT count) {
    Palette* palette = ownPalette(handle);
    // A count of zero is refused, so resizing never leaves a palette without entries.
    if (!palette || count == 0)
        return FALSE;
    palette->entries.resize(count, PALETTEENTRY{0, 0, 0, 0});
    // The entries that stay keep their place in the system palette; new ones
    // have none until the next realisation.
    if (palette->systemIndex.size() > count) {
        // Both vectors run parallel and must be cut together. Shrinking from 16 to 8 cuts each to
        // 8, while growing from 16 to 32 leaves 16 mapped entries and systemIndexOf answers for
        // the others with the nearest colour in use.
        palette->systemIndex.resize(count);
        palette->ownsSystemEntry.resize(count);
    }
    ++palette->version;
    return TRUE;
}

UINT GetNearestPaletteIndex(HPALETTE handle, COLORREF color) {
    Palette* palette = lookup<Palette>(handle);
    if (!palette || palette->entries.empty())
        return 0;
    return palette->nearestEntry(rgbOf(color));
}

UINT GetSystemPaletteEntries(HDC handle, UINT start, UINT count, LPPALETTEENTRY entries) {
    if (!dcOf(handle) || !isPaletteDevice())
        return 0;
    if (!entries)
        return SystemPalette::Size;
    UINT n = clampedCount(SystemPalette::Size, start, count);
    for (UINT i = 0; i < n; ++i) {
        RgbColor c = gdiState().systemPalette.entry(static_cast<int>(start + i));
        // The flags are reported as 0, since only the colour is taken from the system palette.
        entries[i] = {c.red, c.green, c.blue, 0};
    }
    return n;
}

COLORREF GetNearestColor(HDC handle, COLORREF color) {
    DeviceContext* dc = dcOf(handle);
    if (!dc)
        return CLR_INVALID;
    DeviceColors colors = dc->colors();
    // The colour is converted to a pixel and back with the same DeviceColors, so format and
    // selected palette both shape the answer. On a monochrome surface it is black or white.
    return colors.colorOf(colors.pixelFor(color));
}

INT UpdateColors(HDC handle) {
    DeviceContext* dc = dcOf(handle);
    Surface* surface = dc ? dc->surface() : nullptr;
    if (!surface)
        return 0;
    // Only 8-bit pixels are system palette indices; in other formats there is nothing to remap,
    // which counts as success.
    if (surface->format() != PixelFormat::Indexed8)
        return 1;
    // Each pixel whose entry changed colour in the latest change of the
    // system palette shows its old colour again, as near as the entries now
    // in use allow.
    const SystemPalette& system = gdiState().systemPalette;
    std::array<uint8_t, SystemPalette::Size> remap{};
    bool any = false;
    for (int i = 0; i < SystemPalette::Size; ++i) {
        // Each index starts out mapped to itself, so pixels of unchanged entries keep their value.
        remap[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
        if (system.previousEntry(i) == system.entry(i))
            continue;
        // If entry 40 was red and is now blue, and entry 52 is the nearest to red in use, pixels
        // of value 40 become 52.
        remap[static_cast<size_t>(i)] = system.nearestInUse(system.previousEntry(i));
        // An entry that is still the nearest to its own old colour leaves the table as it was and
        // does not by itself require a pass over the pixels.
        any = any || remap[static_cast<size_t>(i)] != i;
    }
    if (!any)
        return 1;
    // Only the drawable part of the surface is rewritten, so pixels outside it keep their old
    // indices.
    Region area = dc->drawable();
    for (const IntRect& r : area.rects())
        for (int32_t y = r.top; y < r.bottom; ++y) {
            uint8_t* row = surface->row(y);
            // The table is applied in place, and a second pass over a pixel could map it again, so
            // the rectangles must not overlap.
            for (int32_t x = r.left; x < r.right; ++x)
                row[x] = remap[row[x]];
        }
    // The bounds of the whole area are reported as drawn, even where no pixel changed; an empty
    // area reports nothing.
    if (!area.isEmpty())
        dc->markDrawn(area.bounds());
    return 1;
}
