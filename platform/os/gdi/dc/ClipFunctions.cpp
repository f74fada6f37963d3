// The clip region of a DC and what it lets through.
#include "platform/os/gdi/dc/DeviceContext.h"
#include "platform/os/gdi/objects/RegionObject.h"

using namespace gdi;

namespace {

// What "no clip region" means when a clip operation starts from it: every
// device pixel a 16-bit coordinate can name, and more.
constexpr IntRect Everything{-0x10000, -0x10000, 0x10000, 0x10000};

int complexityOf(const Region& region) {
    if (region.isEmpty())
        return NULLREGION;
    return region.rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

Region& clipForChange(DeviceContext& dc) {
    if (!dc.state.hasClip) {
        dc.state.clip = Region(Everything);
        dc.state.hasClip = true;
    }
    return dc.state.clip;
}

} // namespace

namespace gdi {

int RegionObject::complexity() const { return complexityOf(region); }

} // namespace gdi

INT SelectClipRgn(HDC handle, HRGN region) {
    DeviceContext* dc = dcOf(handle);
    if (!dc)
        return ERROR;
    if (region == 0) {
        dc->state.hasClip = false;
        dc->state.clip.clear();
    } else {
        RegionObject* rgn = lookup<RegionObject>(region);
        if (!rgn)
            return ERROR;
        dc->state.hasClip = true;
        dc->state.clip = rgn->region;
    }
    return static_cast<INT>(complexityOf(dc->drawable()));
}

INT IntersectClipRect(HDC handle, INT left, INT top, INT right, INT bottom) {
    DeviceContext* dc = dcOf(handle);
    if (!dc)
        return ERROR;
    clipForChange(*dc).intersect(dc->transform().deviceRect(left, top, right, bottom));
    return static_cast<INT>(complexityOf(dc->drawable()));
}

INT ExcludeClipRect(HDC handle, INT left, INT top, INT right, INT bottom) {
    DeviceContext* dc = dcOf(handle);
    if (!dc)
        return ERROR;
    clipForChange(*dc).subtract(dc->transform().deviceRect(left, top, right, bottom));
    return static_cast<INT>(complexityOf(dc->drawable()));
}

INT OffsetClipRgn(HDC handle, INT dx, INT dy) {
    DeviceContext* dc = dcOf(handle);
    if (!dc)
        return ERROR;
    if (dc->state.hasClip)
        dc->state.clip.offset(dx, dy);
    return static_cast<INT>(complexityOf(dc->drawable()));
}

INT GetClipBox(HDC handle, LPRECT rect) {
    DeviceContext* dc = dcOf(handle);
    if (!dc || !rect)
        return ERROR;
    Region area = dc->drawable();
    IntRect box = area.bounds();
    if (area.isEmpty()) {
        *rect = {0, 0, 0, 0};
        return NULLREGION;
    }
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
    return dc->drawable().intersects(dc->transform().orderedRect(rect->left, rect->top, rect->right, rect->bottom))
               ? TRUE
               : FALSE;
}
