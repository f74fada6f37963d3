/*
 * Fills areas, combines surfaces and sets pen pixels within what a device context may draw, then
 * records the changed area for the screen. A brush is first realised into a pattern of destination
 * pixel values; the paint functions then cut their area into the rectangles of the drawable region
 * and hand each to blitArea. The plotter instead gathers the extent of its pixels and reports it
 * once, when it is destroyed.
 */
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

// An unknown hatch has no lines, so the brush comes out as all paper, or all gaps when the
// background is transparent.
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

// The screen area a drawing into area (surface coordinates) may have
// changed.
void markPainted(DeviceContext& dc, const IntRect& area) {
    if (!dc.isScreen())
        return;
    // Uses the bounds of the drawable region, not its exact shape, so the area may be larger than
    // what was painted.
    IntRect changed = area.intersection(dc.drawable().bounds());
    if (!changed.isEmpty())
        dc.markDrawn(changed);
}

} // namespace

bool realizeBrush(DeviceContext& dc, HBRUSH handle, Pattern& pattern) {
    Brush* brush = lookup<Brush>(handle);
    if (!brush || brush->isNull())
        return false;
    pattern.solid = true;
    pattern.gaps = 0;
    POINT origin = brush->originFor(dc.state.brushOrg);
    // The pattern origin is in surface coordinates, so the pattern moves with the DC's own origin
    // as well as with the brush origin.
    pattern.originX = dc.transform().horizontal().surfaceOrigin() + origin.x;
    pattern.originY = dc.transform().vertical().surfaceOrigin() + origin.y;
    switch (brush->logical.lbStyle) {
    case BS_SOLID:
        pattern.value = dc.pixelFor(brush->logical.lbColor);
        return true;
    case BS_HATCHED: {
        pattern.solid = false;
        uint32_t ink = dc.pixelFor(brush->logical.lbColor), paper = dc.pixelFor(dc.state.bkColor);
        // Transparent: what lies between the lines shows through them.
        const bool transparent = dc.state.bkMode == TRANSPARENT;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool line = hatchBit(brush->logical.lbHatch, x, y);
                pattern.cells[static_cast<size_t>(y * 8 + x)] = line ? ink : paper;
                // Bit y * 8 + x matches the cell's index: x = 3, y = 2 is bit 19. Bits go up to
                // 63, so the shifted one must be 64 bits wide.
                if (!line && transparent)
                    pattern.gaps |= uint64_t{1} << (y * 8 + x);
            }
        return true;
    }
    case BS_PATTERN: {
        const Surface& cell = brush->pattern;
        // An empty cell would make the remainders below divide by zero.
        if (cell.width() <= 0 || cell.height() <= 0)
            return false;
        pattern.solid = false;
        // In a monochrome pattern, 0 bits take the text colour and 1 bits the background colour.
        uint32_t zero = dc.pixelFor(dc.state.textColor), one = dc.pixelFor(dc.state.bkColor);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                // A smaller cell repeats, and only the top left 8 x 8 of a larger one is used:
                // width 3 gives columns 0 1 2 0 1 2 0 1.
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

void paintRect(DeviceContext& dc, const IntRect& area, const Pattern* pattern, uint8_t op) {
    Surface* surface = dc.surface();
    if (!surface || area.isEmpty())
        return;
    dc.drawable().forEachIn(area, [&](const IntRect& r) { blitArea(*surface, r, nullptr, 0, 0, pattern, op); });
    markPainted(dc, area);
}

void paintArea(DeviceContext& dc, const Region& area, const Pattern* pattern, uint8_t op) {
    Surface* surface = dc.surface();
    if (!surface || area.isEmpty())
        return;
    const Region& drawable = dc.drawable();
    if (!drawable.bounds().intersects(area.bounds()))
        return;
    // Each pixel should be reached once: an operation that reads the destination, such as an
    // inversion, would undo itself on a second pass.
    for (const IntRect& piece : area.rects())
        drawable.forEachIn(piece, [&](const IntRect& r) { blitArea(*surface, r, nullptr, 0, 0, pattern, op); });
    markPainted(dc, area.bounds());
}

void paintFromSurface(DeviceContext& dc, const IntRect& target, const Surface& source, uint8_t op) {
    Surface* surface = dc.surface();
    if (!surface || target.isEmpty())
        return;
    dc.drawable().forEachIn(target, [&](const IntRect& r) {
        // The target's top left corner is source pixel (0, 0), so a piece clipped to start at 15
        // in a target starting at 10 reads from source column 5.
        blitArea(*surface, r, &source, r.left - target.left, r.top - target.top, nullptr, op);
    });
    markPainted(dc, target);
}

PenMix::PenMix(int rop2, uint32_t value, uint32_t mask) {
    // The operation's table at bit (p << 1) | d.
    unsigned t = static_cast<unsigned>(rop2 - 1) & 0x0F;
    auto bit = [t](unsigned p, unsigned d) { return (t >> ((p << 1) | d)) & 1u; };
    const uint32_t p = value, notP = ~value;
    // flip is the result for a destination bit of 0; keep marks the bits where a destination of 1
    // gives a different result. For R2_XORPEN (7), t is 0110: flip is the pen value and keep is
    // the whole mask, which leaves d ^ pen.
    flip = ((bit(1, 0) ? p : 0) | (bit(0, 0) ? notP : 0)) & mask;
    keep = (((bit(1, 0) ^ bit(1, 1)) ? p : 0) | ((bit(0, 0) ^ bit(0, 1)) ? notP : 0)) & mask;
}

// The bounds and the one-rectangle test are taken once here, so the DC's drawable area must not
// change while the plotter lives.
PixelPlotter::PixelPlotter(DeviceContext& dc, uint32_t value, int rop2)
    : dc_(dc), surface_(dc.surface()), drawable_(dc.drawable()), bounds_(drawable_.bounds()),
      simple_(drawable_.isRect()), wide_(surface_ && surface_->format() == PixelFormat::Rgb32),
      mix_(rop2, value, surface_ ? surface_->mask() : 0) {
    // Empty bounds make plot turn down every point, which keeps it from using the null surface;
    // put has no such test.
    if (!surface_)
        bounds_ = {};
}

PixelPlotter::~PixelPlotter() {
    // The extent starts inside out, so this is false when no pixel was set.
    if (drawn_.left < drawn_.right)
        dc_.markDrawn(drawn_);
}

} // namespace gdi
