// The attributes of a device context that SaveDC saves and RestoreDC
// brings back.
#pragma once

#include "platform/os/gdi/gdi.h"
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
    UINT textAlign = TA_LEFT | TA_TOP | TA_NOUPDATECP;

    int mapMode = MM_TEXT;
    POINT windowOrg{0, 0};
    POINT viewportOrg{0, 0};
    POINT brushOrg{0, 0};
    POINT position{0, 0};

    // The clip region, in device coordinates, when one is set.
    bool hasClip = false;
    Region clip;
};

} // namespace gdi
