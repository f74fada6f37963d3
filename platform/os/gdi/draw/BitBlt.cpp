// Block transfers between device contexts.
#include "platform/os/gdi/draw/AreaPainter.h"
#include "platform/os/gdi/draw/FormatConversion.h"
#include "platform/os/gdi/raster/BlitEngine.h"
#include "platform/os/gdi/raster/RasterOp.h"

using namespace gdi;

BOOL BitBlt(HDC destination, INT x, INT y, INT width, INT height, HDC source, INT sourceX, INT sourceY, DWORD rop) {
    DeviceContext* dest = dcOf(destination);
    if (!dest)
        return FALSE;
    uint8_t op = rop3Index(rop);
    bool usesSource = rop3UsesSource(op);
    DeviceContext* src = usesSource ? dcOf(source) : nullptr;
    if (usesSource && !src)
        return FALSE;
    Surface* destSurface = dest->surface();
    Surface* srcSurface = src ? src->surface() : nullptr;
    if (!destSurface || (usesSource && !srcSurface))
        return FALSE;
    if (width <= 0 || height <= 0)
        return TRUE;

    IntRect target = dest->transform().rect(x, y, static_cast<int32_t>(x) + width, static_cast<int32_t>(y) + height);
    Region area = dest->drawable();
    area.intersect(target);
    int32_t srcLeft = 0, srcTop = 0;
    if (usesSource) {
        srcLeft = src->transform().x(sourceX);
        srcTop = src->transform().y(sourceY);
        // Only the part of the source that exists is transferred.
        IntRect sourceBounds = srcSurface->bounds();
        sourceBounds.left += target.left - srcLeft;
        sourceBounds.right += target.left - srcLeft;
        sourceBounds.top += target.top - srcTop;
        sourceBounds.bottom += target.top - srcTop;
        area.intersect(sourceBounds);
    }
    if (area.isEmpty())
        return TRUE;

    Pattern pattern;
    if (rop3UsesPattern(op) && !realizeBrush(*dest, dest->state.brush, pattern))
        return TRUE;

    // Bring the source into the destination's format once for the whole
    // transferred area.
    const Surface* from = srcSurface;
    Surface converted;
    int32_t fromLeft = srcLeft, fromTop = srcTop;
    if (usesSource && srcSurface->format() != destSurface->format()) {
        IntRect box = area.bounds();
        int32_t bx = srcLeft + (box.left - target.left), by = srcTop + (box.top - target.top);
        converted = convertForBlit(*srcSurface, bx, by, box.right - box.left, box.bottom - box.top,
                                   destSurface->format(), dest->pixelFor(dest->state.textColor),
                                   dest->pixelFor(dest->state.bkColor), src->pixelFor(src->state.bkColor));
        from = &converted;
        fromLeft = 0 - (box.left - target.left);
        fromTop = 0 - (box.top - target.top);
    }
    for (const IntRect& r : area.rects()) {
        int32_t sx = fromLeft + (r.left - target.left), sy = fromTop + (r.top - target.top);
        blitArea(*destSurface, r, usesSource ? from : nullptr, sx, sy, &pattern, op);
    }
    dest->markDrawn(area.bounds());
    return TRUE;
}
