// Region objects and the clip region through the API: every combination
// mode and its answer, the errors, painting regions, and clipping that
// follows each change at once, against pixel grids.
#include "GdiFixture.h"

#include <array>
#include <random>
#include <string>
#include <vector>

namespace {

// Compares region and clipping calls with grids of one flag per pixel, worked out by plain loops.
// gridOf reads a region and blackOf a painted DC into such a grid, and kindOf derives the answer a
// call should give from the pixels alone. The random tests build the expected grid next to the
// real calls and compare after each step or round; fixed seeds make them repeatable. The other
// tests use chosen coordinates for refusals, saved clips, changes of bitmap and screen DCs that
// move or are covered.
constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF Black = RGB(0, 0, 0);
constexpr int W = 40, H = 32;
using Grid = std::array<bool, W * H>;

class ClipRegions : public GdiFixture {
protected:
    // Only points inside the grid are asked, so parts of a region beyond it go unseen.
    static Grid gridOf(HRGN region) {
        Grid g{};
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                g[y * W + x] = PtInRegion(region, x, y) != FALSE;
        return g;
    }
    // Anything that is not exactly black counts as false, including the CLR_INVALID that GetPixel
    // gives outside the clip.
    static Grid blackOf(HDC dc) {
        Grid g{};
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                g[y * W + x] = GetPixel(dc, x, y) == Black;
        return g;
    }
    static int kindOf(const Grid& g) {
        // One rectangle, several, or none.
        int left = W, top = H, right = -1, bottom = -1, count = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (g[y * W + x]) {
                    ++count;
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        if (count == 0)
            return NULLREGION;
        // A region is one rectangle exactly when it fills its bounding box. The edges are
        // inclusive here, hence the + 1: columns 2 to 4 and rows 1 to 2 make a box of 6, so 6
        // pixels are simple and 5 are complex.
        return count == (right - left + 1) * (bottom - top + 1) ? SIMPLEREGION : COMPLEXREGION;
    }
    // Inside the grid, so that the grid holds every pixel of a region.
    static RECT randomRect(std::mt19937& rng) {
        // The values run from 0 to W and H themselves, since right and bottom edges are exclusive.
        // Corners may come out reversed or equal, so the tests also meet unordered and empty
        // rectangles.
        return {INT(rng() % (W + 1)), INT(rng() % (H + 1)), INT(rng() % (W + 1)), INT(rng() % (H + 1))};
    }
    // Puts the corners in order and cuts the rectangle to the grid; the right and bottom edges are
    // left out, and an empty rectangle marks nothing.
    static void mark(Grid& g, RECT r, bool value) {
        if (r.left > r.right)
            std::swap(r.left, r.right);
        if (r.top > r.bottom)
            std::swap(r.top, r.bottom);
        for (int y = std::max<int>(0, r.top); y < std::min<int>(H, r.bottom); ++y)
            for (int x = std::max<int>(0, r.left); x < std::min<int>(W, r.right); ++x)
                g[y * W + x] = value;
    }
};

TEST_F(ClipRegions, CombineRgnInEveryModeAnswersTheKindOfItsResult) {
    std::mt19937 rng(41);
    // CombineRgn writes into a region that already exists, so the destinations are made first. The
    // last one starts with a pixel in it, which the first result has to replace.
    HRGN a = CreateRectRgn(0, 0, 0, 0), b = CreateRectRgn(0, 0, 0, 0), out = CreateRectRgn(0, 0, 1, 1);
    for (int round = 0; round < 200; ++round) {
        RECT ra = randomRect(rng), rb = randomRect(rng);
        // Ellipses and rectangles, as programs make them.
        HRGN shapeA = round % 2 ? CreateEllipticRgn(ra.left, ra.top, ra.right, ra.bottom)
                                : CreateRectRgn(ra.left, ra.top, ra.right, ra.bottom);
        HRGN shapeB = CreateRoundRectRgn(rb.left, rb.top, rb.right, rb.bottom, INT(rng() % 12), INT(rng() % 12));
        // RGN_COPY uses only the first source, so the second may be 0. An empty shape answers
        // NULLREGION, which is not an error.
        ASSERT_NE(CombineRgn(a, shapeA, 0, RGN_COPY), ERROR);
        ASSERT_NE(CombineRgn(b, shapeB, 0, RGN_COPY), ERROR);
        Grid ga = gridOf(a), gb = gridOf(b);
        struct Mode {
            int mode;
            // The mode's truth rule for one pixel: in the first region, in the second.
            bool (*rule)(bool, bool);
        };
        const Mode modes[] = {{RGN_AND, [](bool x, bool y) { return x && y; }},
                              {RGN_OR, [](bool x, bool y) { return x || y; }},
                              {RGN_XOR, [](bool x, bool y) { return x != y; }},
                              {RGN_DIFF, [](bool x, bool y) { return x && !y; }},
                              {RGN_COPY, [](bool x, bool) { return x; }}};
        for (const Mode& m : modes) {
            Grid expected;
            for (int i = 0; i < W * H; ++i)
                expected[i] = m.rule(ga[i], gb[i]);
            int kind = CombineRgn(out, a, b, m.mode);
            ASSERT_EQ(gridOf(out), expected) << "mode " << m.mode << " round " << round;
            ASSERT_EQ(kind, kindOf(expected)) << "mode " << m.mode << " round " << round;
            RECT box;
            EXPECT_EQ(GetRgnBox(out, &box), kind);
            // The destination may be a source.
            HRGN again = CreateRectRgn(0, 0, 0, 0);
            CombineRgn(again, a, 0, RGN_COPY);
            // Works on a copy, because the original region is still needed for the remaining
            // modes.
            EXPECT_EQ(CombineRgn(again, again, b, m.mode), kind);
            EXPECT_TRUE(EqualRgn(again, out));
            DeleteObject(again);
        }
        RECT probe = randomRect(rng);
        Grid inProbe{};
        mark(inProbe, probe, true);
        bool hit = false;
        for (int i = 0; i < W * H; ++i)
            hit = hit || (inProbe[i] && ga[i]);
        // One shared pixel is enough for a hit, and an empty probe must miss.
        EXPECT_EQ(RectInRegion(a, &probe) != FALSE, hit);
        DeleteObject(shapeA);
        DeleteObject(shapeB);
    }
    DeleteObject(a);
    DeleteObject(b);
    DeleteObject(out);
}

TEST_F(ClipRegions, RegionCallsRefuseWhatTheyCannotUse) {
    HRGN r = CreateRectRgn(5, 5, 1, 1); // reversed corners are put in order
    RECT box;
    EXPECT_EQ(GetRgnBox(r, &box), SIMPLEREGION);
    EXPECT_EQ(box.left, 1);
    EXPECT_EQ(box.bottom, 5);
    // The valid modes run from 1, RGN_AND, to 5, RGN_COPY, so 0 and 6 lie just outside.
    EXPECT_EQ(CombineRgn(r, r, r, 0), ERROR);
    EXPECT_EQ(CombineRgn(r, r, r, 6), ERROR);
    // Modes other than RGN_COPY need both sources, whichever one is absent.
    EXPECT_EQ(CombineRgn(r, 0, r, RGN_OR), ERROR);
    EXPECT_EQ(CombineRgn(r, r, 0, RGN_AND), ERROR);
    EXPECT_EQ(CombineRgn(0, r, r, RGN_OR), ERROR);
    EXPECT_EQ(OffsetRgn(0, 1, 1), ERROR);
    EXPECT_EQ(GetRgnBox(0, &box), ERROR);
    EXPECT_EQ(GetRgnBox(r, nullptr), ERROR);
    EXPECT_FALSE(PtInRegion(0, 1, 1));
    EXPECT_FALSE(RectInRegion(r, nullptr));
    EXPECT_FALSE(EqualRgn(r, 0));
    EXPECT_EQ(CreateEllipticRgnIndirect(nullptr), 0);
    POINT triangle[3] = {{0, 0}, {10, 0}, {0, 10}};
    EXPECT_EQ(CreatePolygonRgn(triangle, 3, 0), 0);
    EXPECT_EQ(CreatePolygonRgn(triangle, 1, ALTERNATE), 0);
    EXPECT_EQ(CreatePolygonRgn(nullptr, 3, ALTERNATE), 0);
    INT counts[2] = {3, -1};
    // The first count is good, but the negative second one refuses the whole call.
    EXPECT_EQ(CreatePolyPolygonRgn(triangle, counts, 2, WINDING), 0);
    // A handle of another kind is no region.
    HGDIOBJ pen = GetStockObject(BLACK_PEN);
    EXPECT_EQ(OffsetRgn(pen, 1, 1), ERROR);
    HDC dc = memoryDC(4, 4);
    EXPECT_EQ(SelectClipRgn(dc, pen), ERROR);
    EXPECT_FALSE(FillRgn(dc, pen, GetStockObject(BLACK_BRUSH)));
    EXPECT_FALSE(FrameRgn(dc, r, GetStockObject(BLACK_BRUSH), 0, 1));
    EXPECT_FALSE(PaintRgn(dc, 0));
    EXPECT_EQ(SelectClipRgn(0, r), ERROR);
    EXPECT_EQ(IntersectClipRect(0, 0, 0, 1, 1), ERROR);

    // Emptied, offset and reset.
    SetRectRgn(r, 3, 3, 3, 9);
    EXPECT_EQ(GetRgnBox(r, &box), NULLREGION);
    EXPECT_EQ(box.right, 0);
    SetRectRgn(r, 2, 2, 6, 4);
    // The rectangle 2, 2, 6, 4 moves to -1, 12, 3, 14. Negative coordinates are kept, the left
    // column -1 belongs to the region and the right edge 3 does not.
    EXPECT_EQ(OffsetRgn(r, -3, 10), SIMPLEREGION);
    GetRgnBox(r, &box);
    EXPECT_EQ(box.left, -1);
    EXPECT_EQ(box.top, 12);
    EXPECT_TRUE(PtInRegion(r, -1, 12));
    EXPECT_FALSE(PtInRegion(r, 3, 12));
    release(dc);
    DeleteObject(r);
}

TEST_F(ClipRegions, PaintingRegionsFillsFramesAndInvertsTheirPixels) {
    std::mt19937 rng(42);
    HDC dc = memoryDC(W, H);
    RECT all{0, 0, W, H};
    for (int round = 0; round < 60; ++round) {
        RECT r = randomRect(rng), s = randomRect(rng);
        HRGN region = CreateEllipticRgn(r.left, r.top, r.right, r.bottom);
        HRGN other = CreateRectRgn(s.left, s.top, s.right, s.bottom);
        // The exclusive or often leaves holes and separate pieces, which a single ellipse would
        // not give.
        CombineRgn(region, region, other, RGN_XOR);
        Grid inside = gridOf(region);

        FillRect(dc, &all, GetStockObject(WHITE_BRUSH));
        EXPECT_TRUE(FillRgn(dc, region, GetStockObject(BLACK_BRUSH)));
        ASSERT_EQ(blackOf(dc), inside);
        EXPECT_TRUE(InvertRgn(dc, region));
        // The region was black on white, so inverting exactly its pixels leaves no black at all.
        ASSERT_EQ(blackOf(dc), Grid{});

        // PaintRgn: the DC's brush through its raster operation.
        SelectObject(dc, GetStockObject(BLACK_BRUSH));
        SetROP2(dc, R2_NOTCOPYPEN); // black becomes white
        // FillRect does not go through the DC's drawing mode, so this still paints black and gives
        // PaintRgn a ground to show up on.
        FillRect(dc, &all, GetStockObject(BLACK_BRUSH));
        EXPECT_TRUE(PaintRgn(dc, region));
        // Holds the black pixels, which are those outside the region; hence the negation in the
        // comparison below.
        Grid whiteInside = blackOf(dc);
        for (int i = 0; i < W * H; ++i)
            ASSERT_EQ(whiteInside[i], !inside[i]);
        // Puts back the normal mode and a white brush, so that nothing carries over into the next
        // round.
        SetROP2(dc, R2_COPYPEN);
        SelectObject(dc, GetStockObject(WHITE_BRUSH));

        // FrameRgn: the region's pixels within dx across or dy up or down of
        // a pixel outside it.
        int dx = 1 + static_cast<int>(rng() % 3), dy = 1 + static_cast<int>(rng() % 3);
        FillRect(dc, &all, GetStockObject(WHITE_BRUSH));
        EXPECT_TRUE(FrameRgn(dc, region, GetStockObject(BLACK_BRUSH), INT(dx), INT(dy)));
        Grid frame{};
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // A frame lies wholly inside its region, so pixels outside it are never marked.
                if (!PtInRegion(region, x, y))
                    continue;
                bool edge = false;
                // Searches a box of 2 * dx + 1 by 2 * dy + 1 pixels, for example 5 by 3 for dx 2
                // and dy 1. Points beyond the grid are outside the region too, so a region that
                // touches the grid's border is framed there as well.
                for (int j = -dy; j <= dy && !edge; ++j)
                    for (int i = -dx; i <= dx && !edge; ++i)
                        edge = !PtInRegion(region, x + i, y + j);
                frame[y * W + x] = edge;
            }
        ASSERT_EQ(blackOf(dc), frame) << "frame " << dx << " x " << dy << " round " << round;
        DeleteObject(region);
        DeleteObject(other);
    }
    release(dc);
}

TEST_F(ClipRegions, ClippingFollowsEveryChangeAtOnce) {
    std::mt19937 rng(43);
    HDC dc = memoryDC(W, H);
    // Larger than the bitmap on each side, so the fills reach every pixel and only the clip and
    // the bitmap limit them.
    RECT all{-5, -5, W + 5, H + 5};
    // The reference clip reaches beyond the bitmap, so that offsets can
    // move pixels out and back in; around it, what no region limits yet.
    constexpr int M = 24, RW = W + 2 * M, RH = H + 2 * M;
    std::vector<bool> clip(RW * RH);
    // Takes bitmap coordinates, from -M up to W + M or H + M, exclusive. It refers to the vector
    // itself, so it also sees the contents assigned after an offset.
    auto at = [&](int x, int y) { return clip[(y + M) * RW + (x + M)]; };
    for (int round = 0; round < 150; ++round) {
        SelectClipRgn(dc, 0);
        FillRect(dc, &all, GetStockObject(WHITE_BRUSH));
        std::fill(clip.begin(), clip.end(), true);
        // Tells whether pixels beyond the margin count as clipped in. That holds while no region
        // limits the clip; selecting or intersecting ends it, but excluding a rectangle inside the
        // grid does not.
        bool outsideIn = true;
        int steps = 1 + static_cast<int>(rng() % 5);
        for (int s = 0; s < steps; ++s) {
            RECT r = randomRect(rng);
            auto inRect = [&](int x, int y) {
                return x >= std::min(r.left, r.right) && x < std::max(r.left, r.right) &&
                       y >= std::min(r.top, r.bottom) && y < std::max(r.top, r.bottom);
            };
            int kind = 0;
            switch (rng() % 4) {
            case 0: {
                HRGN region = CreateEllipticRgn(r.left, r.top, r.right, r.bottom);
                // A selected region replaces the old clip, so the previous flags are not
                // consulted.
                for (int y = -M; y < H + M; ++y)
                    for (int x = -M; x < W + M; ++x)
                        clip[(y + M) * RW + (x + M)] = PtInRegion(region, x, y) != FALSE;
                outsideIn = false;
                kind = SelectClipRgn(dc, region);
                DeleteObject(region); // the DC keeps its own copy
                break;
            }
            case 1:
                // Each flag depends only on its own old value, so the grid can be changed in
                // place.
                for (int y = -M; y < H + M; ++y)
                    for (int x = -M; x < W + M; ++x)
                        clip[(y + M) * RW + (x + M)] = at(x, y) && inRect(x, y);
                outsideIn = false;
                kind = IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
                break;
            case 2:
                for (int y = -M; y < H + M; ++y)
                    for (int x = -M; x < W + M; ++x)
                        clip[(y + M) * RW + (x + M)] = at(x, y) && !inRect(x, y);
                kind = ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
                break;
            default: {
                int dx = static_cast<int>(rng() % 7) - 3, dy = static_cast<int>(rng() % 7) - 3;
                // An offset reads neighbouring flags, so it needs a second grid: with dx 2, column
                // 5 takes the old column 3, which an update in place would already have
                // overwritten.
                std::vector<bool> moved(RW * RH);
                for (int y = -M; y < H + M; ++y)
                    for (int x = -M; x < W + M; ++x) {
                        int sx = x - dx, sy = y - dy;
                        bool inside = sx >= -M && sx < W + M && sy >= -M && sy < H + M;
                        moved[(y + M) * RW + (x + M)] = inside ? at(sx, sy) : outsideIn;
                    }
                clip = moved;
                kind = OffsetClipRgn(dc, INT(dx), INT(dy));
                break;
            }
            }
            Grid visible{};
            // The calls answer for the part of the clip that lies on the bitmap, so the margin is
            // dropped before the kind is worked out.
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    visible[y * W + x] = at(x, y);
            EXPECT_EQ(kind, kindOf(visible)) << "step " << s << " round " << round;
        }
        // Drawing right after the changes follows them.
        FillRect(dc, &all, GetStockObject(BLACK_BRUSH));
        // The clip is lifted before reading back. Otherwise GetPixel would give CLR_INVALID
        // outside it, and a stray black pixel there would go unnoticed.
        SelectClipRgn(dc, 0);
        Grid drawn = blackOf(dc);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                ASSERT_EQ(drawn[y * W + x], at(x, y)) << x << "," << y << " round " << round;
    }
    release(dc);
}

TEST_F(ClipRegions, TheDrawableAreaFollowsTheClipTheBitmapAndTheWindow) {
    HDC dc = memoryDC(W, H);
    // Queries answer the area at once, clipped or not.
    IntersectClipRect(dc, 5, 6, 30, 20);
    // Takes columns 10 and 11 out of the middle. Two pieces remain, so the kind is complex while
    // the bounding box keeps its edges.
    ExcludeClipRect(dc, 10, 0, 12, 40);
    RECT box;
    EXPECT_EQ(GetClipBox(dc, &box), COMPLEXREGION);
    EXPECT_EQ(box.left, 5);
    EXPECT_EQ(box.top, 6);
    EXPECT_EQ(box.right, 30);
    EXPECT_EQ(box.bottom, 20);
    EXPECT_TRUE(PtVisible(dc, 5, 6));
    EXPECT_FALSE(PtVisible(dc, 10, 10));
    // The first rectangle lies entirely in the gap; the second shares only the pixel 29, 19, the
    // last one of the clip, and that is enough to be visible.
    RECT gap{10, 7, 12, 19}, edge{29, 19, 40, 40};
    EXPECT_FALSE(RectVisible(dc, &gap));
    EXPECT_TRUE(RectVisible(dc, &edge));
    // SaveDC keeps the clip; RestoreDC brings it back and drawing follows.
    EXPECT_EQ(SaveDC(dc), 1);
    // With no clip region the area is the whole bitmap, which is one rectangle and not empty.
    EXPECT_EQ(SelectClipRgn(dc, 0), SIMPLEREGION);
    EXPECT_TRUE(PtVisible(dc, 10, 10));
    RestoreDC(dc, 1);
    EXPECT_FALSE(PtVisible(dc, 10, 10));
    // A pixel that is clipped away answers CLR_INVALID, while its neighbour just left of the gap
    // is drawn.
    EXPECT_EQ(SetPixel(dc, 10, 10, Black), CLR_INVALID);
    EXPECT_EQ(SetPixel(dc, 9, 10, Black), Black);
    // The rectangle lies wholly beyond the 40 by 32 bitmap, so nothing is left.
    EXPECT_EQ(IntersectClipRect(dc, 50, 50, 60, 60), NULLREGION);
    EXPECT_EQ(GetClipBox(dc, &box), NULLREGION);
    SelectClipRgn(dc, 0);

    // Another bitmap of another size: the area is the new bitmap's.
    HBITMAP larger = CreateCompatibleBitmap(screen(), W * 2, H);
    HGDIOBJ previous = SelectObject(dc, larger);
    EXPECT_TRUE(PtVisible(dc, W + 5, 3));
    EXPECT_EQ(SetPixel(dc, W + 5, 3, Black), Black);
    SelectObject(dc, previous);
    EXPECT_FALSE(PtVisible(dc, W + 5, 3));
    EXPECT_EQ(SetPixel(dc, W + 5, 3, Black), CLR_INVALID);
    DeleteObject(larger);
    release(dc);

    // A window DC whose window moves or is covered draws where it now is.
    HDC window = gdi::openScreenDC(0, POINT{4, 4}, gdi::Region(gdi::IntRect{4, 4, 20, 20}));
    EXPECT_EQ(SetPixel(window, 3, 3, Black), Black);
    EXPECT_EQ(SetPixel(window, 16, 3, Black), CLR_INVALID);
    // The same pixel 16, 3 now falls on 26, 5, inside the new area. What was drawn at 7, 7 stays
    // on the screen.
    gdi::setScreenDCArea(window, POINT{10, 2}, gdi::Region(gdi::IntRect{10, 2, 40, 30}));
    EXPECT_EQ(SetPixel(window, 16, 3, Black), Black);
    EXPECT_EQ(GetPixel(screen(), 26, 5), Black);
    EXPECT_EQ(GetPixel(screen(), 7, 7), Black);
    gdi::Region covered(gdi::IntRect{10, 2, 40, 30});
    // Cuts a hole as a covering window would. Pixel 12, 10 falls on 22, 12 inside it, and pixel 9,
    // 10 on 19, 12, just to its left.
    covered.subtract(gdi::IntRect{20, 10, 30, 20});
    gdi::setScreenDCArea(window, POINT{10, 2}, covered);
    EXPECT_EQ(SetPixel(window, 12, 10, Black), CLR_INVALID);
    EXPECT_EQ(SetPixel(window, 9, 10, Black), Black);
    gdi::closeScreenDC(window);
    (void)White;
}

} // namespace
