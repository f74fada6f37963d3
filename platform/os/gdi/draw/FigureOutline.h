// The outlines of the figures with a bounding box: the pixels of the figure
// that touch a pixel outside it on a side (not only at a corner), which make
// a line one pixel thin, in the order a pen runs along them: counter-clockwise
// as the screen shows it, by their direction from the figure's centre.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/draw/PenStroke.h"
#include "platform/os/gdi/region/ShapeRegions.h"

namespace gdi {

// The rows of the shape an outline or a fill needs: all of them, unless the
// shape reaches far beyond the drawable rows [top, bottom).
struct RowRange {
    int32_t top, bottom;
    static RowRange around(const IntRect& box, const IntRect& drawable);
};

// The whole outline, starting from the direction (startX, startY) (doubled
// coordinates, from the centre).
PixelPath convexOutline(const RoundRectShape& shape, RowRange rows, int64_t startX, int64_t startY);
// The part of it inside the wedge, from the wedge's start.
PixelPath arcOutline(const RoundRectShape& shape, RowRange rows, const Wedge& wedge, int64_t startX, int64_t startY);

// The pixel where the ray from the ellipse's centre in the direction
// (dirX, dirY) (doubled coordinates) leaves the ellipse inscribed in box. The
// box's sides are at most 2^20 pixels.
IntPoint ellipsePointToward(const IntRect& box, int64_t dirX, int64_t dirY);

// The figure's pixels, the rows limited as for its outline.
Region shapeRegion(const RoundRectShape& shape, RowRange rows);

} // namespace gdi
