// FloodFill and ExtFloodFill: the area joined to a pixel at the sides,
// found span by span, then painted as one region.
#include "platform/os/gdi/draw/AreaPainter.h"
#include "platform/os/gdi/raster/RasterOp.h"
#include "platform/os/gdi/region/RegionBuilder.h"

#include <vector>

using namespace gdi;

namespace {

struct Seed {
    int32_t x, y;
};

// The pixels reachable from (x, y) through pixels that pass inside, within
// the drawable area.
template <class Inside>
Region reachable(const Surface& surface, const Region& drawable, int32_t x, int32_t y, Inside&& inside) {
    const IntRect& bounds = drawable.bounds();
    auto fillable = [&](int32_t px, int32_t py) { return drawable.contains(px, py) && inside(surface.pixel(px, py)); };
    // A pixel of the area is marked once; the marks are a bitmap of the
    // drawable bounds.
    const int64_t width = bounds.right - bounds.left;
    std::vector<uint8_t> done(static_cast<size_t>(width * (bounds.bottom - bounds.top)), 0);
    auto mark = [&](int32_t px, int32_t py) -> uint8_t& {
        return done[static_cast<size_t>((py - bounds.top) * width + (px - bounds.left))];
    };
    SpanCollector spans;
    std::vector<Seed> seeds{{x, y}};
    while (!seeds.empty()) {
        Seed s = seeds.back();
        seeds.pop_back();
        if (mark(s.x, s.y) || !fillable(s.x, s.y))
            continue;
        int32_t left = s.x, right = s.x + 1;
        while (left > bounds.left && !mark(left - 1, s.y) && fillable(left - 1, s.y))
            --left;
        while (right < bounds.right && !mark(right, s.y) && fillable(right, s.y))
            ++right;
        for (int32_t px = left; px < right; ++px)
            mark(px, s.y) = 1;
        spans.add(s.y, left, right);
        // One seed for every run of fillable pixels above and below.
        for (int32_t ny : {s.y - 1, s.y + 1}) {
            if (ny < bounds.top || ny >= bounds.bottom)
                continue;
            bool inRun = false;
            for (int32_t px = left; px < right; ++px) {
                bool open = !mark(px, ny) && fillable(px, ny);
                if (open && !inRun)
                    seeds.push_back({px, ny});
                inRun = open;
            }
        }
    }
    return spans.take();
}

} // namespace

BOOL ExtFloodFill(HDC handle, INT x, INT y, COLORREF color, UINT type) {
    DeviceContext* dc = dcOf(handle);
    if (!dc || (type != FLOODFILLBORDER && type != FLOODFILLSURFACE))
        return FALSE;
    Surface* surface = dc->surface();
    const Region& drawable = dc->drawable();
    int32_t sx = dc->transform().x(x), sy = dc->transform().y(y);
    if (!surface || !drawable.contains(sx, sy))
        return FALSE;
    const uint32_t value = dc->pixelFor(color);
    const bool border = type == FLOODFILLBORDER;
    auto inside = [&](uint32_t pixel) { return border ? pixel != value : pixel == value; };
    if (!inside(surface->pixel(sx, sy)))
        return FALSE;
    Pattern brush;
    if (!realizeBrush(*dc, dc->state.brush, brush))
        return TRUE;
    Region area = reachable(*surface, drawable, sx, sy, inside);
    paintArea(*dc, area, &brush, rop3Index(PATCOPY));
    return TRUE;
}

BOOL FloodFill(HDC dc, INT x, INT y, COLORREF color) { return ExtFloodFill(dc, x, y, color, FLOODFILLBORDER); }
