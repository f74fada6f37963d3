/*
 * Turns the DC's pen into device pixels and strokes paths or single lines with it. Thin pens plot
 * at once, while wide pens gather the stamps of their tip in wide_, which reach the surface only
 * in paint(). Joining the stamps first draws a pixel under several of them once, which matters for
 * raster operations such as XOR. styleStep_ carries the place in a dash pattern from one call to
 * the next, so joined lines must be followed in order on the same Stroke.
 */
#include "platform/os/gdi/draw/PenStroke.h"

#include "platform/os/gdi/draw/AreaPainter.h"
#include "platform/os/gdi/draw/LineRaster.h"
#include "platform/os/gdi/objects/Pen.h"
#include "platform/os/gdi/raster/RasterOp.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

namespace gdi {

namespace {

struct StylePattern {
    int count;
    int runs[6];
};

// On, off, on, off ... in pixels.
constexpr StylePattern Styles[] = {
    {2, {18, 6}},            // PS_DASH
    {2, {3, 3}},             // PS_DOT
    {4, {9, 3, 3, 3}},       // PS_DASHDOT
    {6, {9, 3, 3, 3, 3, 3}}, // PS_DASHDOTDOT
};

// A whole number of every style's period, so that the place along a path
// can wrap around without a jump.
constexpr int StyleCycle = 72 * 100;

// Whether step n of the style falls on an "on" run.
bool styleInk(int style, int step) {
    // The style must lie from PS_DASH to PS_DASHDOTDOT, as it indexes the table. For PS_DASH the
    // period is 24: step 20 leaves 2 after the run of 18, falls in run 1, and is off.
    const StylePattern& p = Styles[style - PS_DASH];
    int period = 0;
    for (int i = 0; i < p.count; ++i)
        period += p.runs[i];
    int at = step % period;
    for (int i = 0; i < p.count; ++i) {
        if (at < p.runs[i])
            return i % 2 == 0;
        at -= p.runs[i];
    }
    return false;
}

} // namespace

RealizedPen realizePen(DeviceContext& dc) {
    RealizedPen pen;
    Pen* object = lookup<Pen>(dc.state.pen);
    if (!object || object->isNull())
        return pen;
    pen.visible = true;
    pen.style = static_cast<int>(object->logical.lopnStyle);
    pen.insideFrame = pen.style == PS_INSIDEFRAME;
    const CoordinateTransform::Axis& x = dc.transform().horizontal();
    // The difference of two mapped points drops the origin's offset, and the absolute value allows
    // for a mirrored axis. Only the horizontal axis counts.
    int64_t width = std::abs(int64_t{x.toDevice(object->logical.lopnWidth.x)} - x.toDevice(0));
    // Width 0 is one pixel whatever the mapping; no pen is wider than the
    // largest surface.
    pen.width = static_cast<int32_t>(std::clamp<int64_t>(width, 1, 0x8000));
    pen.ink = dc.pixelFor(object->logical.lopnColor);
    return pen;
}

// The end pixel b is left out, so a line with a equal to b adds nothing.
void appendLine(PixelPath& path, IntPoint a, IntPoint b, const IntRect& reach) {
    rasterizeLineWithin(a.x, a.y, b.x, b.y, reach, [&](int32_t x, int32_t y) { path.push_back({x, y}); });
}

void dropRepeats(PixelPath& path) {
    std::unordered_set<uint64_t> seen;
    seen.reserve(path.size());
    size_t kept = 0;
    // Keeps the first visit to each pixel and the order of the path, compacting in place. A second
    // visit would undo the first under XOR.
    for (const IntPoint& p : path) {
        // The cast of y stops a negative value from spreading its sign bits over x's half of the
        // key.
        uint64_t key = (uint64_t{static_cast<uint32_t>(p.x)} << 32) | static_cast<uint32_t>(p.y);
        if (seen.insert(key).second)
            path[kept++] = p;
    }
    path.resize(kept);
}

namespace {

void addStamps(SpanCollector& spans, const PixelPath& path, int32_t width) {
    // The tip: the pixels of a circle width across, centred on the pixel
    // (a pixel left of and above centre for even widths).
    const int32_t lead = width / 2;
    // Width 5 gives offsets -2 to 2, width 4 gives -2 to 1.
    RoundRectShape tip = RoundRectShape::ellipse({-lead, -lead, width - lead, width - lead});
    std::vector<Span> rows;
    for (int32_t dy = -lead; dy < width - lead; ++dy)
        rows.push_back(tip.row(dy));
    for (const IntPoint& p : path)
        for (int32_t dy = -lead; dy < width - lead; ++dy) {
            const Span& s = rows[static_cast<size_t>(dy + lead)];
            spans.add(p.y + dy, p.x + s.left, p.x + s.right);
        }
}

} // namespace

Region Stroke::stamped(const PixelPath& path, int32_t width) {
    SpanCollector spans;
    addStamps(spans, path, width);
    return spans.take();
}

void Stroke::follow(const PixelPath& path) {
    if (!pen_.visible || path.empty())
        return;
    if (!pen_.isThin()) {
        addStamps(wide_, path, pen_.width);
        return;
    }
    const int rop2 = dc_.state.rop2;
    if (!pen_.isStyled()) {
        PixelPlotter ink(dc_, pen_.ink, rop2);
        for (const IntPoint& p : path)
            ink.plot(p.x, p.y);
        return;
    }
    PixelPlotter ink(dc_, pen_.ink, rop2);
    const bool opaque = dc_.state.bkMode == OPAQUE;
    PixelPlotter paper(dc_, dc_.pixelFor(dc_.state.bkColor), rop2);
    for (const IntPoint& p : path) {
        // The step advances over gaps too, even when a transparent background leaves them
        // unpainted.
        if (styleInk(pen_.style, styleStep_))
            ink.plot(p.x, p.y);
        else if (opaque)
            paper.plot(p.x, p.y);
        styleStep_ = (styleStep_ + 1) % StyleCycle;
    }
}

void Stroke::followLine(IntPoint a, IntPoint b) {
    if (!pen_.visible)
        return;
    const int64_t steps = std::max(std::abs(int64_t{b.x} - a.x), std::abs(int64_t{b.y} - a.y));
    if (!pen_.isThin()) {
        IntRect reach = dc_.drawable().bounds();
        // A centre outside the drawable area can still stamp pixels into it, so the reach grows by
        // the pen's width.
        reach = {reach.left - pen_.width, reach.top - pen_.width, reach.right + pen_.width, reach.bottom + pen_.width};
        PixelPath path;
        appendLine(path, a, b, reach);
        addStamps(wide_, path, pen_.width);
        return;
    }
    const int rop2 = dc_.state.rop2;
    PixelPlotter ink(dc_, pen_.ink, rop2);
    int64_t first = 0, last = 0;
    lineStepsWithin(a.x, a.y, b.x, b.y, ink.bounds(), first, last);
    if (!pen_.isStyled()) {
        rasterizeLineSteps(a.x, a.y, b.x, b.y, first, last, [&](int32_t x, int32_t y, int64_t) { ink.plot(x, y); });
        return;
    }
    const bool opaque = dc_.state.bkMode == OPAQUE;
    PixelPlotter paper(dc_, dc_.pixelFor(dc_.state.bkColor), rop2);
    const int base = styleStep_;
    rasterizeLineSteps(a.x, a.y, b.x, b.y, first, last, [&](int32_t x, int32_t y, int64_t i) {
        if (styleInk(pen_.style, static_cast<int>((base + i) % StyleCycle)))
            ink.plot(x, y);
        else if (opaque)
            paper.plot(x, y);
    });
    // Steps clipped away count as well: from base 10, a line of 100 steps leaves 110, however few
    // were plotted.
    styleStep_ = static_cast<int>((base + steps) % StyleCycle);
}

void Stroke::paint() {
    if (wide_.isEmpty())
        return;
    Pattern ink = Pattern::solidValue(pen_.ink);
    paintArea(dc_, wide_.take(), &ink, rop3OfRop2(dc_.state.rop2));
}

} // namespace gdi
