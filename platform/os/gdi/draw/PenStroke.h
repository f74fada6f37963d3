// How a pen draws along a path of pixels: one pixel wide, solid or in one of
// the platform's dash styles (the gaps in the background colour when the
// background mode is opaque), or wider with a round tip stamped at every
// pixel of the path, which gives round ends and joins. Every pixel goes
// through the DC's binary raster operation.
//
// The styles, in pixels along the path: PS_DASH 18 on, 6 off; PS_DOT 3 on,
// 3 off; PS_DASHDOT 9 on, 3 off, 3 on, 3 off; PS_DASHDOTDOT 9 on, then 3 off
// and 3 on twice, then 3 off. A pen wider than one pixel draws solid
// whatever its style, as the platform's do.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/dc/DeviceContext.h"
#include "platform/os/gdi/region/ShapeRegions.h"

#include <vector>

namespace gdi {

struct RealizedPen {
    bool visible = false; // not PS_NULL
    int style = PS_SOLID;
    int32_t width = 1; // device pixels
    bool insideFrame = false;
    uint32_t ink = 0;

    bool isThin() const { return width <= 1; }
    bool isStyled() const { return isThin() && style >= PS_DASH && style <= PS_DASHDOTDOT; }
};

// The DC's pen for its surface; its width is logical, measured along x.
RealizedPen realizePen(DeviceContext& dc);

using PixelPath = std::vector<IntPoint>;

// Everything a path may need to reach.
constexpr IntRect Anywhere{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};

// Appends the line from a to b to the path, b left out (the platform's
// line, see LineRaster), or the part of it that can reach into reach.
void appendLine(PixelPath& path, IntPoint a, IntPoint b, const IntRect& reach = Anywhere);
// Keeps the first of every pixel that the path visits twice, for the
// outlines of figures, which cover each pixel once.
void dropRepeats(PixelPath& path);

// A pen drawing on a DC. The style's place carries on from one follow() to
// the next, as along the segments of a polyline.
class Stroke {
public:
    Stroke(DeviceContext& dc, const RealizedPen& pen) : dc_(dc), pen_(pen) {}

    // Draws the path at once (thin pens), or gathers it for paint() (wide
    // pens, whose stamps overlap and must cover each pixel once).
    void follow(const PixelPath& path);
    // A line from a to b, b left out, the style's place counted from a
    // however much of the line is clipped away.
    void followLine(IntPoint a, IntPoint b);
    void paint();

    // The pixels a wide pen's stamps cover along path, surface coordinates.
    static Region stamped(const PixelPath& path, int32_t width);

private:
    DeviceContext& dc_;
    RealizedPen pen_;
    int styleStep_ = 0;
    SpanCollector wide_;
};

} // namespace gdi
