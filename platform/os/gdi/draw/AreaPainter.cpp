#include "platform/os/gdi/draw/AreaPainter.h"

#include "platform/os/gdi/dib/DibPattern.h"
#include "platform/os/gdi/objects/Bitmap.h"
#include "platform/os/gdi/objects/Brush.h"
#include "platform/os/gdi/raster/BlitEngine.h"
#include "platform/os/gdi/raster/RasterOp.h"
#include "platform/os/gdi/startup/GdiState.h"
#include "platform/os/gdi/surface/PixelColor.h"

#include <algorithm>

namespace gdi {

namespace {

bool hatchBit(int hatch, int x, int y) {
    switch (hatch) {
    case HS_HORIZONTAL:
        return y == 7;
    case HS_VERTICAL:
        return x == 7;
    case HS_FDIAGONAL:
        return x == y;
    case HS_BDIAGONAL:
        return x + y == 7;
    case HS_CROSS:
        return x == 7 || y == 7;
    case HS_DIAGCROSS:
        return x == y || x + y == 7;
    }
    return false;
}

IntRect unionRect(const IntRect& a, const IntRect& b) {
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

} // namespace

bool realizeBrush(DeviceContext& dc, HBRUSH handle, Pattern& pattern) {
    Brush* brush = lookup<Brush>(handle);
    if (!brush || brush->isNull())
        return false;
    pattern = Pattern();
    pattern.originX = dc.state.brushOrg.x;
    pattern.originY = dc.state.brushOrg.y;
    switch (brush->logical.lbStyle) {
    case BS_SOLID:
        pattern.value = dc.pixelFor(brush->logical.lbColor);
        return true;
    case BS_HATCHED: {
        pattern.solid = false;
        uint32_t ink = dc.pixelFor(brush->logical.lbColor), paper = dc.pixelFor(dc.state.bkColor);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                pattern.cells[static_cast<size_t>(y * 8 + x)] = hatchBit(brush->logical.lbHatch, x, y) ? ink : paper;
        return true;
    }
    case BS_PATTERN: {
        const Surface& cell = brush->pattern;
        if (cell.width() <= 0 || cell.height() <= 0)
            return false;
        pattern.solid = false;
        uint32_t zero = dc.pixelFor(dc.state.textColor), one = dc.pixelFor(dc.state.bkColor);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                uint32_t v = cell.pixel(x % cell.width(), y % cell.height());
                if (cell.format() == PixelFormat::Mono)
                    v = v ? one : zero;
                else if (dc.format() != cell.format())
                    v = dc.pixelFor(colorRefOf(colorOfPixel(cell.format(), v, gdiState().systemPalette)));
                pattern.cells[static_cast<size_t>(y * 8 + x)] = v;
            }
        return true;
    }
    case BS_DIBPATTERN:
        return realizeDibPattern(dc, *brush, pattern);
    }
    return false;
}

void paintArea(DeviceContext& dc, const Region& area, const Pattern* pattern, uint8_t op) {
    Surface* surface = dc.surface();
    if (!surface)
        return;
    Region target = dc.drawable();
    target.intersect(area);
    for (const IntRect& r : target.rects())
        blitArea(*surface, r, nullptr, 0, 0, pattern, op);
    if (!target.isEmpty())
        dc.markDrawn(target.bounds());
}

void paintRect(DeviceContext& dc, const IntRect& area, const Pattern* pattern, uint8_t op) {
    if (area.isEmpty())
        return;
    paintArea(dc, Region(area), pattern, op);
}

void paintFromSurface(DeviceContext& dc, const IntRect& target, const Surface& source, uint8_t op) {
    Surface* surface = dc.surface();
    if (!surface || target.isEmpty())
        return;
    Region area = dc.drawable();
    area.intersect(target);
    for (const IntRect& r : area.rects())
        blitArea(*surface, r, &source, r.left - target.left, r.top - target.top, nullptr, op);
    if (!area.isEmpty())
        dc.markDrawn(area.bounds());
}

PixelPlotter::PixelPlotter(DeviceContext& dc, uint32_t value, int rop2)
    : dc_(dc), surface_(dc.surface()), drawable_(dc.drawable()), bounds_(drawable_.bounds()), value_(value),
      op_(rop3OfRop2(rop2)) {}

PixelPlotter::~PixelPlotter() {
    if (!drawn_.isEmpty())
        dc_.markDrawn(drawn_);
}

void PixelPlotter::plot(int32_t x, int32_t y) {
    if (!surface_ || !bounds_.contains(x, y) || !drawable_.contains(x, y))
        return;
    uint32_t d = surface_->pixel(x, y);
    surface_->setPixel(x, y, applyRop3(op_, value_, 0, d) & surface_->mask());
    drawn_ = unionRect(drawn_, {x, y, x + 1, y + 1});
}

} // namespace gdi
