/*
 * Maps each logical entry to a system index and recolours entries already taken. realizePalette
 * fills systemIndex and ownsSystemEntry in parallel with entries, and animatePalette relies on
 * both to decide which system colours it may change. Neither function publishes the result to the
 * host.
 */
#include "platform/os/gdi/palette/PaletteRealizer.h"

#include "platform/os/gdi/palette/Palette.h"

namespace gdi {

UINT realizePalette(Palette& palette, SystemPalette& system, bool foreground) {
    // Must be a copy: colors() returns a reference to the live array that the loop below modifies.
    const SystemPalette::Colors before = system.colors();
    if (foreground)
        system.releaseAll();
    const size_t count = palette.entries.size();
    palette.systemIndex.assign(count, 0);
    palette.ownsSystemEntry.assign(count, false);
    for (size_t i = 0; i < count; ++i) {
        const PALETTEENTRY& e = palette.entries[i];
        RgbColor color{e.peRed, e.peGreen, e.peBlue};
        int index = -1;
        if (e.peFlags & PC_EXPLICIT) {
            // Ownership stays false here, so animation never changes a system colour through an
            // explicit entry.
            index = e.peRed;
        } else {
            // A reserved entry must not share an index, since animating it would recolour
            // everything else mapped there.
            if (!(e.peFlags & (PC_RESERVED | PC_NOCOLLAPSE)))
                index = system.findExact(color);
            if (index < 0) {
                index = system.allocate(color, palette.handle());
                palette.ownsSystemEntry[i] = index >= 0;
            }
            if (index < 0)
                index = system.nearestInUse(color);
        }
        palette.systemIndex[i] = static_cast<uint8_t>(index);
    }
    ++palette.version;
    UINT changed = 0;
    // releaseAll leaves the colours in place, so an entry freed and taken again with the same
    // colour does not count.
    for (int i = 0; i < SystemPalette::Size; ++i)
        if (!(system.entry(i) == before[static_cast<size_t>(i)]))
            ++changed;
    // UpdateColors maps the screen from the colours of before this change.
    if (changed)
        system.setPreviousColors(before);
    return changed;
}

bool animatePalette(Palette& palette, SystemPalette& system, UINT start, UINT count, const PALETTEENTRY* entries) {
    bool changedSystem = false;
    for (UINT k = 0; k < count; ++k) {
        // Widened before adding, so with a 64-bit size_t a start near the UINT limit does not wrap
        // to low entries.
        size_t i = static_cast<size_t>(start) + k;
        if (i >= palette.entries.size())
            break;
        PALETTEENTRY& e = palette.entries[i];
        if (!(e.peFlags & PC_RESERVED))
            continue;
        // The logical colour changes even without an owned system entry, so the next realisation
        // uses it.
        e.peRed = entries[k].peRed;
        e.peGreen = entries[k].peGreen;
        e.peBlue = entries[k].peBlue;
        if (i < palette.systemIndex.size() && palette.ownsSystemEntry[i]) {
            int index = palette.systemIndex[i];
            // The entry is still this palette's unless a foreground
            // realisation of another has taken it since.
            if (system.inUse(index) && system.owner(index) == palette.handle()) {
                system.setEntry(index, {e.peRed, e.peGreen, e.peBlue});
                changedSystem = true;
            }
        }
    }
    ++palette.version;
    return changedSystem;
}

} // namespace gdi
