/*
 * Keeps 256 colours, each with a use flag and an owner, and answers nearest-colour queries from a
 * compact copy of the used ones. allocate and releaseAll touch only indices 10 to 245, so the
 * static entries set by the constructor stay in use. Any change to a colour or use flag must end
 * in rebuildInUse, or nearestInUse searches old data and version() does not move. Sending the
 * colours to the host is a separate step, publish.
 */
#include "platform/os/gdi/palette/SystemPalette.h"

#include "platform/host/Host.h"

#include <climits>

namespace gdi {

const RgbColor staticColors[SystemPalette::StaticCount] = {
    {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},     {128, 0, 128},   {0, 128, 128},
    {192, 192, 192}, {192, 220, 192}, {166, 202, 240}, {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},
    {0, 255, 0},     {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};

SystemPalette::SystemPalette() {
    for (int i = 0; i < StaticCount; ++i) {
        // Static colour 9 stays at index 9, while colour 10 goes to 256 - 20 + 10 = 246.
        int index = staticIndex(i);
        entries_[static_cast<size_t>(index)] = staticColors[i];
        used_[static_cast<size_t>(index)] = true;
    }
    previous_ = entries_;
    rebuildInUse();
}

void SystemPalette::rebuildInUse() {
    inUseCount_ = 0;
    for (int index = 0; index < Size; ++index) {
        if (!used_[static_cast<size_t>(index)])
            continue;
        const RgbColor& c = entries_[static_cast<size_t>(index)];
        // k is the next slot in the packed arrays, so after the ten low static entries a first
        // used index of 12 lands in slot 10.
        size_t k = static_cast<size_t>(inUseCount_++);
        inUseIndex_[k] = static_cast<uint8_t>(index);
        inUseRed_[k] = c.red;
        inUseGreen_[k] = c.green;
        inUseBlue_[k] = c.blue;
    }
    ++version_;
}

uint8_t SystemPalette::nearestStatic(RgbColor color) const {
    int best = 0, bestDistance = INT_MAX;
    for (int i = 0; i < StaticCount; ++i) {
        // The largest distance is 3 * 255 * 255 = 195075, so an int holds it and the first colour
        // always beats INT_MAX.
        int d = colorDistance(staticColors[i], color);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return static_cast<uint8_t>(staticIndex(best));
}

uint8_t SystemPalette::nearestInUse(RgbColor color) const {
    // The static entries are always in use, so there is at least one.
    const int r = color.red, g = color.green, b = color.blue;
    int best = 0, bestDistance = INT_MAX;
    for (int k = 0; k < inUseCount_; ++k) {
        int dr = inUseRed_[static_cast<size_t>(k)] - r, dg = inUseGreen_[static_cast<size_t>(k)] - g,
            db = inUseBlue_[static_cast<size_t>(k)] - b;
        int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = k;
            // Nothing can be nearer than zero, and an equal later entry would lose the tie anyway.
            if (d == 0)
                break;
        }
    }
    return inUseIndex_[static_cast<size_t>(best)];
}

// Only the flags and owners are cleared. The old colours remain in entries_, but the searches skip
// them because they are no longer in use.
void SystemPalette::releaseAll() {
    for (int index = FirstFree; index <= LastFree; ++index) {
        used_[static_cast<size_t>(index)] = false;
        owners_[static_cast<size_t>(index)] = 0;
    }
    rebuildInUse();
}

int SystemPalette::findExact(RgbColor color) const {
    for (int index = 0; index < Size; ++index) {
        if (used_[static_cast<size_t>(index)] && entries_[static_cast<size_t>(index)] == color)
            return index;
    }
    return -1;
}

// Takes the lowest free index, and the rebuild makes the new colour visible to nearestInUse before
// the next request.
int SystemPalette::allocate(RgbColor color, HANDLE owner) {
    for (int index = FirstFree; index <= LastFree; ++index) {
        if (!used_[static_cast<size_t>(index)]) {
            used_[static_cast<size_t>(index)] = true;
            owners_[static_cast<size_t>(index)] = owner;
            entries_[static_cast<size_t>(index)] = color;
            rebuildInUse();
            return index;
        }
    }
    return -1;
}

// Neither range nor use is checked here; the index must be 0 to 255, and the use flag and owner
// stay as they were.
void SystemPalette::setEntry(int index, RgbColor color) {
    entries_[static_cast<size_t>(index)] = color;
    rebuildInUse();
}

void SystemPalette::publish() const {
    // All 256 entries go out, including free ones with whatever colour they last held.
    host::PaletteEntry out[Size];
    for (int i = 0; i < Size; ++i)
        out[i] = {entries_[static_cast<size_t>(i)].red, entries_[static_cast<size_t>(i)].green,
                  entries_[static_cast<size_t>(i)].blue};
    host::current().setSystemPalette(out, Size);
}

} // namespace gdi
