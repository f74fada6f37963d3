/*
 * Finds the closest entry of a logical palette by linear search and translates entries to system
 * palette indices.
 */
#include "platform/os/gdi/palette/Palette.h"

#include <climits>

namespace gdi {

unsigned Palette::nearestEntry(RgbColor color) const {
    unsigned best = 0;
    int bestDistance = INT_MAX;
    for (size_t i = 0; i < entries.size(); ++i) {
        int d = colorDistance(colorOf(static_cast<unsigned>(i)), color);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<unsigned>(i);
            // Nothing can beat a distance of zero, so the search ends early.
            if (d == 0)
                break;
        }
    }
    return best;
}

uint8_t Palette::systemIndexOf(unsigned index, const SystemPalette& system) const {
    // Entries added since the last realisation lie past the end of systemIndex and take the
    // fallback.
    if (index < systemIndex.size())
        return systemIndex[index];
    return system.nearestInUse(colorOf(index));
}

} // namespace gdi
