// Lines with the current pen, the current position, and LineDDA.
#include "platform/os/gdi/draw/AreaPainter.h"
#include "platform/os/gdi/draw/LineRaster.h"
#include "platform/os/gdi/draw/PenStroke.h"
#include "platform/os/gdi/raster/RasterOp.h"

using namespace gdi;

namespace {

IntPoint onSurface(const DeviceContext& dc, INT x, INT y) { return {dc.transform().x(x), dc.transform().y(y)}; }

// A one-pixel solid line: a row or a column is a rectangle for the raster
// loops; any other line is plotted pixel by pixel.
void drawThinSolidLine(DeviceContext& dc, const RealizedPen& pen, IntPoint a, IntPoint b) {
    if (a.y == b.y || a.x == b.x) {
        IntRect r = a.y == b.y
                        ? (b.x > a.x ? IntRect{a.x, a.y, b.x, a.y + 1} : IntRect{b.x + 1, a.y, a.x + 1, a.y + 1})
                        : (b.y > a.y ? IntRect{a.x, a.y, a.x + 1, b.y} : IntRect{a.x, b.y + 1, a.x + 1, a.y + 1});
        Pattern ink = Pattern::solidValue(pen.ink);
        paintRect(dc, r, &ink, rop3OfRop2(dc.state.rop2));
        return;
    }
    PixelPlotter plotter(dc, pen.ink, dc.state.rop2);
    const IntRect& bounds = plotter.bounds();
    // A line wholly inside a rectangular drawable area needs no test per
    // pixel; others run only over the steps that can reach the area.
    if (plotter.isSimple() && bounds.contains(a.x, a.y) && bounds.contains(b.x, b.y)) {
        rasterizeLine(a.x, a.y, b.x, b.y, [&](int32_t x, int32_t y) { plotter.put(x, y); });
        return;
    }
    rasterizeLineWithin(a.x, a.y, b.x, b.y, bounds, [&](int32_t x, int32_t y) { plotter.plot(x, y); });
}

// The lines joining points[0], points[1], ... with the current pen, each
// without its last pixel, the style carried on from one to the next.
void drawPolyline(DeviceContext& dc, const IntPoint* points, size_t count) {
    RealizedPen pen = realizePen(dc);
    if (!pen.visible || count < 2)
        return;
    if (pen.isThin() && !pen.isStyled()) {
        for (size_t i = 0; i + 1 < count; ++i)
            drawThinSolidLine(dc, pen, points[i], points[i + 1]);
        return;
    }
    Stroke stroke(dc, pen);
    for (size_t i = 0; i + 1 < count; ++i)
        stroke.followLine(points[i], points[i + 1]);
    stroke.paint();
}

} // namespace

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
    IntPoint ends[2] = {onSurface(*dc, from.x, from.y), onSurface(*dc, x, y)};
    drawPolyline(*dc, ends, 2);
    return TRUE;
}

BOOL Polyline(HDC handle, const POINT* points, INT count) {
    DeviceContext* dc = dcOf(handle);
    if (!dc || !points || count < 2)
        return FALSE;
    std::vector<IntPoint> mapped;
    mapped.reserve(static_cast<size_t>(count));
    for (INT i = 0; i < count; ++i)
        mapped.push_back(onSurface(*dc, points[i].x, points[i].y));
    drawPolyline(*dc, mapped.data(), mapped.size());
    return TRUE;
}

void LineDDA(INT x1, INT y1, INT x2, INT y2, LINEDDAPROC callback, LPARAM data) {
    if (!callback)
        return;
    rasterizeLine(x1, y1, x2, y2,
                  [&](int32_t x, int32_t y) { callback(static_cast<INT>(x), static_cast<INT>(y), data); });
}
