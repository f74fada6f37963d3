// Logical palettes and the system palette of the 8-bit screen.
#include "platform/os/gdi/dc/DeviceContext.h"
#include "platform/os/gdi/objects/Palette.h"
#include "platform/os/gdi/startup/GdiState.h"

#include <algorithm>

using namespace gdi;

namespace {

// Inclusive upper limit: CreatePalette accepts 1 to 1024 entries, and 1025 makes it return 0.
constexpr UINT MaxEntries = 1024;

RgbColor rgbOfEntry(const PALETTEENTRY& e) { return {e.peRed, e.peGreen, e.peBlue}; }

} // namespace

HPALETTE CreatePalette(const LOGPALETTE* palette) {
    // The null test comes first because the other conditions read through the pointer.
    if (!palette || palette->palVersion != 0x300 || palette->palNumEntries == 0 || palette->palNumEntries > MaxEntries)
        return 0;
    std::vector<PALETTEENTRY> entries(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
    return registerObject(std::make_unique<Palette>(std::move(entries)));
}

HPALETTE SelectPalette(HDC handle, HPALETTE palette, BOOL forceBackground) {
    DeviceContext* dc = dcOf(handle);
    if (!dc || !lookup<Palette>(palette))
        return 0;
    HPALETTE previous = dc->state.palette;
    // The new palette is retained before the old one is released, so that selecting the palette
    // already in place never gives up its hold first.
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
    // The default palette is never realised here, and neither is any palette when the screen is
    // not 8-bit; both report no change.
    if (!palette || palette->handle() == g.stock[DEFAULT_PALETTE] || g.screen.format() != PixelFormat::Indexed8)
        return 0;
    SystemPalette& system = g.systemPalette;
    // This copy must be taken before releaseAll, as the count at the end compares against the
    // state before this call.
    SystemPalette before = system;
    // A palette realised in the foreground gets every non-static entry;
    // one in the background only those still free.
    if (!dc->paletteInBackground)
        system.releaseAll();
    palette->systemIndex.assign(palette->entries.size(), 0);
    for (size_t i = 0; i < palette->entries.size(); ++i) {
        const PALETTEENTRY& e = palette->entries[i];
        RgbColor color = rgbOfEntry(e);
        int index = -1;
        // An explicit entry names a system index instead of a colour. Only the low byte survives:
        // red 7 and green 1 give 263, which is cut to 7.
        if (e.peFlags & PC_EXPLICIT) {
            index = (e.peRed | (e.peGreen << 8)) & 0xFF;
        } else {
            // A negative index means that no place has been found yet. Ordinary entries first
            // share an exact match, while reserved and no-collapse entries skip that step and go
            // straight to allocate. When no entry can be allocated, the nearest colour in use
            // serves.
            if (!(e.peFlags & (PC_RESERVED | PC_NOCOLLAPSE)))
                index = system.findExact(color);
            if (index < 0)
                index = system.allocate(color);
            if (index < 0)
                index = system.nearestInUse(color);
        }
        palette->systemIndex[i] = static_cast<uint8_t>(index);
    }
    UINT changed = 0;
    // An entry counts as changed when its colour or its in-use state differs. One that was
    // released and then taken again with the same colour does not count.
    for (int i = 0; i < SystemPalette::Size; ++i)
        if (!(system.entry(i) == before.entry(i)) || system.inUse(i) != before.inUse(i))
            ++changed;
    if (changed)
        system.publish();
    return changed;
}

UINT GetPaletteEntries(HPALETTE handle, UINT start, UINT count, LPPALETTEENTRY entries) {
    Palette* palette = lookup<Palette>(handle);
    if (!palette)
        return 0;
    size_t size = palette->entries.size();
    if (!entries)
        return static_cast<UINT>(size);
    if (start >= size)
        return 0;
    // Since start is below size here, the subtraction cannot wrap. With 20 entries, start 18 and
    // count 5, two are copied.
    UINT n = static_cast<UINT>(std::min<size_t>(count, size - start));
    std::copy_n(palette->entries.begin() + start, n, entries);
    return n;
}

UINT SetPaletteEntries(HPALETTE handle, UINT start, UINT count, const PALETTEENTRY* entries) {
    Palette* palette = lookup<Palette>(handle);
    // The default palette is refused. For other palettes systemIndex is left alone, so new colours
    // get a new mapping only at the next RealizePalette.
    if (!palette || !entries || palette->handle() == gdiState().stock[DEFAULT_PALETTE])
        return 0;
    size_t size = palette->entries.size();
    if (start >= size)
        return 0;
    UINT n = static_cast<UINT>(std::min<size_t>(count, size - start));
    std::copy_n(entries, n, palette->entries.begin() + start);
    return n;
}

UINT GetNearestPaletteIndex(HPALETTE handle, COLORREF color) {
    Palette* palette = lookup<Palette>(handle);
    if (!palette || palette->entries.empty())
        return 0;
    RgbColor wanted = rgbOf(color);
    UINT best = 0;
    int bestDistance = INT32_MAX;
    for (size_t i = 0; i < palette->entries.size(); ++i) {
        int d = colorDistance(rgbOfEntry(palette->entries[i]), wanted);
        // The strict comparison keeps the lowest index among equally near entries.
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<UINT>(i);
        }
    }
    return best;
}

UINT GetSystemPaletteEntries(HDC handle, UINT start, UINT count, LPPALETTEENTRY entries) {
    if (!dcOf(handle) || gdiState().screen.format() != PixelFormat::Indexed8)
        return 0;
    if (!entries)
        return SystemPalette::Size;
    if (start >= SystemPalette::Size)
        return 0;
    // The copy stops at the end of the system palette, however large count is.
    UINT n = std::min<UINT>(count, static_cast<UINT>(SystemPalette::Size - start));
    for (UINT i = 0; i < n; ++i) {
        RgbColor c = gdiState().systemPalette.entry(static_cast<int>(start + i));
        entries[i] = {c.red, c.green, c.blue, 0};
    }
    return n;
}

COLORREF GetNearestColor(HDC handle, COLORREF color) {
    DeviceContext* dc = dcOf(handle);
    if (!dc)
        return CLR_INVALID;
    // Going to a pixel value and back yields the colour this device context would really show.
    return dc->colorOf(dc->pixelFor(color));
}
