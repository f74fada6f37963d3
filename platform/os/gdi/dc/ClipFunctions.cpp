// The clip region of a DC and what it lets through.
#include "platform/os/gdi/dc/DeviceContext.h"
#include "platform/os/gdi/objects/RegionObject.h"

using namespace gdi;

namespace {

// The empty case is tested first, so an empty region is NULLREGION whatever isRect would answer
// for it.
int complexityOf(const Region& region) {
    if (region.isEmpty())
        return NULLREGION;
    return region.isRect() ? SIMPLEREGION : COMPLEXREGION;
}

// The calls that change the clip report on what can be drawn, not on the clip alone: a clip of one
// rectangle over a visible region in several pieces can still give COMPLEXREGION.
INT drawableComplexity(DeviceContext& dc) { return static_cast<INT>(complexityOf(dc.drawable())); }

// A logical rectangle in device coordinates, its edges in order whatever
// the mapping does to the axes.
IntRect orderedDeviceRect(const DeviceContext& dc, INT left, INT top, INT right, INT bottom) {
    // In MM_LOMETRIC, where y grows upward, top 0 and bottom 100 map to 0 and -38; the swap makes
    // that -38 to 0.
    IntRect r = dc.transform().deviceRect(left, top, right, bottom);
    if (r.left > r.right)
        std::swap(r.left, r.right);
    if (r.top > r.bottom)
        std::swap(r.top, r.bottom);
    return r;
}

} // namespace

namespace gdi {

int RegionObject::complexity() const { return complexityOf(region); }

} // namespace gdi

INT SelectClipRgn(HDC handle, HRGN region) {
    DeviceContext* dc = dcOf(handle);
    if (!dc)
        return ERROR;
    // A region of 0 takes the clip away, while a handle that names no region fails and leaves the
    // old clip in force.
    if (region == 0) {
        dc->removeClip();
    } else {
        RegionObject* rgn = lookup<RegionObject>(region);
        if (!rgn)
            return ERROR;
        // The DC keeps its own copy, taken as device coordinates without mapping, so later changes
        // to the region object do not reach the clip.
        dc->setClip(rgn->region);
    }
    return drawableComplexity(*dc);
}

INT IntersectClipRect(HDC handle, INT left, INT top, INT right, INT bottom) {
    DeviceContext* dc = dcOf(handle);
    if (!dc)
        return ERROR;
    dc->intersectClip(orderedDeviceRect(*dc, left, top, right, bottom));
    return drawableComplexity(*dc);
}

INT ExcludeClipRect(HDC handle, INT left, INT top, INT right, INT bottom) {
    DeviceContext* dc = dcOf(handle);
    if (!dc)
        return ERROR;
    dc->excludeClip(orderedDeviceRect(*dc, left, top, right, bottom));
    return drawableComplexity(*dc);
}

INT OffsetClipRgn(HDC handle, INT dx, INT dy) {
    DeviceContext* dc = dcOf(handle);
    if (!dc)
        return ERROR;
    // The offset is logical: its device length is the distance between the
    // images of 0 and of the offset.
    const CoordinateTransform& t = dc->transform();
    // Subtracting the image of 0 cancels both origins and leaves scale and direction: a dy of 100
    // in MM_LOMETRIC with origins at 0 moves the clip by -38.
    dc->offsetClip(t.horizontal().toDevice(dx) - t.horizontal().toDevice(0),
                   t.vertical().toDevice(dy) - t.vertical().toDevice(0));
    return drawableComplexity(*dc);
}

INT GetClipBox(HDC handle, LPRECT rect) {
    DeviceContext* dc = dcOf(handle);
    if (!dc || !rect)
        return ERROR;
    const Region& area = dc->drawable();
    if (area.isEmpty()) {
        *rect = {0, 0, 0, 0};
        return NULLREGION;
    }
    // The box is in surface pixels, so fromSurface takes off the surface origin before undoing the
    // mapping. The edges are not put in order again: on a reversed axis the top can be the larger
    // number.
    const IntRect& box = area.bounds();
    const CoordinateTransform& t = dc->transform();
    *rect = {static_cast<INT>(t.horizontal().fromSurface(box.left)),
             static_cast<INT>(t.vertical().fromSurface(box.top)),
             static_cast<INT>(t.horizontal().fromSurface(box.right)),
             static_cast<INT>(t.vertical().fromSurface(box.bottom))};
    return static_cast<INT>(complexityOf(area));
}

BOOL PtVisible(HDC handle, INT x, INT y) {
    DeviceContext* dc = dcOf(handle);
    if (!dc)
        return FALSE;
    return dc->drawable().contains(dc->transform().x(x), dc->transform().y(y)) ? TRUE : FALSE;
}

BOOL RectVisible(HDC handle, LPCRECT rect) {
    DeviceContext* dc = dcOf(handle);
    if (!dc || !rect)
        return FALSE;
    // The edges are ordered first, so that an axis the mapping reverses does not turn the
    // rectangle inside out for the test.
    return dc->drawable().intersects(dc->transform().orderedRect(rect->left, rect->top, rect->right, rect->bottom))
               ? TRUE
               : FALSE;
}
