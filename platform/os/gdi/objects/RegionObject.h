// An HRGN: a region of pixels in logical coordinates of whoever uses it.
#pragma once

#include "platform/os/gdi/gdi.h"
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

} // namespace gdi
