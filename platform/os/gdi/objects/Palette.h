// A logical palette and how its entries map onto the system palette.
#pragma once

#include "platform/os/private.h"

#include "platform/os/api/gdi.h"
#include "platform/os/gdi/objects/GdiObject.h"

#include <vector>

namespace gdi {

class Palette final : public GdiObject {
public:
    static constexpr kernel::HandleKind Kind = kernel::HandleKind::Palette;
    explicit Palette(std::vector<PALETTEENTRY> logical) : GdiObject(Kind), entries(std::move(logical)) {}

    std::vector<PALETTEENTRY> entries;
    // Per entry, the system palette index it was realised to on the 8-bit
    // screen; empty until realised.
    std::vector<uint8_t> systemIndex;
};

} // namespace gdi
