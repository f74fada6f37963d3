// The mapping modes: their extents, the isotropic adjustment, the
// conversions, and drawing, clipping, pens and fonts going through them.
#include "GdiFixture.h"

#include <cmath>
#include <cstring>
#include <random>
#include <string>

namespace {

// These tests check how a device context turns logical coordinates into pixels under different
// mapping modes. The first two test the arithmetic directly: mode changes, the extents each mode
// allows, rounding, and the way window and viewport origins and extents combine. The last draws
// one picture twice, in plain pixels and through a scaled, flipped mode, and then compares the two
// bitmaps pixel by pixel. The tests share small helpers for packed extents, point conversion and
// bitmap comparison.
constexpr COLORREF Black = RGB(0, 0, 0);

class Mapping : public GdiFixture {
protected:
    // The extent calls return x in the low word and y in the high word. Negative values stay as
    // 16-bit patterns, so pack(300, -300) can be compared with such a result directly.
    static DWORD pack(int x, int y) { return static_cast<DWORD>(MAKELONG(x, y)); }
    static POINT toDevice(HDC dc, int x, int y) {
        POINT p{INT(x), INT(y)};
        LPtoDP(dc, &p, 1);
        return p;
    }
    // An empty result means the two pictures are equal. Coordinates stop being added once the text
    // reaches 200 characters, which keeps a failure message readable when whole areas differ.
    static std::string differences(HDC a, HDC b, int w, int h) {
        std::string out;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (GetPixel(a, x, y) != GetPixel(b, x, y) && out.size() < 200)
                    out += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
        return out;
    }
};

TEST_F(Mapping, FixedModesMeasureByTheLogicalInchWithYUp) {
    HDC dc = memoryDC(8, 8);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
    // Integer division truncates here: 16256 / 960 gives 16.
    EXPECT_EQ(GetDeviceCaps(dc, HORZSIZE), 64 * 254 / 960); // millimetres of the 64-pixel screen
    struct Case {
        int mode;
        int unitsPerInch;
    };
    const Case cases[] = {
        {MM_LOMETRIC, 254}, {MM_HIMETRIC, 2540}, {MM_LOENGLISH, 100}, {MM_HIENGLISH, 1000}, {MM_TWIPS, 1440}};
    // SetMapMode returns the mode it replaces, so each round expects the mode of the round before.
    // The chain starts at MM_TEXT and ends at MM_TWIPS, which the check after the loop relies on.
    int previous = MM_TEXT;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(SetMapMode(dc, c.mode), previous);
        EXPECT_EQ(GetMapMode(dc), c.mode);
        previous = c.mode;
        // An inch right and an inch up is 96 pixels right and 96 up.
        POINT inch = toDevice(dc, c.unitsPerInch, c.unitsPerInch);
        EXPECT_EQ(inch.x, 96);
        EXPECT_EQ(inch.y, -96);
        // For 254 units an inch, -254 / 4 truncates to -63, which is 23.8 pixels. The expected 24
        // therefore holds only if the conversion rounds to the nearest pixel.
        POINT half = toDevice(dc, c.unitsPerInch / 2, -c.unitsPerInch / 4);
        EXPECT_EQ(half.x, 48);
        EXPECT_EQ(half.y, 24);
        POINT back{96, 48};
        DPtoLP(dc, &back, 1);
        EXPECT_EQ(back.x, c.unitsPerInch);
        EXPECT_EQ(back.y, -c.unitsPerInch / 2);
        // Their extents are fixed.
        DWORD windowExt = GetWindowExt(dc);
        EXPECT_EQ(SetWindowExt(dc, 5, 5), 0u);
        EXPECT_EQ(SetViewportExt(dc, 5, 5), 0u);
        EXPECT_EQ(ScaleWindowExt(dc, 1, 2, 1, 2), 0u);
        EXPECT_EQ(GetWindowExt(dc), windowExt);
    }
    EXPECT_EQ(SetMapMode(dc, MM_TEXT), MM_TWIPS);
    EXPECT_EQ(GetWindowExt(dc), pack(1, 1));
    EXPECT_EQ(GetViewportExt(dc), pack(1, 1));
    // Modes 0 and 9 lie just outside the valid range of 1 to 8. They are refused with 0 and the
    // current mode stays.
    EXPECT_EQ(SetMapMode(dc, 0), 0);
    EXPECT_EQ(SetMapMode(dc, 9), 0);
    EXPECT_EQ(GetMapMode(dc), MM_TEXT);
    release(dc);
}

TEST_F(Mapping, IsotropicNarrowsTheViewportSoThatUnitsAreSquare) {
    HDC dc = memoryDC(8, 8);
    EXPECT_EQ(SetMapMode(dc, MM_ISOTROPIC), MM_TEXT);
    EXPECT_EQ(SetWindowExt(dc, 1000, 1000), pack(1, 1));
    EXPECT_EQ(SetViewportExt(dc, 400, -300), pack(1, 1));
    // With a square window the smaller viewport side decides: 300 pixels for 1000 units on both
    // axes, so 400 shrinks to 300.
    EXPECT_EQ(GetViewportExt(dc), pack(300, -300)); // x narrowed, its sign kept
    SetViewportExt(dc, -200, 600);
    EXPECT_EQ(GetViewportExt(dc), pack(-200, 200));
    // The fixed seed gives the same 200 rounds on every run, so a failure can be repeated.
    std::mt19937 rng(31);
    for (int round = 0; round < 200; ++round) {
        // The range is -1000 to 999, and the ?: operator turns 0 into 1, because a zero extent is
        // refused and would also be a divisor below.
        auto extent = [&] { return INT(static_cast<int>(rng() % 2000) - 1000 ?: 1); };
        INT wx = extent(), wy = extent(), vx = extent(), vy = extent();
        SetWindowExt(dc, wx, wy);
        SetViewportExt(dc, vx, vy);
        DWORD got = GetViewportExt(dc);
        // The casts through INT bring back the sign of each 16-bit half, which the sign checks
        // need.
        int gx = static_cast<INT>(LOWORD(got)), gy = static_cast<INT>(HIWORD(got));
        EXPECT_EQ(gx < 0, vx < 0);
        EXPECT_EQ(gy < 0, vy < 0);
        // One axis is kept, the other scaled to it, rounded to the nearest.
        double unitX = std::abs(double(gx) / wx), unitY = std::abs(double(gy) / wy);
        if (std::abs(gx) == std::abs(vx) && std::abs(gy) == std::abs(vy)) {
            EXPECT_DOUBLE_EQ(unitX, unitY);
        } else if (std::abs(gy) == std::abs(vy)) {
            // The floor of 1 keeps a narrowed axis from vanishing. A window of 100 x 900 with a
            // viewport of 500 x 2 gives 2 * 100 / 900 = 0.22, which rounds to 0 and is then raised
            // to 1.
            EXPECT_EQ(std::abs(gx), std::max(1, int(std::lround(std::abs(double(vy) * wx / wy)))));
        } else {
            EXPECT_EQ(std::abs(gx), std::abs(vx));
            EXPECT_EQ(std::abs(gy), std::max(1, int(std::lround(std::abs(double(vx) * wy / wx)))));
        }
    }
    // Anisotropic keeps what it is given; the Scale functions multiply.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExt(dc, 10, 20);
    SetViewportExt(dc, 30, -20);
    EXPECT_EQ(GetViewportExt(dc), pack(30, -20));
    // Each axis is multiplied by its first number and divided by its second: 30 * 2 / 3 = 20 and
    // -20 * 1 / 2 = -10. The return value is the extent before scaling.
    EXPECT_EQ(ScaleViewportExt(dc, 2, 3, 1, 2), pack(30, -20));
    EXPECT_EQ(GetViewportExt(dc), pack(20, -10));
    EXPECT_EQ(ScaleWindowExt(dc, 3, 1, 1, 1), pack(10, 20));
    EXPECT_EQ(GetWindowExt(dc), pack(30, 20));
    // A zero divisor and a zero extent are both refused with 0, and the window keeps its 30 x 20.
    EXPECT_EQ(ScaleWindowExt(dc, 1, 0, 1, 1), 0u);
    EXPECT_EQ(SetWindowExt(dc, 0, 5), 0u);
    EXPECT_EQ(GetWindowExt(dc), pack(30, 20));
    // The origins combine with the extents.
    SetWindowOrg(dc, 3, 4);
    SetViewportOrg(dc, 10, 10);
    POINT p = toDevice(dc, 33, 24); // (33 - 3) * 20 / 30 + 10, (24 - 4) * -10 / 20 + 10
    EXPECT_EQ(p.x, 30);
    EXPECT_EQ(p.y, 0);
    release(dc);
}

// The same picture drawn in pixels and, scaled, through a mode.
TEST_F(Mapping, DrawingClippingPensAndTextFollowTheMode) {
    const int w = 60, h = 48;
    HDC plain = memoryDC(w, h);
    // The second memoryDC call reuses old_, so the value belonging to the plain DC is kept aside
    // and put back before that DC is released.
    HGDIOBJ plainOld = old_;
    HDC mapped = memoryDC(w, h);
    // Logical units of a third of a pixel across and half a pixel down, y up
    // from the bottom.
    SetMapMode(mapped, MM_ANISOTROPIC);
    SetWindowExt(mapped, 3, 2);
    SetViewportExt(mapped, 1, -1);
    SetViewportOrg(mapped, 0, h);
    // X and Y are the inverse of the mapping. Pixel (2, 3) becomes (6, 90), and the mode takes it
    // back: 6 / 3 = 2 and 90 * -1 / 2 + 48 = 3.
    auto X = [](int px) { return INT(px * 3); };
    auto Y = [&](int py) { return INT((h - py) * 2); };

    // A clip rectangle given upside down in logical terms still clips.
    IntersectClipRect(plain, 2, 3, 50, 40);
    IntersectClipRect(mapped, X(2), Y(3), X(50), Y(40));
    ExcludeClipRect(plain, 10, 10, 20, 20);
    ExcludeClipRect(mapped, X(10), Y(10), X(20), Y(20));
    OffsetClipRgn(plain, 1, -2);
    OffsetClipRgn(mapped, X(1), INT(4)); // two pixels up is 4 units up
    RECT box;
    // The box comes back in logical units. In pixels, (2, 3, 50, 40) moved by (1, -2) is (3, 1,
    // 51, 38), and the excluded square makes the region complex.
    EXPECT_EQ(GetClipBox(mapped, &box), COMPLEXREGION);
    EXPECT_EQ(box.left, X(3));
    EXPECT_EQ(box.top, Y(1));
    EXPECT_EQ(box.right, X(51));
    EXPECT_EQ(box.bottom, Y(38));

    // Pen width follows the horizontal scale: 9 units at a third of a pixel each are 3 pixels.
    HPEN plainPen = CreatePen(PS_SOLID, 3, Black), mappedPen = CreatePen(PS_SOLID, 9, Black);
    SelectObject(plain, plainPen);
    SelectObject(mapped, mappedPen);
    SelectObject(plain, GetStockObject(GRAY_BRUSH));
    SelectObject(mapped, GetStockObject(GRAY_BRUSH));
    Ellipse(plain, 4, 5, 40, 30);
    Ellipse(mapped, X(4), Y(5), X(40), Y(30));
    MoveTo(plain, 1, 44);
    LineTo(plain, 58, 33);
    MoveTo(mapped, X(1), Y(44));
    LineTo(mapped, X(58), Y(33));
    // The clip is removed so that the polygon, whose corner at x = 58 lies beyond the clip's right
    // edge of 51, is compared whole.
    SelectClipRgn(plain, 0);
    SelectClipRgn(mapped, 0);
    POINT plainPoints[3] = {{40, 2}, {58, 20}, {45, 30}};
    POINT mappedPoints[3];
    for (int i = 0; i < 3; ++i)
        mappedPoints[i] = {X(plainPoints[i].x), Y(plainPoints[i].y)};
    Polygon(plain, plainPoints, 3);
    Polygon(mapped, mappedPoints, 3);

    // A font of 11 pixels in the plain DC and of 22 logical units (11
    // pixels) in the mapped one: the same glyphs, measured in each DC's units.
    HFONT plainFont = CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    HFONT mappedFont = CreateFont(-22, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    HGDIOBJ plainFontOld = SelectObject(plain, plainFont), mappedFontOld = SelectObject(mapped, mappedFont);
    SetBkMode(plain, TRANSPARENT);
    SetBkMode(mapped, TRANSPARENT);
    TextOut(plain, 5, 32, "Wig", 3);
    TextOut(mapped, X(5), Y(32), "Wig", 3);
    TEXTMETRIC pm, mm;
    GetTextMetrics(plain, &pm);
    GetTextMetrics(mapped, &mm);
    EXPECT_EQ(mm.tmHeight, pm.tmHeight * 2);
    EXPECT_EQ(mm.tmAveCharWidth, pm.tmAveCharWidth * 3);
    DWORD pe = GetTextExtent(plain, "Wig", 3), me = GetTextExtent(mapped, "Wig", 3);
    EXPECT_EQ(LOWORD(me), LOWORD(pe) * 3);
    EXPECT_EQ(HIWORD(me), HIWORD(pe) * 2);

    // GetPixel takes logical coordinates too, so the mapped DC must return to one unit a pixel
    // with its origin at zero before both bitmaps are read with the same x and y.
    SetMapMode(mapped, MM_TEXT);
    SetViewportOrg(mapped, 0, 0);
    EXPECT_EQ(differences(plain, mapped, w, h), "");

    SelectObject(plain, plainFontOld);
    SelectObject(mapped, mappedFontOld);
    // The stock pens and brushes push out the test's own objects, since an object still selected
    // into a DC cannot be deleted.
    SelectObject(plain, GetStockObject(BLACK_PEN));
    SelectObject(mapped, GetStockObject(BLACK_PEN));
    SelectObject(plain, GetStockObject(WHITE_BRUSH));
    SelectObject(mapped, GetStockObject(WHITE_BRUSH));
    DeleteObject(plainFont);
    DeleteObject(mappedFont);
    DeleteObject(plainPen);
    DeleteObject(mappedPen);
    release(mapped);
    old_ = plainOld;
    release(plain);
}

} // namespace
