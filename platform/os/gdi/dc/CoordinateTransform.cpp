/*
 * Converts coordinates, rectangles and regions from a DC's logical space to device and surface
 * pixels. Each axis is set up once from the mapping and the surface origin, and is then either a
 * plain translation or a rounded scaling. Regions follow the same split: moved whole when neither
 * axis scales, otherwise rebuilt rectangle by rectangle.
 */
#include "platform/os/gdi/dc/CoordinateTransform.h"

#include <utility>

namespace gdi {

int32_t scaleRounded(int64_t value, int32_t numerator, int32_t denominator) {
    // Round the magnitude, then put the sign back: halves go away from zero
    // whatever the signs of the three.
    int64_t product = value * numerator;
    int64_t divisor = denominator;
    if (divisor < 0) {
        product = -product;
        divisor = -divisor;
    }
    // Integer division truncates, so adding half the divisor to the magnitude rounds it: 5 * 1 /
    // -2 becomes -((5 + 1) / 2), which is -3.
    int64_t half = divisor / 2;
    return static_cast<int32_t>(product >= 0 ? (product + half) / divisor : -((-product + half) / divisor));
}

// The offset joins all three origins: with windowOrg 10, viewportOrg 5 and surfaceOrigin 100 it is
// 95, and logical 20 lands on pixel 115.
CoordinateTransform::Axis::Axis(int32_t windowOrg, int32_t windowExt, int32_t viewportOrg, int32_t viewportExt,
                                int32_t surfaceOrigin)
    : windowOrg_(windowOrg), windowExt_(windowExt), viewportOrg_(viewportOrg), viewportExt_(viewportExt),
      surfaceOrigin_(surfaceOrigin), offset_(surfaceOrigin - windowOrg + viewportOrg),
      scaled_(windowExt != viewportExt && windowExt != 0 && viewportExt != 0) {}

CoordinateTransform::CoordinateTransform(const Mapping& mapping, int32_t surfaceOriginX, int32_t surfaceOriginY)
    : x_(mapping.windowOrg.x, mapping.windowExt.cx, mapping.viewportOrg.x, mapping.viewportExt.cx, surfaceOriginX),
      y_(mapping.windowOrg.y, mapping.windowExt.cy, mapping.viewportOrg.y, mapping.viewportExt.cy, surfaceOriginY) {}

IntRect CoordinateTransform::orderedRect(int32_t left, int32_t top, int32_t right, int32_t bottom) const {
    IntRect r = rect(left, top, right, bottom);
    if (r.left > r.right)
        std::swap(r.left, r.right);
    if (r.top > r.bottom)
        std::swap(r.top, r.bottom);
    return r;
}

Region CoordinateTransform::region(const Region& logical) const {
    if (!isScaled()) {
        Region moved = logical;
        // On an axis that is not scaled the image of 0 is the whole offset.
        moved.offset(x(0), y(0));
        return moved;
    }
    // Scaling keeps rectangles rectangles; mapped one by one, neighbours
    // meet again because both sides of a shared edge round alike.
    Region mapped;
    for (const IntRect& r : logical.rects())
        mapped.unite(orderedRect(r.left, r.top, r.right, r.bottom));
    return mapped;
}

Region CoordinateTransform::deviceRegionOnSurface(const Region& device) const {
    Region moved = device;
    moved.offset(x_.surfaceOrigin(), y_.surfaceOrigin());
    return moved;
}

} // namespace gdi
