// The regions of shapes against the shapes' own equations, point by point,
// over seeded random cases, and the builder that makes them banded.
#include "platform/os/gdi/region/RegionBuilder.h"
#include "platform/os/gdi/region/ShapeRegions.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>

namespace {

using gdi::FillMode;
using gdi::IntPoint;
using gdi::IntRect;
using gdi::Region;

// The banded form: bands sorted and apart, spans sorted and apart, no two
// touching bands with the same spans.
void expectCanonical(const Region& region) {
    const auto& rects = region.rects();
    size_t bandStart = 0, previousStart = 0;
    bool havePrevious = false;
    // The index runs one past the last rectangle, so the last band is closed and compared by the
    // same code as the bands before it.
    for (size_t i = 0; i <= rects.size(); ++i) {
        // A rectangle with the band's top belongs to that band. It must share the band's bottom
        // and start strictly right of its neighbour's end: a span ending at 5 and another starting
        // at 5 would have to be one span.
        if (i < rects.size() && i > bandStart && rects[i].top == rects[bandStart].top) {
            ASSERT_EQ(rects[i].bottom, rects[bandStart].bottom);
            ASSERT_LT(rects[i - 1].right, rects[i].left);
            continue;
        }
        // Only index 0 gets here with i equal to bandStart. No band is finished yet, and an empty
        // region leaves the loop this way too.
        if (i == bandStart)
            continue;
        // At this point [bandStart, i) is the band just finished and [previousStart, bandStart)
        // the one above it.
        if (havePrevious) {
            const IntRect& above = rects[previousStart];
            ASSERT_LE(above.bottom, rects[bandStart].top);
            // Spans are compared only when the bands touch and hold equally many spans. With a gap
            // between the bands, or different counts, they could not have been merged, so equal
            // spans are no error there.
            if (above.bottom == rects[bandStart].top && i - bandStart == bandStart - previousStart) {
                bool same = true;
                for (size_t k = 0; k < i - bandStart; ++k)
                    same = same && rects[previousStart + k].left == rects[bandStart + k].left &&
                           rects[previousStart + k].right == rects[bandStart + k].right;
                ASSERT_FALSE(same) << "bands at " << above.top << " and " << rects[bandStart].top << " not merged";
            }
        }
        havePrevious = true;
        previousStart = bandStart;
        bandStart = i;
    }
    if (!rects.empty()) {
        // The band order gives the top from the first rectangle and the bottom from the last. Left
        // and right may come from any band, so they need the scan. The bounds of an empty region
        // are not checked.
        IntRect box{INT32_MAX, rects.front().top, INT32_MIN, rects.back().bottom};
        for (const IntRect& r : rects) {
            box.left = std::min(box.left, r.left);
            box.right = std::max(box.right, r.right);
        }
        EXPECT_EQ(region.bounds(), box);
    }
}

// Asks the region about each pixel of a half-open area and compares the answer with the predicate.
// The area should reach past the shape, or pixels wrongly added outside it go unseen. The first
// mismatch ends the helper, but not the test that called it.
template <class Inside>
void expectPixels(const Region& region, const IntRect& area, Inside&& inside, const char* what) {
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            ASSERT_EQ(region.contains(x, y), inside(x, y)) << what << " at " << x << "," << y;
}

// A set of pixels serves as the model: each span goes both into the collector and, pixel by pixel,
// into the set, and the finished region has to agree with the set.
TEST(RegionBuilder, SpansInAnyOrderMakeTheBandedRegionOfTheirPixels) {
    std::mt19937 rng(7);
    for (int round = 0; round < 300; ++round) {
        std::set<std::pair<int, int>> pixels;
        gdi::SpanCollector spans;
        // The count can be 0, which must give an empty region. Forty spans at most on twelve rows
        // also make overlapping, touching and repeated spans common.
        int count = static_cast<int>(rng() % 40);
        for (int i = 0; i < count; ++i) {
            // A width of 0 is drawn on purpose: it adds no pixel to the set, so the collector has
            // to ignore such a span.
            int y = static_cast<int>(rng() % 12), x = static_cast<int>(rng() % 30), w = static_cast<int>(rng() % 8);
            spans.add(y, x, x + w);
            for (int k = x; k < x + w; ++k)
                pixels.insert({k, y});
        }
        Region r = spans.take();
        expectCanonical(r);
        // Spans reach at most x = 29 + 7 = 36 and row 11, so this area leaves a margin on all
        // sides.
        expectPixels(
            r, {-1, -1, 40, 14},
            [&](int x, int y) {
                return pixels.count({x, y}) > 0;
            },
            "collector");
        EXPECT_EQ(r.isEmpty(), pixels.empty());

        // The probe is up to 11 wide and 5 high and may be empty or lie partly or wholly outside
        // the region.
        IntRect probe{static_cast<int32_t>(rng() % 30), static_cast<int32_t>(rng() % 12), 0, 0};
        probe.right = probe.left + static_cast<int32_t>(rng() % 12);
        probe.bottom = probe.top + static_cast<int32_t>(rng() % 6);
        std::set<std::pair<int, int>> seen;
        // Each piece must lie inside the probe, and a failed insert means that a pixel was handed
        // out twice. Together with the loop after it, this shows that the pieces are exactly the
        // region's part of the probe, without overlap.
        r.forEachIn(probe, [&](const IntRect& piece) {
            EXPECT_TRUE(probe.containsRect(piece));
            for (int y = piece.top; y < piece.bottom; ++y)
                for (int x = piece.left; x < piece.right; ++x)
                    EXPECT_TRUE(seen.insert({x, y}).second);
        });
        for (int y = probe.top; y < probe.bottom; ++y)
            for (int x = probe.left; x < probe.right; ++x)
                EXPECT_EQ(seen.count({x, y}) > 0, pixels.count({x, y}) > 0) << x << "," << y;
    }
}

TEST(ShapeRegions, IntegerSquareRootIsTheFloor) {
    // The values sit on and beside perfect squares, where a root is easily off by one: 15, 16 and
    // 17 have the floors 3, 4 and 4. The largest input has the root 2^32 - 1.
    for (uint64_t n :
         {0ull, 1ull, 2ull, 3ull, 4ull, 15ull, 16ull, 17ull, 99999999ull, (1ull << 62) - 1, 1ull << 62, ~0ull}) {
        uint64_t r = gdi::integerSqrt(n);
        // The squares are taken in 128 bits because r + 1 can be 2^32, whose square no longer fits
        // in 64 bits and would wrap to 0.
        EXPECT_LE(static_cast<unsigned __int128>(r) * r, n) << n;
        EXPECT_GT(static_cast<unsigned __int128>(r + 1) * (r + 1), n) << n;
    }
}

// An ellipse's or a round rectangle's pixel, straight from its equation.
bool insideRoundRect(const IntRect& box, int64_t w, int64_t h, int x, int y) {
    if (!box.contains(x, y))
        return false;
    const int64_t width = box.right - box.left, height = box.bottom - box.top;
    // A corner larger than the box is cut down to it, which turns that direction into a full half
    // ellipse on each side.
    w = std::min(w, width);
    h = std::min(h, height);
    // Without a corner width or height there is nothing to round off, and the divisor of the
    // equation would be 0, so the whole box is inside.
    if (w <= 0 || h <= 0)
        return true;
    // Twice the distance of the pixel's centre from the box's centre, less the straight part; 0
    // means that the pixel is beside no corner. In a box from 0 to 10 with w = 4, x = 0 gives |1 -
    // 10| - 6 = 3 and x = 4 gives 0.
    int64_t u = std::max<int64_t>(0, std::abs(2 * x + 1 - (box.left + box.right)) - (width - w));
    int64_t v = std::max<int64_t>(0, std::abs(2 * y + 1 - (box.top + box.bottom)) - (height - h));
    // This is (u/w)² + (v/h)² <= 1 with the divisions multiplied out, so it is exact. With w = h =
    // 4, u = v = 3 gives 288 > 256 and is outside, while u = 1, v = 3 gives 160 and is inside.
    return u * u * h * h + v * v * w * w <= w * w * h * h;
}

TEST(ShapeRegions, EllipsesAndRoundRectanglesMatchTheirEquation) {
    std::mt19937 rng(11);
    for (int round = 0; round < 400; ++round) {
        // Boxes start on either side of 0, so negative coordinates are covered, and their sides
        // run from 0 to 44, so some boxes are empty.
        IntRect box{static_cast<int32_t>(rng() % 40) - 20, static_cast<int32_t>(rng() % 40) - 20, 0, 0};
        box.right = box.left + static_cast<int32_t>(rng() % 45);
        box.bottom = box.top + static_cast<int32_t>(rng() % 45);
        const bool ellipse = round % 2 == 0;
        // An ellipse is a round rectangle whose corner is as large as its box. In the other rounds
        // the corner is 0 to 49, so it can be missing or exceed the box.
        int64_t w = ellipse ? box.right - box.left : static_cast<int64_t>(rng() % 50);
        int64_t h = ellipse ? box.bottom - box.top : static_cast<int64_t>(rng() % 50);
        gdi::RoundRectShape shape(box, w, h);
        Region r = shape.region();
        expectCanonical(r);
        SCOPED_TRACE(::testing::Message() << "box " << box.left << "," << box.top << "," << box.right << ","
                                          << box.bottom << " corner " << w << " x " << h);
        expectPixels(
            r, {box.left - 2, box.top - 2, box.right + 2, box.bottom + 2},
            [&](int x, int y) { return insideRoundRect(box, w, h, x, y); }, ellipse ? "ellipse" : "roundrect");
    }
}

TEST(ShapeRegions, CrossedEllipsesLeaveTheirOverlapOut) {
    // Two ellipses 200 x 600 and 600 x 200 about (300, 300), XORed: their
    // overlap is a square with bowed sides through x = 200 and 400 at its
    // middle and corners near (205, 205) and (395, 395).
    Region tall = gdi::RoundRectShape::ellipse({200, 0, 400, 600}).region();
    Region wide = gdi::RoundRectShape::ellipse({0, 200, 600, 400}).region();
    Region picture = tall;
    picture.exclusiveOr(wide);
    EXPECT_FALSE(picture.contains(300, 300));
    // Column 200 is the first that the tall ellipse covers on this row and the wide one covers it
    // too, so XOR drops it. Column 199 belongs to the wide one alone and stays. Columns 399 and
    // 400 mirror this.
    EXPECT_FALSE(picture.contains(200, 300));
    EXPECT_TRUE(picture.contains(199, 300));
    EXPECT_FALSE(picture.contains(399, 300));
    EXPECT_TRUE(picture.contains(400, 300));
    EXPECT_TRUE(picture.contains(300, 10));
    EXPECT_TRUE(picture.contains(10, 300));
    EXPECT_FALSE(picture.contains(5, 5));
    // The overlap's corners: along the diagonal it runs from 205 to 394.
    Region overlap = tall;
    overlap.intersect(wide);
    // For (205, 205) the doubled distance is |411 - 600| = 189, and 189²/200² + 189²/600² is about
    // 0.992. For 204 it is 191, and the sum is about 1.013, just outside.
    EXPECT_TRUE(overlap.contains(205, 205));
    EXPECT_FALSE(overlap.contains(204, 204));
    EXPECT_TRUE(overlap.contains(394, 394));
    EXPECT_FALSE(overlap.contains(395, 395));
    EXPECT_EQ(overlap.bounds(), (IntRect{200, 200, 400, 400}));
    EXPECT_EQ(picture.bounds(), (IntRect{0, 0, 600, 600}));
    // The XOR together with the overlap must give the plain union, which ties exclusiveOr,
    // intersect and unite to one another.
    Region whole = picture;
    whole.unite(overlap);
    Region both = tall;
    both.unite(wide);
    EXPECT_TRUE(whole.samePixels(both));
}

// Doubled coordinates: is the pixel's centre inside the polygons, by
// counting the edges that cross the row's centre line to its right?
bool insidePolygons(const std::vector<IntPoint>& points, const std::vector<int>& counts, FillMode mode, int x, int y) {
    // Centres are odd numbers and doubled vertices even, so no vertex ever lies on a row's centre
    // line.
    const int64_t px = 2 * x + 1, py = 2 * y + 1;
    int crossings = 0, winding = 0;
    size_t first = 0;
    for (int n : counts) {
        for (int i = 0; i < n; ++i) {
            // The modulo joins the last vertex to the first, so each polygon is closed and no edge
            // leads on into the next one.
            IntPoint a = points[first + i], b = points[first + (i + 1) % n];
            int64_t ay = 2 * a.y, by = 2 * b.y, ax = 2 * a.x, bx = 2 * b.x;
            // Both ends on the same side means no crossing. Horizontal edges always drop out here,
            // so by - ay is not 0 below.
            if ((ay < py) == (by < py))
                continue;
            // X of the crossing > px, with the division multiplied out.
            int64_t lhs = ax * (by - ay) + (py - ay) * (bx - ax), rhs = px * (by - ay);
            // An upward edge has a negative by - ay, which turns the comparison round. For the
            // edge (10,0) to (10,10) and row 0, x = 9 compares 400 > 380 and counts, x = 10
            // compares 400 > 420 and does not.
            bool right = by > ay ? lhs > rhs : lhs < rhs;
            if (right) {
                ++crossings;
                // Downward edges count +1 and upward ones -1. Two loops in the same direction
                // around a pixel thus make 2, inside for Winding, but two crossings, outside for
                // Alternate.
                winding += by > ay ? 1 : -1;
            }
        }
        first += static_cast<size_t>(n);
    }
    return mode == FillMode::Alternate ? crossings % 2 == 1 : winding != 0;
}

TEST(ShapeRegions, PolygonsMatchTheCrossingRuleInBothFillModes) {
    std::mt19937 rng(5);
    for (int round = 0; round < 300; ++round) {
        std::vector<IntPoint> points;
        std::vector<int> counts;
        int polygons = 1 + static_cast<int>(rng() % 3);
        for (int p = 0; p < polygons; ++p) {
            // Two vertices are allowed: the edge there and the edge back cancel in both modes, so
            // such a polygon must add no pixels.
            int n = 2 + static_cast<int>(rng() % 7);
            counts.push_back(n);
            for (int i = 0; i < n; ++i)
                points.push_back({static_cast<int32_t>(rng() % 36) - 3, static_cast<int32_t>(rng() % 30) - 3});
        }
        // The same points go through both modes, since they differ only where loops overlap or an
        // outline crosses itself.
        for (FillMode mode : {FillMode::Alternate, FillMode::Winding}) {
            Region r = gdi::polygonRegion(points, counts, mode);
            expectCanonical(r);
            expectPixels(
                r, {-5, -5, 36, 30}, [&](int x, int y) { return insidePolygons(points, counts, mode, x, y); },
                mode == FillMode::Alternate ? "alternate" : "winding");
        }
    }
    // A square polygon is its rectangle's region, and two squares sharing an
    // edge share none of its pixels.
    Region square = gdi::polygonRegion({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {4}, FillMode::Alternate);
    EXPECT_TRUE(square.samePixels(Region(IntRect{0, 0, 10, 10})));
    // The triangle's left side lies on the square's right side at x = 10. The square ends with
    // column 9 and the triangle begins with column 10.
    Region neighbour = gdi::polygonRegion({{10, 0}, {20, 5}, {10, 10}}, {3}, FillMode::Alternate);
    Region both = square;
    both.intersect(neighbour);
    EXPECT_TRUE(both.isEmpty());
    // Rows can be limited.
    Region rows = gdi::polygonRegion({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {4}, FillMode::Alternate, 3, 5);
    EXPECT_TRUE(rows.samePixels(Region(IntRect{0, 3, 10, 5})));
}

TEST(ShapeRegions, WedgesAndHalfPlanesClipRowsAsTheyTestPoints) {
    std::mt19937 rng(3);
    for (int round = 0; round < 300; ++round) {
        // Coordinates run from -30 to 30, a range small enough that points often coincide or line
        // up.
        auto coordinate = [&] { return static_cast<int64_t>(rng() % 61) - 30; };
        const int64_t cx = coordinate(), cy = coordinate();
        gdi::Wedge wedge(cx, cy, coordinate(), coordinate(), coordinate(), coordinate());
        gdi::HalfPlane plane = gdi::HalfPlane::leftOf(coordinate(), coordinate(), coordinate(), coordinate());
        for (int y = -16; y < 16; ++y) {
            // Left is -18 to 1 and right 0 to 19, so now and then the row is empty and no pixel
            // may be kept.
            gdi::Span row{static_cast<int32_t>(rng() % 20) - 18, static_cast<int32_t>(rng() % 20)};
            // Two pieces are the most a row can need: a wedge of more than half a turn can keep
            // both ends of a row and leave out the middle.
            gdi::Span pieces[2];
            int n = wedge.clipRow(y, row, pieces);
            gdi::Span half = plane.row(y);
            for (int x = -20; x < 20; ++x) {
                bool inRow = x >= row.left && x < row.right;
                bool kept = false;
                for (int i = 0; i < n; ++i)
                    kept = kept || (x >= pieces[i].left && x < pieces[i].right);
                // The row form and the point form must agree on each pixel: the pieces are the
                // given row cut by the wedge, while the half-plane's span is not limited by that
                // row.
                ASSERT_EQ(kept, inRow && wedge.contains(x, y)) << round << ": " << x << "," << y;
                ASSERT_EQ(x >= half.left && x < half.right, plane.contains(x, y)) << round << ": " << x << "," << y;
            }
            if (n == 2) {
                // Pieces that touch would have to be one, so two pieces need a real gap and come
                // left to right.
                EXPECT_LT(pieces[0].right, pieces[1].left);
            }
        }
    }
    // Counter-clockwise on the screen: from the right (+x) to up (-y) keeps
    // the upper right quarter; from up to the right keeps the other three.
    gdi::Wedge quarter(0, 0, 10, 0, 0, -10), rest(0, 0, 0, -10, 10, 0);
    EXPECT_TRUE(quarter.contains(3, -4));
    EXPECT_FALSE(quarter.contains(-4, -4));
    EXPECT_FALSE(quarter.contains(3, 3));
    EXPECT_FALSE(rest.contains(3, -4));
    EXPECT_TRUE(rest.contains(-4, -4));
    EXPECT_TRUE(rest.contains(3, 3));
    // Both points lie in the same direction from the centre. Only the direction counts, not the
    // distance, and equal directions mean the full turn, not an empty wedge.
    EXPECT_TRUE(gdi::Wedge(0, 0, 5, 5, 10, 10).isWhole());
}

} // namespace
