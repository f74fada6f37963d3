// Region operations against a pixel-grid reference, over seeded random
// rectangles, and the banded form the clipping code relies on.
#include "platform/os/gdi/region/Region.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace {

using gdi::IntRect;
using gdi::Region;

// Pixels are stored row by row at y * Grid + x. Right and bottom edges are exclusive, so 24 is a
// valid edge though not a valid pixel.
constexpr int Grid = 24;
using Pixels = std::array<bool, Grid * Grid>;

// This asks contains() for every pixel, while pixelsOfRects paints the stored rectangles;
// comparing both with the reference keeps the two views of a region in agreement.
Pixels pixelsOf(const Region& region) {
    Pixels p{};
    for (int y = 0; y < Grid; ++y)
        for (int x = 0; x < Grid; ++x)
            p[y * Grid + x] = region.contains(x, y);
    return p;
}

// The rectangles must really cover what contains() says, with no overlap,
// sorted in bands, and nothing outside the grid.
Pixels pixelsOfRects(const Region& region) {
    Pixels p{};
    for (const IntRect& r : region.rects()) {
        // An empty rectangle paints nothing and would go unnoticed in the comparison, so it is
        // checked here. EXPECT is needed because ASSERT cannot be used in a function that returns
        // a value.
        EXPECT_FALSE(r.isEmpty());
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                // Painting a pixel twice leaves the same array, so an overlap has to be caught
                // before the write.
                EXPECT_FALSE(p[y * Grid + x]) << "overlap at " << x << "," << y;
                p[y * Grid + x] = true;
            }
    }
    return p;
}

void expectBanded(const Region& region) {
    const auto& rects = region.rects();
    for (size_t i = 1; i < rects.size(); ++i) {
        const IntRect& a = rects[i - 1];
        const IntRect& b = rects[i];
        // Equal tops mean the same band, where bottoms must match and a real gap must separate
        // neighbours: spans 0 to 5 and 5 to 9 have to be stored as 0 to 9. Otherwise the next band
        // starts at or below the end of this one.
        if (a.top == b.top) {
            EXPECT_EQ(a.bottom, b.bottom);
            EXPECT_LT(a.right, b.left); // sorted, never touching
        } else {
            EXPECT_LE(a.bottom, b.top);
        }
    }
}

IntRect randomRect(std::mt19937& rng) {
    std::uniform_int_distribution<int> coord(0, Grid);
    // Equal draws give an empty rectangle on purpose, so operations are also tried with empty
    // operands.
    int x1 = coord(rng), x2 = coord(rng), y1 = coord(rng), y2 = coord(rng);
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// Builds the region and its pixel array in step. A later rectangle overrides earlier ones, which
// is why the array simply takes the value of `add`: true for a union, false for a subtraction. A
// count of 0 yields an empty region.
Region randomRegion(std::mt19937& rng, Pixels& reference) {
    Region region;
    reference.fill(false);
    int count = std::uniform_int_distribution<int>(0, 6)(rng);
    for (int i = 0; i < count; ++i) {
        IntRect r = randomRect(rng);
        bool add = std::uniform_int_distribution<int>(0, 3)(rng) != 0;
        if (add)
            region.unite(r);
        else
            region.subtract(r);
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                reference[y * Grid + x] = add;
    }
    return region;
}

TEST(Region, RandomOperationsMatchPixelReference) {
    std::mt19937 rng(1234);
    for (int round = 0; round < 400; ++round) {
        Pixels refA, refB;
        Region a = randomRegion(rng, refA);
        Region b = randomRegion(rng, refB);
        ASSERT_EQ(pixelsOf(a), refA);
        ASSERT_EQ(pixelsOfRects(a), refA);

        // Pairs a member operation with its rule for a single pixel, given whether the pixel is in
        // the first and in the second region.
        struct Case {
            const char* name;
            void (Region::*op)(const Region&);
            bool (*rule)(bool, bool);
        };
        const Case cases[] = {
            {"unite", &Region::unite, [](bool x, bool y) { return x || y; }},
            {"intersect", &Region::intersect, [](bool x, bool y) { return x && y; }},
            {"subtract", &Region::subtract, [](bool x, bool y) { return x && !y; }},
            {"xor", &Region::exclusiveOr, [](bool x, bool y) { return x != y; }},
        };
        for (const Case& c : cases) {
            // The operations change the region in place, so each case works on a fresh copy of a.
            Region r = a;
            (r.*c.op)(b);
            Pixels expected;
            for (int i = 0; i < Grid * Grid; ++i)
                expected[i] = c.rule(refA[i], refB[i]);
            ASSERT_EQ(pixelsOf(r), expected) << c.name << " round " << round;
            ASSERT_EQ(pixelsOfRects(r), expected) << c.name << " round " << round;
            expectBanded(r);
            EXPECT_EQ(r.isEmpty(), expected == Pixels{});
        }

        // The probe may be empty; then no pixel is visited, hit stays false, and intersects() must
        // say false too.
        IntRect probe = randomRect(rng);
        bool hit = false;
        for (int y = probe.top; y < probe.bottom; ++y)
            for (int x = probe.left; x < probe.right; ++x)
                hit = hit || refA[y * Grid + x];
        EXPECT_EQ(a.intersects(probe), hit);
    }
}

TEST(Region, BoundsSamePixelsAndOffset) {
    Region r(IntRect{2, 2, 10, 10});
    r.subtract(IntRect{4, 0, 6, 20}); // splits into two columns
    EXPECT_EQ(r.bounds(), (IntRect{2, 2, 10, 10}));
    EXPECT_EQ(r.rects().size(), 2u); // one band, two spans, merged vertically

    // The same pixels put together differently, with the left column in two halves that meet at
    // row 6. Equality has to depend on the pixels and not on how the region was built.
    Region other;
    other.unite(IntRect{2, 2, 4, 6});
    other.unite(IntRect{2, 6, 4, 10});
    other.unite(IntRect{6, 2, 10, 10});
    EXPECT_TRUE(r.samePixels(other));
    // Adds the single pixel (5, 5) inside the gap, enough to make the regions differ.
    other.unite(IntRect{5, 5, 6, 6});
    EXPECT_FALSE(r.samePixels(other));

    // The gap at columns 4 and 5 moves to -1 and 0, so (-1, 105) is outside although it lies
    // within the bounds. Row 110 is the exclusive bottom edge.
    r.offset(-5, 100);
    EXPECT_EQ(r.bounds(), (IntRect{-3, 102, 5, 110}));
    EXPECT_TRUE(r.contains(-3, 102));
    EXPECT_FALSE(r.contains(-1, 105));
    EXPECT_FALSE(r.contains(0, 110));

    // A rectangle of zero width must give a truly empty region, with default bounds and equal to a
    // default one.
    Region empty(IntRect{5, 5, 5, 9});
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.bounds(), IntRect{});
    EXPECT_TRUE(empty.samePixels(Region()));
}

TEST(Region, LargeCoordinatesDoNotOverflow) {
    Region r(IntRect{-40000, -40000, 40000, 40000});
    // Cuts out nearly the whole 16-bit range and leaves a frame whose coordinates do not fit in 16
    // bits; (-39999, 0) lies in its left side.
    r.subtract(IntRect{-32768, -32768, 32767, 32767});
    EXPECT_TRUE(r.contains(-39999, 0));
    EXPECT_FALSE(r.contains(0, 0));
    EXPECT_EQ(r.bounds(), (IntRect{-40000, -40000, 40000, 40000}));
}

} // namespace
