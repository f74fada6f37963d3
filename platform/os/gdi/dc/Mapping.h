// How a DC maps logical coordinates to the device: the mapping mode and the
// window and viewport, as the program set them. SaveDC keeps them with the
// other attributes; the DC turns them into its CoordinateTransform.
#pragma once

#include "platform/os/private.h"

#include "platform/os/api/gdi.h"

namespace gdi {

struct Mapping {
    int mode = MM_TEXT;
    POINT windowOrg{0, 0};
    SIZE windowExt{1, 1};
    POINT viewportOrg{0, 0};
    SIZE viewportExt{1, 1};
};

} // namespace gdi
