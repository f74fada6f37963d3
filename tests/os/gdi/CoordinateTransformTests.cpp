// The DC's coordinate transform: its arithmetic, and every drawing call
// converting through it.
#include "GdiFixture.h"
#include "platform/os/gdi/dc/CoordinateTransform.h"

#include <cstring>
#include <string>

namespace {

using gdi::CoordinateTransform;

// Each row builds one Axis and checks it in both directions. The distance from windowOrg is scaled
// by viewportExt / windowExt and rounded, then viewportOrg is added. In "origins around a scale",
// logical 101 is 1 past 100, 1 * 5 / 2 is 2.5 and rounds to 3, plus 10 gives device 13.
TEST(CoordinateTransform, AxisScalesRoundsAndMovesOntoTheSurface) {
    struct Case {
        const char* name;
        int32_t windowOrg, windowExt, viewportOrg, viewportExt, surfaceOrigin;
        // The surface value is the device value plus surfaceOrigin, so it differs from device only
        // where a row sets that origin.
        int32_t logical, device, surface;
        int32_t backToLogical; // toLogical(device): rounding makes it no exact inverse
    };
    const Case cases[] = {
        {"identity", 0, 1, 0, 1, 0, 5, 5, 5, 5},
        {"origins only", 10, 1, 3, 1, 100, 5, -2, 98, 5},
        {"equal extents are no scale", 10, 7, 3, 7, 100, 5, -2, 98, 5},
        {"a half rounds away from zero", 0, 2, 0, 1, 0, 1, 1, 1, 2},
        {"a negative half too", 0, 2, 0, 1, 0, -1, -1, -1, -2},
        {"one and a half", 0, 2, 0, 1, 0, 3, 2, 2, 4},
        {"below a half rounds down", 0, 3, 0, 1, 0, 1, 0, 0, 0},
        {"above a half rounds up", 0, 3, 0, 1, 0, 2, 1, 1, 3},
        {"enlarged", 0, 1, 0, 3, 7, 5, 15, 22, 5},
        {"negative viewport extent turns the axis", 0, 1, 0, -1, 0, 5, -5, -5, 5},
        {"negative window extent, half away from zero", 0, -4, 0, 2, 0, 3, -2, -2, 4},
        {"tenths of a millimetre at 96 dots an inch, y up", 0, 254, 0, -96, 0, 100, -38, -38, 101},
        {"origins around a scale", 100, 2, 10, 5, 7, 101, 13, 20, 101},
        {"past 16 bits", -32768, 1, 32767, 3, 0, 32767, 229372, 229372, 32767},
        {"a zero extent stays a translation", 0, 0, 4, 5, 0, 4, 8, 8, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoordinateTransform::Axis axis(c.windowOrg, c.windowExt, c.viewportOrg, c.viewportExt, c.surfaceOrigin);
        EXPECT_EQ(axis.toDevice(c.logical), c.device);
        EXPECT_EQ(axis.toSurface(c.logical), c.surface);
        EXPECT_EQ(axis.toLogical(c.device), c.backToLogical);
        // The surface origin is taken off first, so the surface value has to come back to the same
        // logical value as the device one.
        EXPECT_EQ(axis.fromSurface(c.surface), c.backToLogical);
    }
}

// Works through the two-dimensional wrapper with a different scale on each axis, so exchanged axes
// would show. With x halved, 9 becomes 4.5, rounds to 5 and lands on 105; with y turned, 4 becomes
// 20 - 4 = 16 and lands on 66.
TEST(CoordinateTransform, RectanglesAndRegionsFollowTheirCorners) {
    gdi::Mapping mapping;
    mapping.windowExt = {2, 1};
    mapping.viewportExt = {1, -1}; // x halved, y turned upward
    mapping.viewportOrg = {0, 20};
    const CoordinateTransform t(mapping, 100, 50);
    EXPECT_TRUE(t.isScaled());
    // Each corner maps; the turned y axis leaves top below bottom, ordered
    // only on request.
    EXPECT_EQ(t.rect(2, 4, 9, 10), (gdi::IntRect{101, 66, 105, 60}));
    // Same corners as above with top and bottom exchanged, 60 before 66, which code that loops
    // from top to bottom needs.
    EXPECT_EQ(t.orderedRect(2, 4, 9, 10), (gdi::IntRect{101, 60, 105, 66}));
    // Device coordinates leave out the surface origin (100, 50) and stay unordered.
    EXPECT_EQ(t.deviceRect(2, 4, 9, 10), (gdi::IntRect{1, 16, 5, 10}));

    // An L shape, so a region reduced to its bounding box or turned the wrong way would not match.
    // Its second part, y 0 to 2, lands on 68 to 70: the upper half becomes the lower one.
    gdi::Region logical(gdi::IntRect{0, 0, 4, 4});
    logical.unite(gdi::IntRect{4, 0, 8, 2});
    gdi::Region expected(gdi::IntRect{100, 66, 102, 70});
    expected.unite(gdi::IntRect{102, 68, 104, 70});
    EXPECT_TRUE(t.region(logical).samePixels(expected));

    // Without a scale a region only moves.
    gdi::Mapping moved;
    // x moves by -3 + 10 = 7 and y by 2 + 0 = 2.
    moved.windowOrg = {3, -2};
    EXPECT_TRUE(CoordinateTransform(moved, 10, 0).region(logical).samePixels([] {
        gdi::Region r(gdi::IntRect{7, 2, 11, 6});
        r.unite(gdi::IntRect{11, 2, 15, 4});
        return r;
    }()));
}

// Every drawing call, in logical coordinates moved by (dx, dy); BitBlt reads
// its source moved by (sx, sy).
struct Call {
    const char* name;
    // A plain function pointer, so the lambdas capture nothing and take all they need as
    // arguments. An entry must leave the DC's brush, colours, alignment and clipping as it found
    // them, because the reference DC is drawn on twice.
    void (*draw)(HDC dc, HDC source, int dx, int dy, int sx, int sy);
};

void text(HDC dc, int x, int y, const char* s) { TextOut(dc, x, y, s, static_cast<INT>(std::strlen(s))); }

const Call calls[] = {
    {"FillRect",
     [](HDC dc, HDC, int dx, int dy, int, int) {
         // The sums are converted by hand because brace initialisation refuses an implicit
         // narrowing.
         RECT r{INT(2 + dx), INT(3 + dy), INT(12 + dx), INT(9 + dy)};
         FillRect(dc, &r, GetStockObject(GRAY_BRUSH));
     }},
    {"FrameRect",
     [](HDC dc, HDC, int dx, int dy, int, int) {
         RECT r{INT(2 + dx), INT(3 + dy), INT(12 + dx), INT(9 + dy)};
         FrameRect(dc, &r, GetStockObject(BLACK_BRUSH));
     }},
    {"InvertRect",
     [](HDC dc, HDC, int dx, int dy, int, int) {
         RECT r{INT(1 + dx), INT(1 + dy), INT(7 + dx), INT(5 + dy)};
         InvertRect(dc, &r);
     }},
    {"DrawFocusRect",
     [](HDC dc, HDC, int dx, int dy, int, int) {
         RECT r{INT(1 + dx), INT(2 + dy), INT(14 + dx), INT(9 + dy)};
         DrawFocusRect(dc, &r);
     }},
    {"FillRgn and InvertRgn",
     [](HDC dc, HDC, int dx, int dy, int, int) {
         HRGN a = CreateRectRgn(2 + dx, 2 + dy, 9 + dx, 6 + dy);
         HRGN b = CreateRectRgn(5 + dx, 4 + dy, 14 + dx, 11 + dy);
         FillRgn(dc, a, GetStockObject(BLACK_BRUSH));
         // Where the regions overlap, x 5 to 9 and y 4 to 6, the inversion undoes the black, so a
         // shift of either region changes the picture.
         InvertRgn(dc, b);
         DeleteObject(a);
         DeleteObject(b);
     }},
    {"Rectangle",
     [](HDC dc, HDC, int dx, int dy, int, int) {
         SelectObject(dc, GetStockObject(GRAY_BRUSH));
         Rectangle(dc, 3 + dx, 2 + dy, 15 + dx, 10 + dy);
         SelectObject(dc, GetStockObject(WHITE_BRUSH));
     }},
    {"MoveTo and LineTo",
     [](HDC dc, HDC, int dx, int dy, int, int) {
         MoveTo(dc, 1 + dx, 1 + dy);
         // Both lines start at the current position, so the second one also checks that LineTo
         // stored its end point in the right coordinates.
         LineTo(dc, 17 + dx, 9 + dy);
         LineTo(dc, 4 + dx, 14 + dy);
     }},
    {"SetPixel",
     [](HDC dc, HDC, int dx, int dy, int, int) {
         SetPixel(dc, 3 + dx, 4 + dy, RGB(200, 0, 0));
         SetPixel(dc, 10 + dx, 1 + dy, RGB(0, 0, 200));
     }},
    {"PatBlt",
     [](HDC dc, HDC, int dx, int dy, int, int) {
         SelectObject(dc, GetStockObject(BLACK_BRUSH));
         // The negative width makes the rectangle reach left from x = 12. The inversion after it
         // overlaps the black area, so the relative placement of the two counts as well.
         PatBlt(dc, 12 + dx, 2 + dy, -7, 5, PATCOPY);
         PatBlt(dc, 4 + dx, 4 + dy, 9, 9, DSTINVERT);
         SelectObject(dc, GetStockObject(WHITE_BRUSH));
     }},
    {"BitBlt", [](HDC dc, HDC source, int dx, int dy, int sx,
                  int sy) { BitBlt(dc, 3 + dx, 2 + dy, 12, 9, source, 1 + sx, 2 + sy, SRCCOPY); }},
    {"clip rectangles",
     [](HDC dc, HDC, int dx, int dy, int, int) {
         // The save and restore keep the clip region from outliving this entry.
         SaveDC(dc);
         IntersectClipRect(dc, 2 + dx, 2 + dy, 16 + dx, 12 + dy);
         ExcludeClipRect(dc, 5 + dx, 4 + dy, 8 + dx, 9 + dy);
         // Larger than the clip rectangle on every side, so the black area shows the clip region
         // itself: x 2 to 16 and y 2 to 12, with a hole at x 5 to 8 and y 4 to 9.
         RECT all{INT(dx), INT(dy), INT(30 + dx), INT(30 + dy)};
         FillRect(dc, &all, GetStockObject(BLACK_BRUSH));
         RestoreDC(dc, -1);
     }},
    {"TextOut and the current position",
     [](HDC dc, HDC, int dx, int dy, int, int) {
         text(dc, 2 + dx, 1 + dy, "Ab");
         SetTextAlign(dc, TA_UPDATECP);
         MoveTo(dc, 1 + dx, 12 + dy);
         // With TA_UPDATECP the text starts at the current position and the coordinates passed are
         // ignored, so (0, 0) needs no dx or dy. The second string has to follow where the first
         // one ended.
         text(dc, 0, 0, "x");
         text(dc, 0, 0, "y");
         SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
     }},
    {"ExtTextOut opaque and clipped",
     [](HDC dc, HDC, int dx, int dy, int, int) {
         SetBkColor(dc, RGB(128, 128, 128));
         RECT r{INT(3 + dx), INT(2 + dy), INT(11 + dx), INT(9 + dy)};
         // The text starts left of and above the rectangle, so ETO_CLIPPED has something to cut
         // off, while ETO_OPAQUE fills the rectangle with the grey background colour.
         ExtTextOut(dc, 1 + dx, 0 + dy, ETO_OPAQUE | ETO_CLIPPED, &r, "Wm", 2, nullptr);
         SetBkColor(dc, RGB(255, 255, 255));
     }},
    {"DrawText centred and measured",
     [](HDC dc, HDC, int dx, int dy, int, int) {
         RECT r{INT(1 + dx), INT(1 + dy), INT(19 + dx), INT(15 + dy)};
         DrawText(dc, "Hi", -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
         // Starts empty at its top left corner; DT_CALCRECT draws nothing and only extends the
         // rectangle to the size of the text.
         RECT measured{INT(2 + dx), INT(3 + dy), INT(2 + dx), INT(3 + dy)};
         DrawText(dc, "Hi", -1, &measured, DT_CALCRECT);
         // The measured rectangle, drawn, shows that it came back logical.
         FrameRect(dc, &measured, GetStockObject(BLACK_BRUSH));
     }},
    {"DrawIcon",
     [](HDC dc, HDC, int dx, int dy, int, int) { DrawIcon(dc, dx - 4, dy - 2, LoadIcon(0, IDI_APPLICATION)); }},
};

class Transformed : public GdiFixture {
protected:
    // The size of the compared area, for the memory DCs and for the part of the screen used.
    static constexpr int W = 64, H = 48;
    // A source for BitBlt with a pattern of its own.
    HDC patternSource() {
        HDC dc = CreateCompatibleDC(0);
        // Compatible with the screen, since a new memory DC holds a monochrome bitmap and would
        // lose the hatch colour. BitBlt reads at most up to x = 16 and y = 12 with the offsets
        // used here, inside the 24 by 24 pixels.
        sourceBitmap_ = CreateCompatibleBitmap(screen(), 24, 24);
        sourceOld_ = SelectObject(dc, sourceBitmap_);
        HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(0, 120, 0));
        HGDIOBJ old = SelectObject(dc, hatch);
        PatBlt(dc, 0, 0, 24, 24, PATCOPY);
        // The brush has to leave the DC before it is deleted.
        SelectObject(dc, old);
        DeleteObject(hatch);
        return dc;
    }
    // Undoes patternSource, whose old bitmap is kept in sourceOld_. The bitmap is deselected
    // before it is deleted, and only one source can be open at a time because the members hold
    // just one.
    void dropSource(HDC dc) {
        SelectObject(dc, sourceOld_);
        DeleteDC(dc);
        DeleteObject(sourceBitmap_);
    }
    // Lists the differing pixels, so a failed comparison against the empty string prints where
    // they are. GetPixel converts through each DC's own origins, so both must be at zero when this
    // runs.
    static std::string differences(HDC a, HDC b) {
        std::string out;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (GetPixel(a, x, y) != GetPixel(b, x, y))
                    out += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
        return out;
    }
    HBITMAP sourceBitmap_ = 0;
    HGDIOBJ sourceOld_ = 0;
};

// Draws each entry once with the offsets added by hand and once with them set as origins, then
// compares the pixels.
TEST_F(Transformed, EveryCallDrawsWhereTheOriginsPutIt) {
    HDC source = patternSource();
    // device = logical - windowOrg + viewportOrg: logical (0, 0) is device
    // (7, 2), on the screen (7 + 9, 2 + 4).
    const POINT windowOrg{-2, 1}, viewportOrg{5, 3}, screenOrigin{9, 4};
    // dx = 5 - (-2) = 7 and dy = 3 - 1 = 2.
    const int dx = viewportOrg.x - windowOrg.x, dy = viewportOrg.y - windowOrg.y;
    // The source has an origin of its own: its logical (0, 0) is pixel (3, 1).
    const POINT sourceOrg{-3, -1};
    RECT all{0, 0, W, H};
    for (const Call& c : calls) {
        SCOPED_TRACE(c.name);
        HDC reference = memoryDC(W, H);
        // old_ is kept aside because mapped is created and released through the same member; it is
        // put back before reference is released.
        HGDIOBJ referenceOld = old_;
        HDC mapped = memoryDC(W, H);
        // The source still has zero origins here, so its offset (3, 1) is passed as arguments.
        c.draw(reference, source, dx, dy, -sourceOrg.x, -sourceOrg.y);
        SetWindowOrg(mapped, windowOrg.x, windowOrg.y);
        SetViewportOrg(mapped, viewportOrg.x, viewportOrg.y);
        SetWindowOrg(source, sourceOrg.x, sourceOrg.y);
        c.draw(mapped, source, 0, 0, 0, 0);
        SetWindowOrg(mapped, 0, 0);
        SetViewportOrg(mapped, 0, 0);
        EXPECT_EQ(differences(reference, mapped), "") << "memory DC";

        // The same through a window's DC whose client area starts at the
        // screen origin, against the reference moved there too.
        FillRect(screen(), &all, GetStockObject(WHITE_BRUSH));
        // The visible region is in screen coordinates and covers the whole compared area, so
        // clipping hides no misplaced pixel.
        HDC window = gdi::openScreenDC(0, screenOrigin, gdi::Region(gdi::IntRect{0, 0, W, H}));
        SetWindowOrg(window, windowOrg.x, windowOrg.y);
        SetViewportOrg(window, viewportOrg.x, viewportOrg.y);
        c.draw(window, source, 0, 0, 0, 0);
        gdi::closeScreenDC(window);
        // Back to zero for the reference drawing below and for the next entry's first one.
        SetWindowOrg(source, 0, 0);
        // The reference still shows the first pass and is cleared before it is drawn on again, now
        // at (7 + 9, 2 + 4) = (16, 6).
        FillRect(reference, &all, GetStockObject(WHITE_BRUSH));
        c.draw(reference, source, dx + screenOrigin.x, dy + screenOrigin.y, -sourceOrg.x, -sourceOrg.y);
        EXPECT_EQ(differences(reference, screen()), "") << "window DC";

        release(mapped);
        old_ = referenceOld;
        release(reference);
    }
    dropSource(source);
}

TEST_F(Transformed, QueriesAnswerInLogicalCoordinates) {
    RECT all{0, 0, W, H};
    FillRect(screen(), &all, GetStockObject(WHITE_BRUSH));
    // The visible part is 30 by 20 pixels and starts exactly at the DC's screen origin.
    HDC window = gdi::openScreenDC(0, POINT{9, 4}, gdi::Region(gdi::IntRect{9, 4, 39, 24}));
    SetWindowOrg(window, -2, 1);
    SetViewportOrg(window, 5, 3); // device = logical + (7, 2), screen = device + (9, 4)
    RECT box;
    EXPECT_EQ(GetClipBox(window, &box), SIMPLEREGION);
    // Logical is screen minus (16, 6): 9 - 16 = -7 and 4 - 6 = -2, and at the far corner 39 - 16 =
    // 23 and 24 - 6 = 18.
    EXPECT_EQ(box.left, -7);
    EXPECT_EQ(box.top, -2);
    EXPECT_EQ(box.right, 23);
    EXPECT_EQ(box.bottom, 18);
    EXPECT_TRUE(PtVisible(window, -7, -2));
    EXPECT_FALSE(PtVisible(window, -8, -2));
    // Right and bottom edges are exclusive: a rectangle starting at x = 23 misses the region,
    // while one starting at (22, 17) shares its last pixel.
    RECT outside{23, 0, 30, 5}, touching{22, 17, 30, 30};
    EXPECT_FALSE(RectVisible(window, &outside));
    EXPECT_TRUE(RectVisible(window, &touching));
    POINT p[2] = {{0, 0}, {-7, 10}};
    EXPECT_TRUE(LPtoDP(window, p, 2));
    // LPtoDP stops at device coordinates; the window's place on the screen is not added.
    EXPECT_EQ(p[0].x, 7);
    EXPECT_EQ(p[0].y, 2);
    EXPECT_EQ(p[1].x, 0);
    EXPECT_EQ(p[1].y, 12);
    EXPECT_TRUE(DPtoLP(window, p, 2));
    EXPECT_EQ(p[1].x, -7);
    EXPECT_EQ(p[1].y, 10);
    SetPixel(window, -7, -2, RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(screen(), 9, 4), RGB(0, 0, 0));

    // RestoreDC brings the origins back, and drawing follows them at once.
    EXPECT_EQ(SaveDC(window), 1);
    SetViewportOrg(window, 0, 0);
    EXPECT_TRUE(RestoreDC(window, 1));
    // The x origin is in the low word and y in the high word.
    EXPECT_EQ(GetViewportOrg(window), static_cast<DWORD>(MAKELONG(5, 3)));
    // Logical (0, 0) is device (7, 2), and with the screen origin (9, 4) that is (16, 6).
    SetPixel(window, 0, 0, RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(screen(), 16, 6), RGB(0, 0, 0));
    // The window moving keeps the origins: the DC's (0, 0) moves with it.
    gdi::setScreenDCArea(window, POINT{20, 10}, gdi::Region(gdi::IntRect{0, 0, W, H}));
    // Logical (1, 1) is device (8, 3), now added to the new screen origin (20, 10).
    SetPixel(window, 1, 1, RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(screen(), 28, 13), RGB(0, 0, 0));
    gdi::closeScreenDC(window);
}

} // namespace
