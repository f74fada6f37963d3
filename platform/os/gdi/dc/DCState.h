// The attributes of a device context that SaveDC saves and RestoreDC
// brings back.
#pragma once

#include "platform/os/private.h"

#include "platform/os/api/gdi.h"
#include "platform/os/gdi/dc/Mapping.h"
#include "platform/os/gdi/region/Region.h"

namespace gdi {

struct DCState {
    HPEN pen = 0;
    HBRUSH brush = 0;
    HFONT font = 0;
    HBITMAP bitmap = 0; // memory DCs only
    HPALETTE palette = 0;

    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    int stretchMode = BLACKONWHITE;
    int polyFillMode = ALTERNATE;
    UINT textAlign = TA_LEFT | TA_TOP | TA_NOUPDATECP;

    // Changed through DeviceContext::setMapping, which works out the
    // transform again.
    Mapping mapping;
    POINT brushOrg{0, 0};
    POINT position{0, 0};

    // The clip region, in device coordinates, when one is set.
    bool hasClip = false;
    Region clip;
};

} // namespace gdi
