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
    // What may change: the target, inside the source's pixels that exist,
    // inside the drawable area (clipped piece by piece below).
    IntRect area = target;
    int32_t srcLeft = 0, srcTop = 0;
    if (usesSource) {
        srcLeft = src->transform().x(sourceX);
        srcTop = src->transform().y(sourceY);
        IntRect sourceBounds = srcSurface->bounds();
        sourceBounds.left += target.left - srcLeft;
        sourceBounds.right += target.left - srcLeft;
        sourceBounds.top += target.top - srcTop;
        sourceBounds.bottom += target.top - srcTop;
        area = area.intersection(sourceBounds);
    }
    const Region& drawable = dest->drawable();
    area = area.intersection(drawable.bounds());
    if (area.isEmpty())
        return TRUE;

    auto transfer = [&](const Pattern* pattern, const PixelConversion* conversion) {
        drawable.forEachIn(area, [&](const IntRect& r) {
            int32_t sx = srcLeft + (r.left - target.left), sy = srcTop + (r.top - target.top);
            blitArea(*destSurface, r, usesSource ? srcSurface : nullptr, sx, sy, pattern, op, conversion);
        });
    };
    // A source of another format is converted a run at a time on the way.
    // The conversion's tables, like the brush's pattern, are made only for
    // the calls that need them: a small transfer would spend more on them
    // than on its pixels.
    auto convertAndTransfer = [&](const Pattern* pattern) {
        if (usesSource && srcSurface->format() != destSurface->format()) {
            const PixelConversion conversion = blitConversion(*dest, *src);
            transfer(pattern, &conversion);
        } else {
            transfer(pattern, nullptr);
        }
    };
    if (rop3UsesPattern(op)) {
        Pattern pattern;
        if (!realizeBrush(*dest, dest->state.brush, pattern))
            return TRUE;
        convertAndTransfer(&pattern);
    } else {
        convertAndTransfer(nullptr);
    }
    dest->markDrawn(area);
    return TRUE;
}
