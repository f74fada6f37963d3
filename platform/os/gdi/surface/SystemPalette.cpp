/*
 * Keeps the palette entries beside a parallel table of used flags and answers colour searches over
 * both. Static entries are marked used at construction and stay so, while the range between them
 * is freed by releaseAll and filled by allocate. Changes reach the host only when publish sends
 * the whole table.
 */
#include "platform/os/gdi/surface/SystemPalette.h"

#include "platform/host/Host.h"

namespace gdi {

const RgbColor staticColors[SystemPalette::StaticCount] = {
    {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},     {128, 0, 128},   {0, 128, 128},
    {192, 192, 192}, {192, 220, 192}, {166, 202, 240}, {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},
    {0, 255, 0},     {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};

SystemPalette::SystemPalette() {
    for (int i = 0; i < StaticCount; ++i) {
        // The second ten colours go to the top of the table: i = 10 gives 256 - 20 + 10 = 246, and
        // i = 19 gives 255.
        int index = i < 10 ? i : Size - StaticCount + i;
        entries_[static_cast<size_t>(index)] = staticColors[i];
        used_[static_cast<size_t>(index)] = true;
    }
}

// The entry closest to color among those the filter accepts (the first of
// equally close ones).
template <typename Filter> static uint8_t nearestOf(const SystemPalette& palette, RgbColor color, Filter accepts) {
    // Distances reach at most 3 * 255 * 255 = 195075, so the first accepted entry always replaces
    // the initial value. If none is accepted, the answer is index 0.
    int best = 0, bestDistance = INT32_MAX;
    for (int index = 0; index < SystemPalette::Size; ++index) {
        if (!accepts(index))
            continue;
        int d = colorDistance(palette.entry(index), color);
        if (d < bestDistance) {
            best = index;
            bestDistance = d;
        }
    }
    return static_cast<uint8_t>(best);
}

uint8_t SystemPalette::nearestStatic(RgbColor color) const {
    return nearestOf(*this, color, [this](int index) { return isStatic(index); });
}

uint8_t SystemPalette::nearestInUse(RgbColor color) const {
    return nearestOf(*this, color, [this](int index) { return used_[static_cast<size_t>(index)]; });
}

void SystemPalette::releaseAll() {
    // Only the flags are cleared; the old colours stay in entries_, and publish still sends them,
    // until allocate overwrites them.
    for (int index = FirstFree; index <= LastFree; ++index)
        used_[static_cast<size_t>(index)] = false;
}

int SystemPalette::findExact(RgbColor color) const {
    for (int index = 0; index < Size; ++index) {
        // The flag is tested too because a released entry still holds its former colour.
        if (used_[static_cast<size_t>(index)] && entries_[static_cast<size_t>(index)] == color)
            return index;
    }
    return -1;
}

int SystemPalette::allocate(RgbColor color) {
    // Takes the lowest free index without looking for duplicates; findExact is the way to share an
    // entry that already has the colour.
    for (int index = FirstFree; index <= LastFree; ++index) {
        if (!used_[static_cast<size_t>(index)]) {
            used_[static_cast<size_t>(index)] = true;
            entries_[static_cast<size_t>(index)] = color;
            return index;
        }
    }
    return -1;
}

void SystemPalette::publish() const {
    host::PaletteEntry out[Size];
    for (int i = 0; i < Size; ++i)
        out[i] = {entries_[static_cast<size_t>(i)].red, entries_[static_cast<size_t>(i)].green,
                  entries_[static_cast<size_t>(i)].blue};
    host::current().setSystemPalette(out, Size);
}

} // namespace gdi
