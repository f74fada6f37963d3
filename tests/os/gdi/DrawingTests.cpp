// Lines, rectangles and clipping, pixel by pixel against simple references.
#include "GdiFixture.h"

#include <random>
#include <set>
#include <utility>

namespace {

// Paints through the GDI calls into small memory bitmaps or the test host's screen, then compares
// the pixels with a picture worked out separately. For most shapes blackPixels collects the black
// coordinates, and referenceLine or rows of text supply the expected set. That works only on a
// surface without black to begin with, so tests start from a new bitmap or fill it white.
// PaletteScreen starts the fixture with an 8-bit screen instead, where palette indices are checked
// as well as colours.
constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF Black = RGB(0, 0, 0);

using PixelSet = std::set<std::pair<int, int>>;

// The line as the platform draws it: along the major axis one pixel per
// step, the minor offset after i steps i * minor / major rounded to the
// nearest with ties toward the start, the end point left out.
PixelSet referenceLine(int x0, int y0, int x1, int y1) {
    // A line whose ends coincide gives an empty set: major is 0, the loop never runs and nothing
    // is divided by it.
    PixelSet out;
    // Lengths and directions are kept apart so that rounding happens on a positive offset, and
    // ties lean to the start whichever way the line runs.
    int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    int sx = x1 >= x0 ? 1 : -1, sy = y1 >= y0 ? 1 : -1;
    int major = std::max(dx, dy), minor = std::min(dx, dy);
    for (int i = 0; i < major; ++i) {
        // Adding major - 1 before dividing by 2 * major rounds exact halves down. For (0,0)-(4,2),
        // i = 1, 2, 3 gives 7/8, 11/8 and 15/8, so offsets 0, 1 and 1.
        int offset = (2 * i * minor + major - 1) / (2 * major);
        if (dx >= dy)
            out.insert({x0 + sx * i, y0 + sy * offset});
        else
            out.insert({x0 + sx * offset, y0 + sy * i});
    }
    return out;
}

// Reads in logical coordinates and counts exact black only, so the window origin must be 0,0 for
// the set to hold bitmap positions.
PixelSet blackPixels(HDC dc, int w, int h) {
    PixelSet out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (GetPixel(dc, x, y) == Black)
                out.insert({x, y});
    return out;
}

class Drawing : public GdiFixture {};

TEST_F(Drawing, LinesInEveryOctantMatchReference) {
    // The fixed seed makes a failing line come up again on the next run.
    std::mt19937 rng(99);
    const int w = 40, h = 40;
    HDC dc = memoryDC(w, h);
    RECT all{0, 0, w, h};
    for (int round = 0; round < 300; ++round) {
        // The whole bitmap is compared, so the line of the previous round has to go first.
        FillRect(dc, &all, GetStockObject(WHITE_BRUSH));
        int x0 = static_cast<int>(rng() % w), y0 = static_cast<int>(rng() % h);
        int x1 = static_cast<int>(rng() % w), y1 = static_cast<int>(rng() % h);
        MoveTo(dc, x0, y0);
        LineTo(dc, x1, y1);
        ASSERT_EQ(blackPixels(dc, w, h), referenceLine(x0, y0, x1, y1))
            << "(" << x0 << "," << y0 << ")-(" << x1 << "," << y1 << ")";
        // The position moves to the end point although its pixel is not drawn, which lets a
        // following LineTo begin there.
        EXPECT_EQ(GetCurrentPosition(dc), static_cast<DWORD>(MAKELONG(x1, y1)));
    }
    release(dc);
}

TEST_F(Drawing, LineTiesStayOnTheStartSideAndXorRestores) {
    HDC dc = memoryDC(10, 10);
    MoveTo(dc, 0, 0);
    LineTo(dc, 4, 2); // exact halves at x = 1 and x = 3
    EXPECT_EQ(blackPixels(dc, 10, 10), (PixelSet{{0, 0}, {1, 0}, {2, 1}, {3, 1}}));

    // R2_NOT inverts what is already there, so the same line again turns its black pixels white. A
    // pixel reached by only one of the two passes would stay black.
    SetROP2(dc, R2_NOT);
    MoveTo(dc, 0, 0);
    LineTo(dc, 4, 2);
    EXPECT_TRUE(blackPixels(dc, 10, 10).empty());
    release(dc);
}

TEST_F(Drawing, RectangleCallsCoverExactlyTheirPixels) {
    // Each case draws on its own white bitmap; '#' marks a pixel that must be black, and any other
    // black pixel fails the case too.
    struct Case {
        const char* name;
        void (*draw)(HDC);
        // Expected black pixels inside the 12 x 10 bitmap, as rows of text.
        const char* rows[10];
    };
    const Case cases[] = {
        {"FillRect",
         [](HDC dc) {
             // Right and bottom are exclusive: columns 2 to 5 and rows 1 to 3.
             RECT r{2, 1, 6, 4};
             FillRect(dc, &r, GetStockObject(BLACK_BRUSH));
         },
         {"............", "..####......", "..####......", "..####......", "............", "............",
          "............", "............", "............", "............"}},
        {"FrameRect",
         [](HDC dc) {
             // The frame is one pixel wide and lies inside the rectangle, on columns 1 and 6 and
             // rows 1 and 4.
             RECT r{1, 1, 7, 5};
             FrameRect(dc, &r, GetStockObject(BLACK_BRUSH));
         },
         {"............", ".######.....", ".#....#.....", ".#....#.....", ".######.....", "............",
          "............", "............", "............", "............"}},
        {"InvertRect",
         [](HDC dc) {
             RECT r{0, 8, 3, 10};
             InvertRect(dc, &r);
         },
         {"............", "............", "............", "............", "............", "............",
          "............", "............", "###.........", "###........."}},
        {"Rectangle with pen and white brush",
         [](HDC dc) { Rectangle(dc, 3, 2, 9, 7); },
         {"............", "............", "...######...", "...#....#...", "...#....#...", "...#....#...",
          "...######...", "............", "............", "............"}},
        {"Rectangle without pen",
         [](HDC dc) {
             // Without a pen the fill stops one column and one row earlier than the outlined
             // rectangle above: 5 x 4 pixels instead of 6 x 5.
             SelectObject(dc, GetStockObject(NULL_PEN));
             SelectObject(dc, GetStockObject(BLACK_BRUSH));
             Rectangle(dc, 3, 2, 9, 7);
         },
         {"............", "............", "...#####....", "...#####....", "...#####....", "...#####....",
          "............", "............", "............", "............"}},
        {"DrawFocusRect",
         [](HDC dc) {
             // Only every other pixel of the border is inverted, here those where x + y is even.
             RECT r{1, 1, 8, 6};
             DrawFocusRect(dc, &r);
         },
         {"............", ".#.#.#.#....", "............", ".#.....#....", "............", ".#.#.#.#....",
          "............", "............", "............", "............"}},
        {"PatBlt reversed width",
         [](HDC dc) {
             SelectObject(dc, GetStockObject(BLACK_BRUSH));
             // A negative width extends to the left of x, so 10 and -3 cover columns 7 to 9.
             PatBlt(dc, 10, 0, -3, 2, PATCOPY);
         },
         {".......###..", ".......###..", "............", "............", "............", "............",
          "............", "............", "............", "............"}},
        {"Reversed FillRect draws nothing",
         [](HDC dc) {
             // Unlike PatBlt with a negative width, a rectangle whose right is left of its left is
             // not turned round.
             RECT r{6, 4, 2, 1};
             FillRect(dc, &r, GetStockObject(BLACK_BRUSH));
         },
         {"............", "............", "............", "............", "............", "............",
          "............", "............", "............", "............"}},
        // A meter at a negative percentage gives a rectangle whose right is
        // far left of its left; empty ones come from a meter at 0 %.
        {"Reversed and empty InvertRect invert nothing",
         [](HDC dc) {
             // Reversed both ways, reversed far to the left, zero width, zero height, and reversed
             // both ways again. On white, a single inversion would show as black.
             const RECT rects[] = {{6, 4, 2, 1}, {10, 2, -32768, 8}, {3, 2, 3, 8}, {2, 5, 9, 5}, {8, 9, 1, 3}};
             for (const RECT& r : rects)
                 InvertRect(dc, &r);
         },
         {"............", "............", "............", "............", "............", "............",
          "............", "............", "............", "............"}},
    };
    for (const Case& c : cases) {
        HDC dc = memoryDC(12, 10);
        c.draw(dc);
        PixelSet expected;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 12; ++x)
                if (c.rows[y][x] == '#')
                    expected.insert({x, y});
        EXPECT_EQ(blackPixels(dc, 12, 10), expected) << c.name;
        // Some cases leave the null pen or the black brush selected, so the stock defaults go back
        // in before the DC is released.
        SelectObject(dc, GetStockObject(BLACK_PEN));
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        release(dc);
    }
}

TEST_F(Drawing, FocusRectTwiceRestores) {
    HDC dc = memoryDC(20, 20);
    RECT r{2, 3, 17, 15};
    DrawFocusRect(dc, &r);
    // Without this check, a call that drew nothing at all would pass as restoring the picture.
    EXPECT_FALSE(blackPixels(dc, 20, 20).empty());
    DrawFocusRect(dc, &r);
    EXPECT_TRUE(blackPixels(dc, 20, 20).empty());
    release(dc);
}

TEST_F(Drawing, ClipRegionAndOriginsLimitDrawing) {
    HDC dc = memoryDC(16, 8);
    HRGN clip = CreateRectRgn(0, 0, 4, 8);
    HRGN second = CreateRectRgn(8, 2, 12, 4);
    // The two rectangles do not touch, so their union cannot be a single rectangle and selecting
    // it reports COMPLEXREGION.
    CombineRgn(clip, clip, second, RGN_OR);
    EXPECT_EQ(SelectClipRgn(dc, clip), COMPLEXREGION);
    // Done while the origin is still 0,0, so these are device coordinates too. After SetWindowOrg
    // the hole would land one column further left.
    ExcludeClipRect(dc, 1, 1, 3, 3);
    SetWindowOrg(dc, 1, 0); // logical x = device x + 1
    // Larger than the bitmap on every side, so that the clip alone decides what turns black.
    RECT all{-10, -10, 40, 40};
    FillRect(dc, &all, GetStockObject(BLACK_BRUSH));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            // In device coordinates: the left strip or the small block, less the hole. (0,1) is
            // inside, (1,1) is in the hole, (8,2) is inside.
            bool inClip = (x < 4 || (x >= 8 && x < 12 && y >= 2 && y < 4)) && !(x >= 1 && x < 3 && y >= 1 && y < 3);
            // The origin goes to 0 so that x and y name device pixels, then back to 1, which the
            // clip box below depends on.
            SetWindowOrg(dc, 0, 0);
            EXPECT_EQ(GetPixel(dc, x, y) == Black, inClip) << x << "," << y;
            SetWindowOrg(dc, 1, 0);
        }
    RECT box;
    EXPECT_EQ(GetClipBox(dc, &box), COMPLEXREGION);
    // The clip spans device columns 0 to 11; with the origin at 1 its edges 0 and 12 read as 1 and
    // 13.
    EXPECT_EQ(box.left, 1); // logical
    EXPECT_EQ(box.right, 13);
    EXPECT_EQ(box.bottom, 8);
    // A null region removes the clip, so the box grows to the full 16 columns.
    SelectClipRgn(dc, 0);
    SetWindowOrg(dc, 0, 0);
    EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
    EXPECT_EQ(box.right, 16);
    DeleteObject(clip);
    DeleteObject(second);
    release(dc);
}

TEST_F(Drawing, ScreenDCDrawsOnlyInsideVisibleRegionAndRecordsDirtyArea) {
    gdi::Region visible(gdi::IntRect{10, 10, 30, 20});
    visible.subtract(gdi::IntRect{15, 10, 20, 20});
    RECT r{0, 0, 100, 100};
    // White everywhere first, so that a pixel the second DC must not touch can be told from one it
    // painted black.
    FillRect(screen(), &r, GetStockObject(WHITE_BRUSH));
    HDC dc = gdi::openScreenDC(0, POINT{10, 10}, visible);
    // Drops the area recorded by the white fill; otherwise the rectangle presented later would
    // include it.
    gdi::takeScreenDirty();
    FillRect(dc, &r, GetStockObject(BLACK_BRUSH));
    const host::Surface& s = host_->screen();
    // Reads the surface memory directly, in screen coordinates and without any DC's clipping.
    // pitch is in bytes, so the cast to 32-bit pixels comes after the row is found.
    auto pixel = [&](int x, int y) { return reinterpret_cast<const uint32_t*>(s.pixels + y * s.pitch)[x]; };
    EXPECT_EQ(pixel(10, 10), 0u);
    EXPECT_EQ(pixel(29, 19), 0u);
    EXPECT_EQ(pixel(15, 12), 0x00FFFFFFu) << "hole of the visible region";
    EXPECT_EQ(pixel(9, 10), 0x00FFFFFFu);
    EXPECT_EQ(pixel(30, 19), 0x00FFFFFFu);
    EXPECT_EQ(GetPixel(dc, 0, 0), Black); // client coordinates
    // Client (6,0) is screen (16,10), in the hole cut from columns 15 to 19.
    EXPECT_EQ(GetPixel(dc, 6, 0), CLR_INVALID);
    EXPECT_EQ(gdi::screenDCOwner(dc), 0);

    // The same DC moves to another place; the region is in screen coordinates, like the origin.
    gdi::setScreenDCArea(dc, POINT{40, 30}, gdi::Region(gdi::IntRect{40, 30, 44, 33}));
    FillRect(dc, &r, GetStockObject(GRAY_BRUSH));
    int presents = host_->presentCount();
    gdi::flushScreen();
    EXPECT_EQ(host_->presentCount(), presents + 1);
    // One rectangle around both fills: 10,10 to 30,20 joined with 40,30 to 44,33 gives 10,10 to
    // 44,33.
    const host::Rect& shown = host_->lastPresented();
    EXPECT_EQ(shown.left, 10);
    EXPECT_EQ(shown.top, 10);
    EXPECT_EQ(shown.right, 44);
    EXPECT_EQ(shown.bottom, 33);
    EXPECT_TRUE(gdi::takeScreenDirty().isEmpty());
    gdi::closeScreenDC(dc);
    // The handle must stop working once the DC is closed.
    EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);
}

TEST_F(Drawing, PixelsAndDeviceCaps) {
    HDC dc = memoryDC(4, 4);
    EXPECT_EQ(SetPixel(dc, 1, 2, RGB(10, 20, 30)), RGB(10, 20, 30));
    EXPECT_EQ(GetPixel(dc, 1, 2), RGB(10, 20, 30));
    // x = 4 is one past the last column, and the failure is reported in place of a colour.
    EXPECT_EQ(SetPixel(dc, 4, 0, Black), CLR_INVALID);
    // The sizes are those of the screen device, not of the 4 x 4 bitmap in the DC.
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 64);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 48);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 32);
    EXPECT_EQ(GetDeviceCaps(dc, PLANES), 1);
    EXPECT_EQ(GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE, 0);
    EXPECT_EQ(GetDeviceCaps(dc, SIZEPALETTE), 0);
    release(dc);
}

class PaletteScreen : public GdiFixture {
protected:
    void SetUp() override { startWith(host::PixelFormat::Indexed8); }
};

TEST_F(PaletteScreen, StaticColoursAndRealisation) {
    // The host was told the static colours at start-up.
    EXPECT_EQ(host_->paletteEntry(249).red, 255);
    EXPECT_EQ(host_->paletteEntry(249).green, 0);
    EXPECT_EQ(host_->paletteEntry(7).red, 192);
    HDC dc = screen();
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 8);
    EXPECT_EQ(GetDeviceCaps(dc, SIZEPALETTE), 256);
    EXPECT_EQ(GetDeviceCaps(dc, NUMRESERVED), 20);
    EXPECT_EQ(GetDeviceCaps(dc, NUMCOLORS), 20);
    EXPECT_NE(GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE, 0);

    RECT r{0, 0, 4, 4};
    // The colour is not in the palette, so the fill falls back to index 249, which reads back as
    // pure red.
    HBRUSH red = CreateSolidBrush(RGB(250, 5, 5)); // nearest static: red
    FillRect(dc, &r, red);
    EXPECT_EQ(host_->screen().pixels[0], 249);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 0));
    InvertRect(dc, &r); // index 249 XOR 0xFF is 6, the dark cyan
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 128, 128));

    // LOGPALETTE declares room for one entry, so the second follows it directly in memory. The
    // count of 2 in the header covers both.
    struct {
        LOGPALETTE header;
        PALETTEENTRY more[1];
    } lp{{0x300, 2, {{12, 34, 56, 0}}}, {{255, 255, 255, 0}}};
    HPALETTE palette = CreatePalette(&lp.header);
    HPALETTE old = SelectPalette(dc, palette, FALSE);
    EXPECT_EQ(RealizePalette(dc), 1u); // white is static; one new entry
    // The new colour takes index 10, so logical entry 0 and its place on the screen differ.
    EXPECT_EQ(host_->paletteEntry(10).red, 12);
    // Names entry 0 of the palette selected in the DC, not a colour, so the fill must come before
    // the old palette is put back.
    HBRUSH own = CreateSolidBrush(PALETTEINDEX(0));
    FillRect(dc, &r, own);
    EXPECT_EQ(host_->screen().pixels[0], 10);
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(12, 34, 56));
    EXPECT_EQ(GetNearestPaletteIndex(palette, RGB(250, 250, 250)), 1u);
    // The old palette is selected again first, so that the new one is no longer in use when it is
    // deleted.
    SelectPalette(dc, old, FALSE);
    EXPECT_TRUE(DeleteObject(palette));
    DeleteObject(own);
    DeleteObject(red);
}

} // namespace
