// Lines with the current pen, and the current position.
#include "platform/os/gdi/draw/AreaPainter.h"
#include "platform/os/gdi/draw/LineRaster.h"
#include "platform/os/gdi/objects/Pen.h"

using namespace gdi;

DWORD MoveTo(HDC handle, INT x, INT y) {
    DeviceContext* dc = dcOf(handle);
    if (!dc)
        return 0;
    POINT previous = dc->state.position;
    dc->state.position = {x, y};
    return static_cast<DWORD>(MAKELONG(previous.x, previous.y));
}

DWORD GetCurrentPosition(HDC handle) {
    DeviceContext* dc = dcOf(handle);
    if (!dc)
        return 0;
    return static_cast<DWORD>(MAKELONG(dc->state.position.x, dc->state.position.y));
}

BOOL LineTo(HDC handle, INT x, INT y) {
    DeviceContext* dc = dcOf(handle);
    if (!dc)
        return FALSE;
    POINT from = dc->state.position;
    dc->state.position = {x, y};
    Pen* pen = lookup<Pen>(dc->state.pen);
    if (!pen || pen->isNull())
        return TRUE;
    PixelPlotter plotter(*dc, dc->pixelFor(pen->logical.lopnColor), dc->state.rop2);
    const CoordinateTransform& t = dc->transform();
    rasterizeLine(t.x(from.x), t.y(from.y), t.x(x), t.y(y), [&](int32_t px, int32_t py) { plotter.plot(px, py); });
    return TRUE;
}
