// Single pixels.
#include "platform/os/gdi/draw/AreaPainter.h"

using namespace gdi;

// Works on surface coordinates after the transform, and a point outside the drawable area gives
// CLR_INVALID. The value is stored directly, so the DC's raster operation plays no part.
COLORREF SetPixel(HDC handle, INT x, INT y, COLORREF color) {
    DeviceContext* dc = dcOf(handle);
    if (!dc)
        return CLR_INVALID;
    int32_t sx = dc->transform().x(x), sy = dc->transform().y(y);
    if (!dc->drawable().contains(sx, sy))
        return CLR_INVALID;
    uint32_t value = dc->pixelFor(color);
    dc->surface()->setPixel(sx, sy, value);
    if (dc->isScreen())
        dc->markDrawn({sx, sy, sx + 1, sy + 1});
    // Converting the stored value back tells the caller which colour the surface could hold.
    return dc->colorOf(value);
}

COLORREF GetPixel(HDC handle, INT x, INT y) {
    DeviceContext* dc = dcOf(handle);
    if (!dc)
        return CLR_INVALID;
    int32_t sx = dc->transform().x(x), sy = dc->transform().y(y);
    if (!dc->drawable().contains(sx, sy))
        return CLR_INVALID;
    return dc->colorOf(dc->surface()->pixel(sx, sy));
}
