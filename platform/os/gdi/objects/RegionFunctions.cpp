// HRGN objects.
#include "platform/os/gdi/internal.h"
#include "platform/os/gdi/objects/RegionObject.h"
#include "platform/os/gdi/region/ShapeRegions.h"

#include <cstdlib>
#include <vector>

using namespace gdi;

namespace {

// Puts the edges in ascending order, each axis on its own: (10, 20, 5, 8) becomes left 5, top 8,
// right 10, bottom 20.
IntRect ordered(INT left, INT top, INT right, INT bottom) {
    IntRect r{left, top, right, bottom};
    if (r.left > r.right)
        std::swap(r.left, r.right);
    if (r.top > r.bottom)
        std::swap(r.top, r.bottom);
    return r;
}

} // namespace

namespace gdi {

// The result points into the region object itself, so it must not be kept beyond the object's
// life.
const Region* regionOf(HRGN handle) {
    RegionObject* rgn = lookup<RegionObject>(handle);
    return rgn ? &rgn->region : nullptr;
}

HRGN createRegionObject(const Region& region) { return registerObject(std::make_unique<RegionObject>(region)); }

// Overwrites the pixels in place, so the handle keeps its value and other holders of it see the
// new region.
bool setRegionObject(HRGN handle, const Region& region) {
    RegionObject* rgn = lookup<RegionObject>(handle);
    if (!rgn)
        return false;
    rgn->region = region;
    return true;
}

} // namespace gdi

HRGN CreateRectRgn(INT left, INT top, INT right, INT bottom) {
    return createRegionObject(Region(ordered(left, top, right, bottom)));
}

HRGN CreateRectRgnIndirect(LPCRECT rect) {
    if (!rect)
        return 0;
    return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

HRGN CreateEllipticRgn(INT left, INT top, INT right, INT bottom) {
    return createRegionObject(RoundRectShape::ellipse(ordered(left, top, right, bottom)).region());
}

HRGN CreateEllipticRgnIndirect(LPCRECT rect) {
    if (!rect)
        return 0;
    return CreateEllipticRgn(rect->left, rect->top, rect->right, rect->bottom);
}

HRGN CreateRoundRectRgn(INT left, INT top, INT right, INT bottom, INT width, INT height) {
    // The corner sizes lose their sign, so a width of -8 rounds the corners just as 8 does.
    RoundRectShape shape(ordered(left, top, right, bottom), std::abs(width), std::abs(height));
    return createRegionObject(shape.region());
}

HRGN CreatePolyPolygonRgn(const POINT* points, const INT* counts, INT polygons, INT fillMode) {
    if (!points || !counts || polygons <= 0 || (fillMode != ALTERNATE && fillMode != WINDING))
        return 0;
    std::vector<IntPoint> corners;
    std::vector<int> sizes;
    for (INT i = 0; i < polygons; ++i) {
        // One polygon with fewer than two points fails the whole call. No region object exists yet
        // at this point, so nothing has to be undone.
        if (counts[i] < 2)
            return 0;
        sizes.push_back(counts[i]);
        for (INT k = 0; k < counts[i]; ++k) {
            // The points of all polygons lie in one flat array, and the number of corners gathered
            // so far is the index of the next one. With counts 3 and 4, the second polygon starts
            // at points[3].
            const POINT& p = points[corners.size()];
            corners.push_back({p.x, p.y});
        }
    }
    return createRegionObject(
        polygonRegion(corners, sizes, fillMode == WINDING ? FillMode::Winding : FillMode::Alternate));
}

HRGN CreatePolygonRgn(const POINT* points, INT count, INT fillMode) {
    // The address of count serves as a counts array of length one.
    return CreatePolyPolygonRgn(points, &count, 1, fillMode);
}

void SetRectRgn(HRGN region, INT left, INT top, INT right, INT bottom) {
    // A handle that is not a region is ignored, as there is no result to report it with.
    setRegionObject(region, Region(ordered(left, top, right, bottom)));
}

INT CombineRgn(HRGN destination, HRGN source1, HRGN source2, INT mode) {
    RegionObject* dest = lookup<RegionObject>(destination);
    RegionObject* a = lookup<RegionObject>(source1);
    RegionObject* b = lookup<RegionObject>(source2);
    // The second source is needed for every mode but RGN_COPY, which never touches it.
    if (!dest || !a || (mode != RGN_COPY && !b))
        return ERROR;
    // The work is done on a copy, so the destination may also be one of the sources, and an
    // unknown mode returns with the destination unchanged.
    Region result = a->region;
    switch (mode) {
    case RGN_AND:
        result.intersect(b->region);
        break;
    case RGN_OR:
        result.unite(b->region);
        break;
    case RGN_XOR:
        result.exclusiveOr(b->region);
        break;
    case RGN_DIFF:
        result.subtract(b->region);
        break;
    case RGN_COPY:
        break;
    default:
        return ERROR;
    }
    dest->region = std::move(result);
    // The complexity is asked after the assignment, so it describes the combined region and not
    // the former content.
    return static_cast<INT>(dest->complexity());
}

INT OffsetRgn(HRGN region, INT dx, INT dy) {
    RegionObject* rgn = lookup<RegionObject>(region);
    if (!rgn)
        return ERROR;
    // Moves the region in place; the offsets add up over repeated calls.
    rgn->region.offset(dx, dy);
    return static_cast<INT>(rgn->complexity());
}

INT GetRgnBox(HRGN region, LPRECT rect) {
    RegionObject* rgn = lookup<RegionObject>(region);
    if (!rgn || !rect)
        return ERROR;
    IntRect box = rgn->region.bounds();
    *rect = {static_cast<INT>(box.left), static_cast<INT>(box.top), static_cast<INT>(box.right),
             static_cast<INT>(box.bottom)};
    return static_cast<INT>(rgn->complexity());
}

BOOL PtInRegion(HRGN region, INT x, INT y) {
    RegionObject* rgn = lookup<RegionObject>(region);
    // The conditional applies to the whole && expression, so an invalid handle gives FALSE without
    // looking at the point.
    return rgn && rgn->region.contains(x, y) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN region, LPCRECT rect) {
    RegionObject* rgn = lookup<RegionObject>(region);
    if (!rgn || !rect)
        return FALSE;
    // The rectangle is put in order first, so one with swapped edges is tested as the same area.
    // The caller's structure is not modified.
    return rgn->region.intersects(ordered(rect->left, rect->top, rect->right, rect->bottom)) ? TRUE : FALSE;
}

BOOL EqualRgn(HRGN region1, HRGN region2) {
    RegionObject* a = lookup<RegionObject>(region1);
    RegionObject* b = lookup<RegionObject>(region2);
    if (!a || !b)
        return ERROR;
    // Compares by samePixels, so two different objects can be equal.
    return a->region.samePixels(b->region) ? TRUE : FALSE;
}
