// Which pixels a shape covers, in device pixels: the regions that
// CreateEllipticRgn, CreateRoundRectRgn and CreatePolygonRgn make, and the
// figures that Ellipse, RoundRect, Polygon, Chord and Pie fill.
//
// A pixel belongs to a shape when its centre, (x + 1/2, y + 1/2), lies inside
// the shape: inside or on the ellipse inscribed in a bounding box, on the
// inside of a polygon's edges by its fill mode. All of it is worked out in
// integers on doubled coordinates, where pixel centres are the odd numbers,
// so every answer is exact.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/region/Region.h"
#include "platform/os/gdi/region/RegionBuilder.h"

#include <cstdint>
#include <vector>

namespace gdi {

struct IntPoint {
    int32_t x = 0, y = 0;
    friend bool operator==(const IntPoint&, const IntPoint&) = default;
};

// floor(sqrt(n)).
uint64_t integerSqrt(uint64_t n);

// A rectangle whose corners are quarters of an ellipse cornerWidth wide and
// cornerHeight high: the ellipse of the box cut through its centre and pulled
// apart to the box's size. With the corner as large as the box it is the
// ellipse inscribed in the box; with a corner side of 0, the box itself.
//
// Its pixels (x, y) are those of the box with
//     u = max(0, |2x + 1 - (left + right)| - (width - cornerWidth)),
//     v = max(0, |2y + 1 - (top + bottom)| - (height - cornerHeight)),
//     u^2 * cornerHeight^2 + v^2 * cornerWidth^2 <= cornerWidth^2 * cornerHeight^2.
class RoundRectShape {
public:
    // The corner sides are cut to the box's; a box with an empty side makes
    // an empty shape.
    RoundRectShape(const IntRect& box, int64_t cornerWidth, int64_t cornerHeight);
    static RoundRectShape ellipse(const IntRect& box) {
        return RoundRectShape(box, int64_t{box.right} - box.left, int64_t{box.bottom} - box.top);
    }

    const IntRect& box() const { return box_; }
    bool isEmpty() const { return box_.isEmpty(); }
    // The pixels of row y: a single span, empty outside the box.
    Span row(int32_t y) const;
    // The pixels of the rows [fromRow, toRow) (the whole shape by default).
    Region region() const { return region(box_.top, box_.bottom); }
    Region region(int32_t fromRow, int32_t toRow) const;

private:
    IntRect box_;
    int64_t cornerWidth_ = 0, cornerHeight_ = 0;
};

enum class FillMode { Alternate, Winding };

// The inside of one or more closed polygons (each closed back to its first
// point), by the fill mode, over the rows [fromRow, toRow). A pixel whose
// centre lies exactly on an edge belongs to the shape when the inside is to
// its right, so that polygons sharing an edge share none of its pixels.
Region polygonRegion(const std::vector<IntPoint>& points, const std::vector<int>& counts, FillMode mode,
                     int32_t fromRow = INT32_MIN, int32_t toRow = INT32_MAX);

// The half-plane a * X + b * Y + c >= 0 of doubled coordinates (X = 2x + 1,
// Y = 2y + 1 for the pixel (x, y)).
struct HalfPlane {
    int64_t a = 0, b = 0, c = 0;
    bool contains(int32_t x, int32_t y) const { return a * (2 * int64_t{x} + 1) + b * (2 * int64_t{y} + 1) + c >= 0; }
    // The pixels of row y that lie in it: [left, right), possibly the whole
    // row (INT32_MIN, INT32_MAX) or none.
    Span row(int32_t y) const;
    // The points on the left of the directed line through p and q as the
    // screen shows them (y grows downward), the line itself included. p and
    // q are doubled coordinates.
    static HalfPlane leftOf(int64_t px, int64_t py, int64_t qx, int64_t qy);
};

// Which points a wedge of an ellipse keeps: those whose direction from the
// centre lies between the start and the end direction, going counter-clockwise
// as the screen shows it, both edges included. Equal directions keep every
// point, as the platform draws a whole ellipse for them.
class Wedge {
public:
    // Directions in doubled coordinates, from the centre.
    Wedge(int64_t centerX2, int64_t centerY2, int64_t startX, int64_t startY, int64_t endX, int64_t endY);
    bool contains(int32_t x, int32_t y) const;
    // The pixels of [left, right) on row y that the wedge keeps: up to two
    // spans; returns their count.
    int clipRow(int32_t y, Span span, Span out[2]) const;
    bool isWhole() const { return whole_; }

private:
    HalfPlane fromStart_, toEnd_;
    bool whole_ = false, narrow_ = true;
};

} // namespace gdi
