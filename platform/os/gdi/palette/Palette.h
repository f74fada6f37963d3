// A logical palette and how its entries map onto the system palette.
#pragma once

#include "platform/os/private.h"

#include "platform/os/api/gdi.h"
#include "platform/os/gdi/objects/GdiObject.h"
#include "platform/os/gdi/palette/SystemPalette.h"

#include <vector>

namespace gdi {

class Palette final : public GdiObject {
public:
    static constexpr kernel::HandleKind Kind = kernel::HandleKind::Palette;
    explicit Palette(std::vector<PALETTEENTRY> logical) : GdiObject(Kind), entries(std::move(logical)) {}

    // The entry nearest to color; of equally near entries the lowest index.
    unsigned nearestEntry(RgbColor color) const;
    // Entry index as a pixel of the 8-bit screen: where the latest
    // realisation put it, or the nearest colour in use before any.
    uint8_t systemIndexOf(unsigned index, const SystemPalette& system) const;
    RgbColor colorOf(unsigned index) const {
        const PALETTEENTRY& e = entries[index];
        return {e.peRed, e.peGreen, e.peBlue};
    }

    // Drops the mapping of the latest realisation.
    void forgetRealisation() {
        systemIndex.clear();
        ownsSystemEntry.clear();
        ++version;
    }

    std::vector<PALETTEENTRY> entries;
    // Per entry, the system palette index it was realised to on the 8-bit
    // screen, and whether that system entry was taken for it alone (so that
    // AnimatePalette may change it); empty until realised.
    std::vector<uint8_t> systemIndex;
    std::vector<bool> ownsSystemEntry;
    // Counts changes of the entries and of their mapping, so that tables
    // made from the palette know when they are stale.
    uint32_t version = 0;
};

} // namespace gdi
