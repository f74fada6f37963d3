// An HRGN: a region of pixels in logical coordinates of whoever uses it.
#pragma once

#include "platform/os/private.h"

#include "platform/os/api/gdi.h"
#include "platform/os/gdi/objects/GdiObject.h"
#include "platform/os/gdi/region/Region.h"

namespace gdi {

class RegionObject final : public GdiObject {
public:
    static constexpr kernel::HandleKind Kind = kernel::HandleKind::Region;
    explicit RegionObject(const Region& pixels) : GdiObject(Kind), region(pixels) {}

    // SIMPLEREGION, COMPLEXREGION or NULLREGION.
    int complexity() const;
    Region region;
};

// A new region object holding region (0 when no handle is left).
HRGN createRegionObject(const Region& region);
// Replaces the pixels of a region object; false for anything else.
bool setRegionObject(HRGN handle, const Region& region);

} // namespace gdi
