/*
 * Scan-converts rounded rectangles, polygons and wedges into spans of pixels, in integer
 * arithmetic throughout. A pixel belongs to a shape when its centre does; rounded shapes and
 * half-planes work in doubled coordinates, where the centre of pixel x is the whole number 2x + 1.
 * Rounded rectangles and polygons pass their spans from top to bottom to a RegionBuilder, while a
 * wedge tests single pixels or clips a span handed to it.
 */
#include "platform/os/gdi/region/ShapeRegions.h"

#include <algorithm>
#include <cstdlib>

namespace gdi {

namespace {

using Wide = __int128;

// Division truncates toward zero, so a negative inexact quotient is lowered by one: -7 / 2 gives
// -3, then -4. d must not be zero, and the quotient must fit in int64_t.
int64_t floorDiv(Wide n, Wide d) {
    Wide q = n / d;
    if ((n % d != 0) && ((n < 0) != (d < 0)))
        --q;
    return static_cast<int64_t>(q);
}

int64_t ceilDiv(Wide n, Wide d) { return -floorDiv(-n, d); }

int32_t clampToInt32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

} // namespace

// Gives the root rounded down. For n = 10 the start is 4, the next value (4 + 2) / 2 = 3, and 3
// repeats, which ends the loop. Values below 2 return early because __builtin_clzll is undefined
// for 0.
uint64_t integerSqrt(uint64_t n) {
    if (n < 2)
        return n;
    int bits = 64 - __builtin_clzll(n);
    // Newton's iteration from above never overshoots below the root.
    uint64_t x = uint64_t{1} << ((bits + 1) / 2);
    for (;;) {
        uint64_t y = (x + n / x) / 2;
        if (y >= x)
            return x;
        x = y;
    }
}

RoundRectShape::RoundRectShape(const IntRect& box, int64_t cornerWidth, int64_t cornerHeight) : box_(box) {
    if (box_.isEmpty()) {
        box_ = {};
        return;
    }
    int64_t width = int64_t{box.right} - box.left, height = int64_t{box.bottom} - box.top;
    cornerWidth_ = std::clamp<int64_t>(cornerWidth, 0, width);
    cornerHeight_ = std::clamp<int64_t>(cornerHeight, 0, height);
    // A corner without width or height is square. Both sizes become 0, and row then returns the
    // full width for each row of the box before it would divide by the corner height.
    if (cornerWidth_ == 0 || cornerHeight_ == 0)
        cornerWidth_ = cornerHeight_ = 0;
}

Span RoundRectShape::row(int32_t y) const {
    if (y < box_.top || y >= box_.bottom)
        return {0, 0};
    const int64_t width = int64_t{box_.right} - box_.left, height = int64_t{box_.bottom} - box_.top;
    // v is how far the row's centre lies beyond the straight part of the sides, in doubled units,
    // in which a corner's full size serves as its radius. For a box of 10 by 10 with corners of 10
    // by 10, row 0 has v = 9, uMax = sqrt(19) rounded down = 4, centre = 10, and the span [3, 7).
    const int64_t v = std::abs(2 * int64_t{y} + 1 - (int64_t{box_.top} + box_.bottom)) - (height - cornerHeight_);
    if (v <= 0)
        return {box_.left, box_.right};
    // In a corner: |u| <= sqrt(w^2 (h^2 - v^2) / h^2), with 0 < v < h.
    const Wide w2 = Wide{cornerWidth_} * cornerWidth_, h2 = Wide{cornerHeight_} * cornerHeight_;
    const uint64_t uMax = integerSqrt(static_cast<uint64_t>(w2 * (h2 - Wide{v} * v) / h2));
    const int64_t reach = static_cast<int64_t>(uMax) + (width - cornerWidth_);
    const int64_t centre = int64_t{box_.left} + box_.right;
    // 2x + 1 within [centre - reach, centre + reach].
    int64_t left = ceilDiv(centre - reach - 1, 2), right = floorDiv(centre + reach - 1, 2) + 1;
    // A very narrow row may hold no pixel centre; left then equals right, and addSpan drops the
    // span.
    return {clampToInt32(std::max<int64_t>(left, box_.left)), clampToInt32(std::min<int64_t>(right, box_.right))};
}

// The row limits cut the work but not the shape: row still measures from the whole box, so a part
// matches the same rows of the full region.
Region RoundRectShape::region(int32_t fromRow, int32_t toRow) const {
    RegionBuilder builder;
    int32_t top = std::max(fromRow, box_.top), bottom = std::min(toRow, box_.bottom);
    for (int32_t y = top; y < bottom; ++y) {
        Span s = row(y);
        builder.addSpan(s.left, s.right);
        builder.endRow(y);
    }
    return builder.take();
}

namespace {

// One edge of a polygon, stepped row by row: the first pixel whose centre
// lies at or right of the edge on the row's centre line is ceil(n / d) with
// n growing by step each row, kept as n = q * d + r, 0 <= r < d.
struct ScanEdge {
    int32_t top, bottom; // rows [top, bottom)
    int dir;             // +1 going down, -1 going up
    // (x0, y0) is the upper end whichever way the edge ran, and dy is above zero, as startAt
    // divides by it.
    int32_t x0, y0, dx, dy;
    int64_t q = 0, r = 0, d = 0, stepQ = 0, stepR = 0;

    // Sets the edge up for any of its rows directly, so a range that begins halfway down needs no
    // stepping. From (0, 0) to (3, 2), d = 4 and n = 1 in row 0, so x() is 1; the step adds 6, n =
    // 7, and row 1 gives 2.
    void startAt(int32_t y) {
        d = 2 * int64_t{dy};
        // n(y) = 2 x0 dy + (2 (y - y0) + 1) dx - dy
        Wide n = Wide{2} * x0 * dy + (Wide{2} * (int64_t{y} - y0) + 1) * dx - dy;
        q = floorDiv(n, d);
        r = static_cast<int64_t>(n - Wide{q} * d);
        stepQ = floorDiv(2 * int64_t{dx}, d);
        stepR = 2 * int64_t{dx} - stepQ * d;
    }
    int64_t x() const { return q + (r > 0 ? 1 : 0); }
    // stepR lies in [0, d) even for an edge leaning left, since stepQ is rounded down; r + stepR
    // is thus below 2d and one subtraction restores the range of r.
    void advance() {
        q += stepQ;
        r += stepR;
        if (r >= d) {
            r -= d;
            ++q;
        }
    }
};

struct Crossing {
    int64_t x;
    int dir;
};

} // namespace

// Sorts the edges by top and keeps those crossing the current row in active. That list points into
// edges, which must not grow or be reordered once the loop runs.
Region polygonRegion(const std::vector<IntPoint>& points, const std::vector<int>& counts, FillMode mode,
                     int32_t fromRow, int32_t toRow) {
    std::vector<ScanEdge> edges;
    size_t first = 0;
    for (int count : counts) {
        // A count that is not positive or runs past the points ends the list; the polygons before
        // it are still drawn.
        if (count <= 0 || first + static_cast<size_t>(count) > points.size())
            break;
        for (int i = 0; i < count; ++i) {
            IntPoint a = points[first + static_cast<size_t>(i)];
            IntPoint b = points[first + static_cast<size_t>((i + 1) % count)];
            // A horizontal edge crosses no row's centre line, and its dy of 0 could not be divided
            // by.
            if (a.y == b.y)
                continue;
            int dir = b.y > a.y ? 1 : -1;
            if (dir < 0)
                std::swap(a, b);
            edges.push_back({a.y, b.y, dir, a.x, a.y, b.x - a.x, b.y - a.y});
        }
        first += static_cast<size_t>(count);
    }
    if (edges.empty())
        return {};
    std::sort(edges.begin(), edges.end(), [](const ScanEdge& a, const ScanEdge& b) { return a.top < b.top; });
    int32_t top = std::max(edges.front().top, fromRow), bottom = toRow;
    int32_t lowest = INT32_MIN;
    for (const ScanEdge& e : edges)
        lowest = std::max(lowest, e.bottom);
    bottom = std::min(bottom, lowest);

    RegionBuilder builder;
    std::vector<ScanEdge*> active;
    std::vector<Crossing> crossings;
    size_t next = 0;
    for (int32_t y = top; y < bottom; ++y) {
        // Bottoms are exclusive, so where one edge ends and the next begins only one of them
        // counts in a row, and the crossings stay paired.
        active.erase(std::remove_if(active.begin(), active.end(), [y](const ScanEdge* e) { return e->bottom <= y; }),
                     active.end());
        for (; next < edges.size() && edges[next].top <= y; ++next) {
            // An edge that ended above the first row asked for is passed over.
            if (edges[next].bottom <= y)
                continue;
            edges[next].startAt(y);
            active.push_back(&edges[next]);
        }
        if (active.empty()) {
            // A gap between polygons: jump to the next edge's first row.
            if (next < edges.size())
                y = edges[next].top - 1;
            continue;
        }
        crossings.clear();
        for (ScanEdge* e : active) {
            crossings.push_back({e->x(), e->dir});
            // Stepped after its crossing is read, so the edge stands ready for the next row.
            e->advance();
        }
        std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
        if (mode == FillMode::Alternate) {
            for (size_t i = 0; i + 1 < crossings.size(); i += 2)
                builder.addSpan(clampToInt32(crossings[i].x), clampToInt32(crossings[i + 1].x));
        } else {
            // A span runs from where the sum of directions leaves 0 to where it returns, so an
            // inner outline of the same direction makes no hole, while one of the opposite
            // direction does.
            int winding = 0;
            int64_t start = 0;
            for (const Crossing& c : crossings) {
                if (winding == 0)
                    start = c.x;
                winding += c.dir;
                if (winding == 0)
                    builder.addSpan(clampToInt32(start), clampToInt32(c.x));
            }
        }
        builder.endRow(y);
    }
    return builder.take();
}

// Solves a X + b Y + c >= 0 for x at the row's centre. With a = 2, b = 0, c = -5, k is 5, X >= 3
// and x >= 1. A negative a turns the comparison round, which makes the bound an upper one, rounded
// down.
Span HalfPlane::row(int32_t y) const {
    // a X >= k with X = 2x + 1.
    Wide k = -(Wide{b} * (2 * int64_t{y} + 1) + c);
    if (a == 0)
        return k <= 0 ? Span{INT32_MIN, INT32_MAX} : Span{0, 0};
    if (a > 0) {
        int64_t xMin = ceilDiv(Wide{ceilDiv(k, a)} - 1, 2);
        return {clampToInt32(xMin), INT32_MAX};
    }
    int64_t xMax = floorDiv(Wide{floorDiv(k, a)} - 1, 2);
    return {INT32_MIN, clampToInt32(xMax + 1)};
}

// The points are in doubled coordinates, like the pixel centres they are compared with; a centre
// exactly on the line counts as inside.
HalfPlane HalfPlane::leftOf(int64_t px, int64_t py, int64_t qx, int64_t qy) {
    // Left as shown, with y downward: (q - p).y * (X - p.x) - (q - p).x * (Y - p.y) >= 0.
    int64_t dx = qx - px, dy = qy - py;
    return {dy, -dx, -dy * px + dx * py};
}

Wedge::Wedge(int64_t centerX2, int64_t centerY2, int64_t startX, int64_t startY, int64_t endX, int64_t endY) {
    if (startX == 0 && startY == 0)
        startX = 1;
    if (endX == 0 && endY == 0)
        endX = 1;
    // Counter-clockwise on the screen from s to p: s.y p.x - s.x p.y >= 0.
    Wide turn = Wide{startY} * endX - Wide{startX} * endY;
    Wide along = Wide{startX} * endX + Wide{startY} * endY;
    // Equal directions mean the full turn, not an empty wedge. Up to half a turn the wedge is the
    // overlap of the two half-planes, beyond it their union: from (1, 0) to (0, -1) turn is 1, a
    // quarter; to (0, 1) it is -1, three quarters.
    whole_ = turn == 0 && along > 0;
    narrow_ = turn >= 0;
    fromStart_ = HalfPlane::leftOf(centerX2, centerY2, centerX2 + startX, centerY2 + startY);
    // Runs from the end point back to the centre, so that its left side is the one toward the
    // start.
    toEnd_ = HalfPlane::leftOf(centerX2 + endX, centerY2 + endY, centerX2, centerY2);
}

bool Wedge::contains(int32_t x, int32_t y) const {
    if (whole_)
        return true;
    bool a = fromStart_.contains(x, y), b = toEnd_.contains(x, y);
    return narrow_ ? a && b : a || b;
}

// Returns how many pieces it wrote to out, 0 to 2, from left to right. Two arise when a wedge of
// more than half a turn leaves a gap in the row.
int Wedge::clipRow(int32_t y, Span span, Span out[2]) const {
    if (span.left >= span.right)
        return 0;
    if (whole_) {
        out[0] = span;
        return 1;
    }
    auto cut = [&](const Span& s, const Span& limit) {
        return Span{std::max(s.left, limit.left), std::min(s.right, limit.right)};
    };
    Span a = cut(span, fromStart_.row(y)), b = cut(span, toEnd_.row(y));
    if (narrow_) {
        Span both = cut(a, b);
        if (both.left >= both.right)
            return 0;
        out[0] = both;
        return 1;
    }
    int n = 0;
    bool hasA = a.left < a.right, hasB = b.left < b.right;
    // Pieces that overlap or merely touch become one, so no pixel is reported twice.
    if (hasA && hasB && a.left <= b.right && b.left <= a.right) {
        out[n++] = {std::min(a.left, b.left), std::max(a.right, b.right)};
        return n;
    }
    if (hasA && hasB && b.left < a.left)
        std::swap(a, b);
    if (hasA)
        out[n++] = a;
    if (hasB)
        out[n++] = b;
    return n;
}

} // namespace gdi
