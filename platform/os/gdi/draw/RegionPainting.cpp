// Painting regions: FillRgn, FrameRgn, InvertRgn and PaintRgn.
#include "platform/os/gdi/draw/AreaPainter.h"
#include "platform/os/gdi/objects/Brush.h"
#include "platform/os/gdi/objects/RegionObject.h"
#include "platform/os/gdi/raster/RasterOp.h"
#include "platform/os/gdi/region/RegionBuilder.h"

#include <cstdlib>

using namespace gdi;

namespace {

constexpr uint8_t PatCopy = rop3Index(PATCOPY);
constexpr uint8_t DstInvert = rop3Index(DSTINVERT);

// The pixels of r whose every pixel within dx across and dy up and down is
// in r too.
Region eroded(const Region& r, int32_t dx, int32_t dy) {
    // Across, band by band: each span loses dx at either end.
    RegionBuilder builder;
    const std::vector<IntRect>& rects = r.rects();
    for (size_t i = 0; i < rects.size();) {
        size_t j = i;
        // Rectangles with the same top form one band, which relies on rects() listing them band by
        // band. With dx 1 a span 10..14 becomes 11..13; a span no wider than 2 * dx ends up empty
        // or reversed.
        for (; j < rects.size() && rects[j].top == rects[i].top; ++j)
            builder.addSpan(rects[j].left + dx, rects[j].right - dx);
        builder.endBand(rects[i].top, rects[i].bottom);
        i = j;
    }
    Region across = builder.take();
    // Up and down: inside every copy moved by up to dy rows.
    Region result = across;
    const int32_t height = r.bounds().bottom - r.bounds().top;
    // Every distance up to dy is tried, not just dy itself, because a copy moved by 2 would jump
    // over a gap one row high. The copies come from across, as moving the already reduced result
    // would take off too much.
    for (int32_t k = 1; k <= dy && !result.isEmpty(); ++k) {
        if (k > height) {
            result.clear();
            break;
        }
        Region up = across, down = across;
        up.offset(0, -k);
        down.offset(0, k);
        result.intersect(up);
        result.intersect(down);
    }
    return result;
}

} // namespace

BOOL FillRgn(HDC handle, HRGN region, HBRUSH brush) {
    DeviceContext* dc = dcOf(handle);
    RegionObject* rgn = lookup<RegionObject>(region);
    if (!dc || !rgn)
        return FALSE;
    Pattern pattern;
    // A valid brush without a pattern paints nothing but counts as success; only a bad handle
    // fails.
    if (!realizeBrush(*dc, brush, pattern))
        return lookup<Brush>(brush) ? TRUE : FALSE;
    paintArea(*dc, dc->transform().region(rgn->region), &pattern, PatCopy);
    return TRUE;
}

BOOL FrameRgn(HDC handle, HRGN region, HBRUSH brush, INT width, INT height) {
    DeviceContext* dc = dcOf(handle);
    RegionObject* rgn = lookup<RegionObject>(region);
    if (!dc || !rgn || width <= 0 || height <= 0)
        return FALSE;
    Pattern pattern;
    if (!realizeBrush(*dc, brush, pattern))
        return lookup<Brush>(brush) ? TRUE : FALSE;
    const CoordinateTransform& t = dc->transform();
    // Subtracting the mapped 0 cancels the origin and leaves the scale: at scale 2 and origin 5,
    // width 3 maps to 11 - 5 = 6. The absolute value covers a flipped axis. If both come out as 0,
    // nothing is eroded and the frame is empty.
    int32_t dx = std::abs(t.horizontal().toDevice(width) - t.horizontal().toDevice(0));
    int32_t dy = std::abs(t.vertical().toDevice(height) - t.vertical().toDevice(0));
    Region frame = t.region(rgn->region);
    frame.subtract(eroded(frame, dx, dy));
    paintArea(*dc, frame, &pattern, PatCopy);
    return TRUE;
}

BOOL InvertRgn(HDC handle, HRGN region) {
    DeviceContext* dc = dcOf(handle);
    RegionObject* rgn = lookup<RegionObject>(region);
    if (!dc || !rgn)
        return FALSE;
    paintArea(*dc, dc->transform().region(rgn->region), nullptr, DstInvert);
    return TRUE;
}

BOOL PaintRgn(HDC handle, HRGN region) {
    DeviceContext* dc = dcOf(handle);
    RegionObject* rgn = lookup<RegionObject>(region);
    if (!dc || !rgn)
        return FALSE;
    Pattern pattern;
    // Unlike FillRgn, this takes the DC's selected brush and its binary raster operation. Without
    // a pattern nothing is painted, yet the call succeeds.
    if (realizeBrush(*dc, dc->state.brush, pattern))
        paintArea(*dc, dc->transform().region(rgn->region), &pattern, rop3OfRop2(dc->state.rop2));
    return TRUE;
}
