// The figures: Rectangle, Ellipse, RoundRect, Chord, Pie, Polygon and
// PolyPolygon, outlined with the pen and filled with the brush, and Arc.
//
// A figure with a bounding box covers the box's pixels less its right column
// and bottom row when it has no pen, as the platform's rectangle does; with
// a pen its outline runs along the box's edge pixels (inside the box for a
// wide PS_INSIDEFRAME pen, centred on them for other wide pens). The brush
// fills the figure's pixels that the pen does not cover, so that every pixel
// is drawn once, through the DC's binary raster operation.
#include "platform/os/gdi/draw/AreaPainter.h"
#include "platform/os/gdi/draw/FigureOutline.h"
#include "platform/os/gdi/draw/PenStroke.h"
#include "platform/os/gdi/raster/RasterOp.h"

#include <algorithm>
#include <cstdlib>

using namespace gdi;

namespace {

// The box along which the pen runs.
IntRect penBox(const DeviceContext& dc, INT left, INT top, INT right, INT bottom, const RealizedPen& pen) {
    IntRect box = dc.transform().orderedRect(left, top, right, bottom);
    if (!pen.visible) {
        box.right -= 1;
        box.bottom -= 1;
    } else if (pen.insideFrame && pen.width > 1) {
        box.left += pen.width / 2;
        box.top += pen.width / 2;
        box.right -= (pen.width - 1) / 2;
        box.bottom -= (pen.width - 1) / 2;
    }
    return box;
}

Region pixelsOf(const PixelPath& path) {
    SpanCollector spans;
    for (const IntPoint& p : path)
        spans.add(p.x, p.y);
    return spans.take();
}

// Fills the figure's pixels outside the outline, then draws the outline.
void fillAndOutline(DeviceContext& dc, const RealizedPen& pen, Region figure, PixelPath& outline) {
    dropRepeats(outline);
    Region covered;
    if (pen.visible && !outline.empty())
        covered = pen.isThin() ? pixelsOf(outline) : Stroke::stamped(outline, pen.width);
    Pattern brush;
    if (realizeBrush(dc, dc.state.brush, brush)) {
        figure.subtract(covered);
        paintArea(dc, figure, &brush, rop3OfRop2(dc.state.rop2));
    }
    if (!pen.visible)
        return;
    if (pen.isThin()) {
        Stroke stroke(dc, pen);
        stroke.follow(outline);
    } else {
        Pattern ink = Pattern::solidValue(pen.ink);
        paintArea(dc, covered, &ink, rop3OfRop2(dc.state.rop2));
    }
}

RowRange rowsFor(DeviceContext& dc, const IntRect& box, const RealizedPen& pen) {
    IntRect area = dc.drawable().bounds();
    area.top -= pen.width + 1;
    area.bottom += pen.width + 1;
    return RowRange::around(box, area);
}

// Where an outline's pixels can matter: the drawable area and well beyond,
// so that a style keeps its place for any figure a program draws in pixels.
IntRect reachFor(DeviceContext& dc, const RealizedPen& pen) {
    const IntRect& area = dc.drawable().bounds();
    const int64_t margin = (int64_t{1} << 16) + pen.width;
    auto widen = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    return {widen(area.left - margin), widen(area.top - margin), widen(area.right + margin),
            widen(area.bottom + margin)};
}

// The closed polyline through the box's corner pixels.
PixelPath rectangleOutline(const IntRect& box, const IntRect& reach) {
    PixelPath path;
    IntPoint corners[4] = {
        {box.left, box.top}, {box.right - 1, box.top}, {box.right - 1, box.bottom - 1}, {box.left, box.bottom - 1}};
    for (int i = 0; i < 4; ++i)
        appendLine(path, corners[i], corners[(i + 1) % 4], reach);
    if (path.empty())
        path.push_back(corners[0]);
    return path;
}

BOOL drawRoundFigure(HDC handle, INT left, INT top, INT right, INT bottom, int64_t cornerWidth, int64_t cornerHeight,
                     bool ellipse) {
    DeviceContext* dc = dcOf(handle);
    if (!dc)
        return FALSE;
    RealizedPen pen = realizePen(*dc);
    IntRect box = penBox(*dc, left, top, right, bottom, pen);
    if (box.isEmpty())
        return TRUE;
    RoundRectShape shape = ellipse ? RoundRectShape::ellipse(box) : RoundRectShape(box, cornerWidth, cornerHeight);
    RowRange rows = rowsFor(*dc, box, pen);
    PixelPath outline;
    if (pen.visible)
        outline = convexOutline(shape, rows, 1, 0);
    fillAndOutline(*dc, pen, shapeRegion(shape, rows), outline);
    return TRUE;
}

enum class Cut { Arc, Chord, Pie };

constexpr int64_t LargestArcBox = int64_t{1} << 20;

BOOL drawArcFigure(HDC handle, INT left, INT top, INT right, INT bottom, INT startX, INT startY, INT endX, INT endY,
                   Cut cut) {
    DeviceContext* dc = dcOf(handle);
    if (!dc)
        return FALSE;
    RealizedPen pen = realizePen(*dc);
    if (cut == Cut::Arc && !pen.visible)
        return TRUE;
    IntRect box = penBox(*dc, left, top, right, bottom, pen);
    if (box.isEmpty() || int64_t{box.right} - box.left > LargestArcBox || int64_t{box.bottom} - box.top > LargestArcBox)
        return TRUE;
    const CoordinateTransform& t = dc->transform();
    const int64_t cx = int64_t{box.left} + box.right, cy = int64_t{box.top} + box.bottom;
    const int64_t sx = 2 * int64_t{t.x(startX)} - cx, sy = 2 * int64_t{t.y(startY)} - cy;
    const int64_t ex = 2 * int64_t{t.x(endX)} - cx, ey = 2 * int64_t{t.y(endY)} - cy;
    const Wedge wedge(cx, cy, sx, sy, ex, ey);
    RoundRectShape shape = RoundRectShape::ellipse(box);
    RowRange rows = rowsFor(*dc, box, pen);

    // The arc; its first and last pixels are where a pie's radii and a
    // chord's line end.
    PixelPath outline = wedge.isWhole() ? convexOutline(shape, rows, sx, sy) : arcOutline(shape, rows, wedge, sx, sy);
    if (cut == Cut::Arc) {
        dropRepeats(outline);
        Stroke stroke(*dc, pen);
        stroke.follow(outline);
        stroke.paint();
        return TRUE;
    }
    const IntPoint first = outline.empty() ? ellipsePointToward(box, sx, sy) : outline.front();
    const IntPoint last = outline.empty() ? ellipsePointToward(box, ex, ey) : outline.back();
    // The straight parts of the outline keep to the ellipse.
    auto appendInside = [&](PixelPath& path, IntPoint a, IntPoint b) {
        PixelPath line;
        appendLine(line, a, b, reachFor(*dc, pen));
        line.push_back(b);
        for (const IntPoint& p : line) {
            Span s = shape.row(p.y);
            if (p.x >= s.left && p.x < s.right)
                path.push_back(p);
        }
    };
    Region figure;
    RegionBuilder builder;
    if (wedge.isWhole()) {
        figure = shapeRegion(shape, rows);
    } else if (cut == Cut::Pie) {
        const IntPoint centre{static_cast<int32_t>(cx >> 1), static_cast<int32_t>(cy >> 1)};
        for (int32_t y = std::max(rows.top, box.top); y < std::min(rows.bottom, box.bottom); ++y) {
            Span pieces[2];
            int n = wedge.clipRow(y, shape.row(y), pieces);
            for (int i = 0; i < n; ++i)
                builder.addSpan(pieces[i].left, pieces[i].right);
            builder.endRow(y);
        }
        figure = builder.take();
        PixelPath path;
        appendInside(path, centre, first);
        path.insert(path.end(), outline.begin(), outline.end());
        appendInside(path, last, centre);
        outline = std::move(path);
    } else {
        // The chord keeps the side of the line from the first to the last
        // point on which the arc lies: its right, going from first to last.
        HalfPlane side = HalfPlane::leftOf(2 * int64_t{last.x} + 1, 2 * int64_t{last.y} + 1, 2 * int64_t{first.x} + 1,
                                           2 * int64_t{first.y} + 1);
        for (int32_t y = std::max(rows.top, box.top); y < std::min(rows.bottom, box.bottom); ++y) {
            Span s = shape.row(y), limit = side.row(y);
            builder.addSpan(std::max(s.left, limit.left), std::min(s.right, limit.right));
            builder.endRow(y);
        }
        figure = builder.take();
        appendInside(outline, last, first);
    }
    if (!pen.visible)
        outline.clear();
    fillAndOutline(*dc, pen, std::move(figure), outline);
    return TRUE;
}

BOOL drawPolygons(HDC handle, const POINT* points, const INT* counts, INT polygons) {
    DeviceContext* dc = dcOf(handle);
    if (!dc || !points || !counts || polygons <= 0)
        return FALSE;
    std::vector<IntPoint> mapped;
    std::vector<int> sizes;
    const CoordinateTransform& t = dc->transform();
    size_t at = 0;
    for (INT i = 0; i < polygons; ++i) {
        if (counts[i] < 2)
            return FALSE;
        sizes.push_back(counts[i]);
        for (INT k = 0; k < counts[i]; ++k, ++at)
            mapped.push_back({t.x(points[at].x), t.y(points[at].y)});
    }
    RealizedPen pen = realizePen(*dc);
    PixelPath outline;
    if (pen.visible) {
        const IntRect reach = reachFor(*dc, pen);
        size_t first = 0;
        for (int n : sizes) {
            for (int k = 0; k < n; ++k)
                appendLine(outline, mapped[first + static_cast<size_t>(k)],
                           mapped[first + static_cast<size_t>((k + 1) % n)], reach);
            first += static_cast<size_t>(n);
        }
    }
    IntRect area = dc->drawable().bounds();
    FillMode mode = dc->state.polyFillMode == WINDING ? FillMode::Winding : FillMode::Alternate;
    Region figure = polygonRegion(mapped, sizes, mode, area.top, area.bottom);
    fillAndOutline(*dc, pen, std::move(figure), outline);
    return TRUE;
}

} // namespace

BOOL Rectangle(HDC handle, INT left, INT top, INT right, INT bottom) {
    DeviceContext* dc = dcOf(handle);
    if (!dc)
        return FALSE;
    RealizedPen pen = realizePen(*dc);
    IntRect box = penBox(*dc, left, top, right, bottom, pen);
    if (box.isEmpty())
        return TRUE;
    if (!pen.visible || (pen.isThin() && !pen.isStyled())) {
        // The usual case: a frame of four strips around the fill.
        Pattern brush;
        IntRect inside = pen.visible ? IntRect{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1} : box;
        if (realizeBrush(*dc, dc->state.brush, brush))
            paintRect(*dc, inside, &brush, rop3OfRop2(dc->state.rop2));
        if (pen.visible) {
            Region frame(box);
            frame.subtract(inside);
            Pattern ink = Pattern::solidValue(pen.ink);
            paintArea(*dc, frame, &ink, rop3OfRop2(dc->state.rop2));
        }
        return TRUE;
    }
    PixelPath outline = rectangleOutline(box, reachFor(*dc, pen));
    fillAndOutline(*dc, pen, Region(box), outline);
    return TRUE;
}

BOOL Ellipse(HDC dc, INT left, INT top, INT right, INT bottom) {
    return drawRoundFigure(dc, left, top, right, bottom, 0, 0, true);
}

BOOL RoundRect(HDC handle, INT left, INT top, INT right, INT bottom, INT width, INT height) {
    DeviceContext* dc = dcOf(handle);
    if (!dc)
        return FALSE;
    const CoordinateTransform& t = dc->transform();
    int64_t w = std::abs(int64_t{t.horizontal().toDevice(width)} - t.horizontal().toDevice(0));
    int64_t h = std::abs(int64_t{t.vertical().toDevice(height)} - t.vertical().toDevice(0));
    return drawRoundFigure(handle, left, top, right, bottom, w, h, false);
}

BOOL Arc(HDC dc, INT left, INT top, INT right, INT bottom, INT startX, INT startY, INT endX, INT endY) {
    return drawArcFigure(dc, left, top, right, bottom, startX, startY, endX, endY, Cut::Arc);
}

BOOL Chord(HDC dc, INT left, INT top, INT right, INT bottom, INT startX, INT startY, INT endX, INT endY) {
    return drawArcFigure(dc, left, top, right, bottom, startX, startY, endX, endY, Cut::Chord);
}

BOOL Pie(HDC dc, INT left, INT top, INT right, INT bottom, INT startX, INT startY, INT endX, INT endY) {
    return drawArcFigure(dc, left, top, right, bottom, startX, startY, endX, endY, Cut::Pie);
}

BOOL Polygon(HDC dc, const POINT* points, INT count) { return drawPolygons(dc, points, &count, 1); }

BOOL PolyPolygon(HDC dc, const POINT* points, const INT* counts, INT polygons) {
    return drawPolygons(dc, points, counts, polygons);
}

INT SetPolyFillMode(HDC handle, INT mode) {
    DeviceContext* dc = dcOf(handle);
    if (!dc || (mode != ALTERNATE && mode != WINDING))
        return 0;
    INT previous = static_cast<INT>(dc->state.polyFillMode);
    dc->state.polyFillMode = mode;
    return previous;
}

INT GetPolyFillMode(HDC handle) {
    DeviceContext* dc = dcOf(handle);
    return dc ? static_cast<INT>(dc->state.polyFillMode) : 0;
}
