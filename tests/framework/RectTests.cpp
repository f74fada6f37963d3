// Rectangle, point and size arithmetic in the platform's 16-bit coordinates.
#include "platform/framework/afxwin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// Checks CRect, CPoint and CSize against worked values, then compares intersection and union with
// a reference built from std::min and std::max on 5000 random pairs. The reference counts a
// rectangle as empty when its right edge is not beyond its left or its bottom not beyond its top,
// so flipped rectangles are empty too. Empty results are expected as four zeros, not as some other
// rectangle without area.
bool emptyRect(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

TEST(Rect, MembersAndOperators) {
    CRect r(10, 20, 110, 70);
    EXPECT_EQ(r.Width(), 100);
    EXPECT_EQ(r.Height(), 50);
    EXPECT_EQ(r.Size(), CSize(100, 50));
    EXPECT_EQ(r.TopLeft(), CPoint(10, 20));
    EXPECT_EQ(r.BottomRight(), CPoint(110, 70));
    EXPECT_EQ(r.CenterPoint(), CPoint(60, 45));
    EXPECT_TRUE(r.PtInRect(CPoint(10, 20)));
    EXPECT_FALSE(r.PtInRect(CPoint(110, 20))) << "the right edge is outside";
    EXPECT_FALSE(r.PtInRect(CPoint(10, 70))) << "the bottom edge is outside";

    // TopLeft gives a reference into the rectangle, so this moves one corner and leaves the other:
    // the size grows from 100 by 50 to 110 by 70. The steps below build on each other's results.
    r.TopLeft() = CPoint(0, 0);
    EXPECT_EQ(r, CRect(0, 0, 110, 70));
    // Each edge moves outwards by the amount, and a negative amount moves it inwards: left 0
    // becomes -5 and right 110 becomes 115, while top 0 becomes 10 and bottom 70 becomes 60.
    r.InflateRect(5, -10);
    EXPECT_EQ(r, CRect(-5, 10, 115, 60));
    r.OffsetRect(CSize(5, -10));
    EXPECT_EQ(r, CRect(0, 0, 120, 50));
    EXPECT_EQ(r + CPoint(1, 2), CRect(1, 2, 121, 52));
    EXPECT_EQ(r - CPoint(1, 2), CRect(-1, -2, 119, 48));

    CRect flipped(30, 40, 10, 20);
    // Left 30 lies beyond right 10, which counts as empty until NormalizeRect swaps the edges.
    EXPECT_TRUE(flipped.IsRectEmpty());
    flipped.NormalizeRect();
    EXPECT_EQ(flipped, CRect(10, 20, 30, 40));
    EXPECT_TRUE(CRect().IsRectNull());

    // Coordinates are 16 bits wide and wrap as on the platform.
    CRect edge(32760, 0, 32767, 10);
    // 32760 + 10 is 32770, beyond the largest value 32767, so it wraps by 65536 to -32766.
    edge.OffsetRect(10, 0);
    EXPECT_EQ(edge.left, -32766);

    CPoint p(3, 4);
    p += CSize(1, 1);
    EXPECT_EQ(p, CPoint(4, 5));
    EXPECT_EQ(CPoint(10, 10) - CPoint(4, 3), CSize(6, 7));
    // A packed point has x in the low word and y in the high word, both signed, so 0xFFFF gives
    // -1.
    EXPECT_EQ(CPoint(MAKELONG(0xFFFF, 7)), CPoint(-1, 7));
}

TEST(Rect, IntersectionAndUnionCases) {
    struct Case {
        CRect a, b, intersection, unionRect;
        bool intersects;
    };
    // For the touching pair the plain formula would give (10, 0, 10, 10); the expected
    // intersection is all zeros instead.
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 15, 15}, {5, 5, 10, 10}, {0, 0, 15, 15}, true},
        {{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 0, 0, 0}, {0, 0, 20, 10}, false}, // touching edges
        {{0, 0, 10, 10}, {2, 2, 4, 4}, {2, 2, 4, 4}, {0, 0, 10, 10}, true},
        {{0, 0, 0, 0}, {2, 2, 4, 4}, {0, 0, 0, 0}, {2, 2, 4, 4}, false}, // an empty one is ignored
        {{5, 5, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, false}, // both empty
    };
    for (const Case& c : cases) {
        CRect i, u;
        EXPECT_EQ(i.IntersectRect(&c.a, &c.b) != 0, c.intersects);
        EXPECT_EQ(i, c.intersection);
        u.UnionRect(&c.a, &c.b);
        EXPECT_EQ(u, c.unionRect);
        EXPECT_EQ(c.a & c.b, c.intersection);
        EXPECT_EQ(c.a | c.b, c.unionRect);
    }
}

TEST(Rect, IntersectAndUnionMatchASimpleReferenceOnRandomRectangles) {
    std::mt19937 random(16);
    std::uniform_int_distribution<int> coordinate(-50, 50);
    for (int i = 0; i < 5000; ++i) {
        // The edges are drawn independently, so roughly three rectangles in four are empty or
        // flipped and the special cases come up often.
        const CRect a(coordinate(random), coordinate(random), coordinate(random), coordinate(random));
        const CRect b(coordinate(random), coordinate(random), coordinate(random), coordinate(random));
        // The overlap runs from the larger left and top to the smaller right and bottom; for
        // rectangles apart this comes out flipped and is reset to zeros below.
        CRect expectedIntersection(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                                   std::min(a.bottom, b.bottom));
        if (emptyRect(a) || emptyRect(b) || emptyRect(expectedIntersection))
            expectedIntersection.SetRectEmpty();
        CRect expectedUnion;
        // An empty rectangle adds nothing to the union, even if its corners lie outside the other;
        // with both empty, the zeros of the default constructor remain.
        if (!emptyRect(a) && !emptyRect(b))
            expectedUnion.SetRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                                  std::max(a.bottom, b.bottom));
        else if (!emptyRect(a))
            expectedUnion = a;
        else if (!emptyRect(b))
            expectedUnion = b;
        ASSERT_EQ(a & b, expectedIntersection);
        ASSERT_EQ(a | b, expectedUnion);
    }
}

} // namespace
