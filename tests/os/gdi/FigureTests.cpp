// The figures, pens, brushes, binary raster operations and flood fills,
// pixel by pixel against plain references, on true-colour, palette and
// monochrome surfaces.
#include "GdiFixture.h"
#include "platform/os/gdi/dc/DeviceContext.h"

#include <functional>
#include <map>
#include <queue>
#include <random>
#include <set>
#include <string>
#include <utility>

namespace {

constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF Black = RGB(0, 0, 0);

// The suite's parameter. Palette is the only value that changes the screen's pixel format in
// SetUp; Mono keeps the 32-bit screen and differs only in that canvas() asks for a monochrome
// memory DC.
enum class Format { TrueColour, Palette, Mono };

// GoogleTest builds test names from this text, so it may hold only letters, digits and
// underscores.
std::string formatName(const ::testing::TestParamInfo<Format>& info) {
    return info.param == Format::TrueColour ? "TrueColour" : info.param == Format::Palette ? "Palette" : "Mono";
}

using Inside = std::function<bool(int, int)>;

// Doubled coordinates throughout, as pixel centres are 2x + 1.
bool inEllipse(int l, int t, int r, int b, int x, int y) {
    // The box is half-open, and this test also settles empty and inverted boxes: with r <= l no x
    // passes. The formula below could not do that, as it squares the width and so loses its sign.
    if (x < l || x >= r || y < t || y >= b)
        return false;
    // The ellipse equation is multiplied out, so integers decide it without rounding. In the box
    // 0,0,4,4 the pixel (0,0) has u = v = -3 and 9*16 + 9*16 = 288 > 256, so it is out; (1,0) has
    // u = -1 and 16 + 144 = 160, so it is in. The products are of fourth order, hence the 64 bits.
    int64_t w = r - l, h = b - t, u = 2 * x + 1 - (l + r), v = 2 * y + 1 - (t + b);
    return u * u * h * h + v * v * w * w <= w * w * h * h;
}

// cw and ch are the full width and height of the corner ellipse, not radii, and are cut down to
// the box. When they equal the box's size the shape is exactly inEllipse's.
bool inRoundRect(int l, int t, int r, int b, int64_t cw, int64_t ch, int x, int y) {
    if (x < l || x >= r || y < t || y >= b)
        return false;
    int64_t w = r - l, h = b - t;
    cw = std::min(cw, w);
    ch = std::min(ch, h);
    // A corner without width or height is square, so the box test alone decides.
    if (cw == 0 || ch == 0)
        return true;
    // u and v measure how far a pixel lies into a corner, and are 0 along the straight sides. For
    // a box 10 wide with cw = 4, x = 0 gives 9 - 6 = 3, x = 1 gives 7 - 6 = 1, and x = 2 gives 5 -
    // 6, held at 0. These are the same distances as in an ellipse 4 wide.
    int64_t u = std::max<int64_t>(0, std::abs(2 * x + 1 - (l + r)) - (w - cw));
    int64_t v = std::max<int64_t>(0, std::abs(2 * y + 1 - (t + b)) - (h - ch));
    return u * u * ch * ch + v * v * cw * cw <= cw * cw * ch * ch;
}

// Counter-clockwise on the screen (y down) from direction s to p.
int64_t turn(int64_t sx, int64_t sy, int64_t px, int64_t py) { return sy * px - sx * py; }

// The centre comes in doubled, and s and e are doubled directions from it, not points. The wedge
// runs counter-clockwise from s to e, with both edges included.
bool inWedge(int64_t cx, int64_t cy, int64_t sx, int64_t sy, int64_t ex, int64_t ey, int x, int y) {
    int64_t px = 2 * x + 1 - cx, py = 2 * y + 1 - cy;
    int64_t se = turn(sx, sy, ex, ey);
    // Start and end in the same direction mean the whole ellipse. The dot product is needed
    // because opposite directions also have se == 0; those go on to the tests below and give a
    // half.
    if (se == 0 && sx * ex + sy * ey > 0)
        return true;
    // A wedge of up to half a turn needs both tests, a larger one either of them. From s = (1,0)
    // to e = (0,-1), the upper right quarter, se is 1 and p = (1,-1) passes both. With s and e
    // swapped se is -1 and the same p fails both, so it is left out of the other three quarters.
    bool fromStart = turn(sx, sy, px, py) >= 0, toEnd = turn(px, py, ex, ey) >= 0;
    return se >= 0 ? fromStart && toEnd : fromStart || toEnd;
}

// The pixels of a shape that touch a pixel outside it at a side.
bool onOutline(const Inside& inside, int x, int y) {
    // Diagonal neighbours do not count. The shape must answer false beyond its box, as that is
    // what makes its border pixels outline; a shape one pixel wide is all outline.
    return inside(x, y) && (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1));
}

// The line as the platform draws it, the end left out.
std::vector<std::pair<int, int>> referenceLine(int x0, int y0, int x1, int y1) {
    std::vector<std::pair<int, int>> out;
    int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    int sx = x1 >= x0 ? 1 : -1, sy = y1 >= y0 ? 1 : -1;
    int major = std::max(dx, dy), minor = std::min(dx, dy);
    // Two equal points give major = 0, so the loop does not run, the division by zero is not
    // reached and the line is empty.
    for (int i = 0; i < major; ++i) {
        // Rounds i * minor / major to the nearest whole number, with an exact half going down,
        // towards the start. For dx = 4 and dy = 2, i = 1 gives (4 + 3) / 8 = 0, i = 2 gives 11 /
        // 8 = 1 and i = 3 gives 15 / 8 = 1.
        int offset = (2 * i * minor + major - 1) / (2 * major);
        out.push_back(dx >= dy ? std::pair{x0 + sx * i, y0 + sy * offset} : std::pair{x0 + sx * offset, y0 + sy * i});
    }
    return out;
}

// The tests draw on a W x H canvas and then look at each of its pixels, so both missing and stray
// ink show up. W and H are also the bounds of the loops, and the random figures are chosen to fit
// them or to overhang a little.
class Figures : public GdiFixture, public ::testing::WithParamInterface<Format> {
protected:
    static constexpr int W = 48, H = 40;
    void SetUp() override {
        startWith(GetParam() == Format::Palette ? host::PixelFormat::Indexed8 : host::PixelFormat::Rgb32);
    }
    HDC canvas() { return memoryDC(W, H, GetParam() == Format::Mono); }
    // FillRect takes its brush as an argument, so the pen and brush selected in the DC stay as
    // they were. It still obeys the clip region, so a test that sets one must remove it before
    // clearing again.
    void clear(HDC dc) {
        RECT all{0, 0, W, H};
        FillRect(dc, &all, GetStockObject(WHITE_BRUSH));
    }
    // These helpers work on the surface's stored pixel values and go round the translation to and
    // from COLORREF. The raster operation tests need that, because they combine bits and not
    // colours; mask() limits random values to the bits a pixel can hold.
    static uint32_t raw(HDC dc, int x, int y) { return gdi::dcOf(dc)->surface()->pixel(x, y); }
    static void setRaw(HDC dc, int x, int y, uint32_t v) { gdi::dcOf(dc)->surface()->setPixel(x, y, v); }
    static uint32_t mask(HDC dc) { return gdi::dcOf(dc)->surface()->mask(); }
    static uint32_t valueOf(HDC dc, COLORREF c) { return gdi::dcOf(dc)->pixelFor(c); }
    // Differences between what a colour covers and what should, as text.
    static std::string mismatches(HDC dc, COLORREF color, const Inside& expected) {
        // An empty result means a match, and comparing it with "" makes a failure print the wrong
        // pixels. A pixel is listed whether the colour is missing or too much; past 200 characters
        // nothing more is added, so a long list may be incomplete.
        std::string out;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if ((GetPixel(dc, x, y) == color) != expected(x, y) && out.size() < 200)
                    out += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
        return out;
    }
};

// The figures with a box, in a table: how to draw, and the shape's pixels
// for a box (the pen's box: the box less a pixel right and below without a
// pen).
struct BoxFigure {
    const char* name;
    // The last pointer holds a figure's extra numbers: RoundRect reads two, Pie four, the others
    // none. Since the table is run with one array for all figures, it must have four elements.
    std::function<void(HDC, int, int, int, int, const int*)> draw;
    std::function<bool(int, int, int, int, const int*, int, int)> inside;
};

const BoxFigure boxFigures[] = {
    {"Rectangle", [](HDC dc, int l, int t, int r, int b, const int*) { Rectangle(dc, l, t, r, b); },
     [](int l, int t, int r, int b, const int*, int x, int y) { return x >= l && x < r && y >= t && y < b; }},
    {"Ellipse", [](HDC dc, int l, int t, int r, int b, const int*) { Ellipse(dc, l, t, r, b); },
     [](int l, int t, int r, int b, const int*, int x, int y) { return inEllipse(l, t, r, b, x, y); }},
    {"RoundRect", [](HDC dc, int l, int t, int r, int b, const int* e) { RoundRect(dc, l, t, r, b, e[0], e[1]); },
     [](int l, int t, int r, int b, const int* e, int x, int y) { return inRoundRect(l, t, r, b, e[0], e[1], x, y); }},
    {"Pie", [](HDC dc, int l, int t, int r, int b, const int* e) { Pie(dc, l, t, r, b, e[0], e[1], e[2], e[3]); },
     [](int l, int t, int r, int b, const int* e, int x, int y) {
         // l + r is twice the centre, which keeps a centre on half a pixel exact. The end points
         // are doubled to match before the centre is taken off.
         int64_t cx = l + r, cy = t + b;
         return inEllipse(l, t, r, b, x, y) &&
                inWedge(cx, cy, 2 * e[0] - cx, 2 * e[1] - cy, 2 * e[2] - cx, 2 * e[3] - cy, x, y);
     }},
};

TEST_P(Figures, WithoutAPenTheBrushFillsTheShapeOfTheSmallerBox) {
    // The fixed seed gives the same numbers on every run and for each of the three surfaces, so a
    // failing box can be reproduced.
    std::mt19937 rng(21);
    HDC dc = canvas();
    SelectObject(dc, GetStockObject(NULL_PEN));
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    for (int round = 0; round < 120; ++round) {
        // l runs from -4 to 25 and r reaches 54, so boxes hang over the canvas on all sides. Width
        // and height may be 0 or 1, and such boxes must draw nothing once a pixel is taken off.
        int l = static_cast<int>(rng() % 30) - 4, t = static_cast<int>(rng() % 26) - 4;
        int r = l + static_cast<int>(rng() % 30), b = t + static_cast<int>(rng() % 26);
        int extra[4] = {static_cast<int>(rng() % 20), static_cast<int>(rng() % 20), static_cast<int>(rng() % 60) - 10,
                        static_cast<int>(rng() % 50) - 10};
        for (const BoxFigure& f : boxFigures) {
            clear(dc);
            f.draw(dc, l, t, r, b, extra);
            // The pie's directions are from the drawn box's centre.
            EXPECT_EQ(mismatches(dc, Black,
                                 [&](int x, int y) {
                                     if (std::string(f.name) == "Pie") {
                                         // The box drawn without a pen ends at r - 1 and b - 1, so
                                         // its doubled centre is l + r - 1. For l = 0 and r = 6
                                         // that is 5, which stands for 2.5.
                                         int64_t cx = l + r - 1, cy = t + b - 1;
                                         return inEllipse(l, t, r - 1, b - 1, x, y) &&
                                                inWedge(cx, cy, 2 * extra[0] - cx, 2 * extra[1] - cy, 2 * extra[2] - cx,
                                                        2 * extra[3] - cy, x, y);
                                     }
                                     return f.inside(l, t, r - 1, b - 1, extra, x, y);
                                 }),
                      "")
                << f.name << " " << l << "," << t << "," << r << "," << b;
        }
    }
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    release(dc);
}

TEST_P(Figures, APenOutlinesTheShapeAndTheBrushFillsTheRestEachPixelOnce) {
    std::mt19937 rng(22);
    HDC dc = canvas();
    HBRUSH gray = CreateSolidBrush(RGB(128, 128, 128));
    for (int round = 0; round < 80; ++round) {
        int l = static_cast<int>(rng() % 30) - 4, t = static_cast<int>(rng() % 26) - 4;
        // Unlike the test without a pen, each box is at least one pixel wide and high, since the
        // pen draws up to the full box.
        int r = l + 1 + static_cast<int>(rng() % 30), b = t + 1 + static_cast<int>(rng() % 26);
        int extra[4] = {static_cast<int>(rng() % 20), static_cast<int>(rng() % 20), 0, 0};
        for (const BoxFigure& f : boxFigures) {
            // A pie's straight edges are not the pixels onOutline would give for its wedge.
            // ArcsChordsAndPiesTakeTheirPartOfTheEllipse checks its arc, its inside and its
            // outside instead.
            if (std::string(f.name) == "Pie")
                continue;
            // With a pen the shape takes the whole box, so r and b go in without the pixel taken
            // off.
            Inside inside = [&](int x, int y) { return f.inside(l, t, r, b, extra, x, y); };
            // The outline alone.
            clear(dc);
            SelectObject(dc, GetStockObject(NULL_BRUSH));
            f.draw(dc, l, t, r, b, extra);
            EXPECT_EQ(mismatches(dc, Black, [&](int x, int y) { return onOutline(inside, x, y); }), "")
                << f.name << " outline " << l << "," << t << "," << r << "," << b;
            // With a brush: the outline is kept and the rest of the shape
            // filled; XOR twice leaves nothing, so no pixel was drawn twice.
            if (GetParam() != Format::Mono) {
                // Monochrome pixels have no gray to read back, so the split between outline and
                // fill is checked on the other two surfaces only.
                clear(dc);
                SelectObject(dc, gray);
                f.draw(dc, l, t, r, b, extra);
                EXPECT_EQ(mismatches(dc, RGB(128, 128, 128),
                                     [&](int x, int y) { return inside(x, y) && !onOutline(inside, x, y); }),
                          "")
                    << f.name << " fill";
                EXPECT_EQ(mismatches(dc, Black, [&](int x, int y) { return onOutline(inside, x, y); }), "");
            }
            clear(dc);
            SelectObject(dc, GetStockObject(BLACK_BRUSH));
            // R2_NOT ignores the colours of pen and brush and inverts what is there. After one
            // drawing the whole shape must be black, and a pixel touched by both outline and fill
            // would be white again, so this first check is the one that finds double drawing. The
            // second drawing must bring back an empty canvas.
            SetROP2(dc, R2_NOT);
            f.draw(dc, l, t, r, b, extra);
            EXPECT_EQ(mismatches(dc, Black, inside), "") << f.name << " inverted";
            f.draw(dc, l, t, r, b, extra);
            EXPECT_EQ(mismatches(dc, Black, [](int, int) { return false; }), "") << f.name << " inverted twice";
            // The next figure starts with a clear canvas and plain drawing, and its outline check
            // would fail if the inverting mode were still set.
            SetROP2(dc, R2_COPYPEN);
        }
    }
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(gray);
    release(dc);
}

TEST_P(Figures, ArcsChordsAndPiesTakeTheirPartOfTheEllipse) {
    std::mt19937 rng(23);
    HDC dc = canvas();
    for (int round = 0; round < 150; ++round) {
        int l = static_cast<int>(rng() % 20), t = static_cast<int>(rng() % 16);
        int r = l + 3 + static_cast<int>(rng() % 26), b = t + 3 + static_cast<int>(rng() % 22);
        // The two points give directions only. They may lie inside the ellipse, on it or far
        // outside it, even off the canvas.
        int sx = static_cast<int>(rng() % 60) - 6, sy = static_cast<int>(rng() % 50) - 6;
        int ex = static_cast<int>(rng() % 60) - 6, ey = static_cast<int>(rng() % 50) - 6;
        const int64_t cx = l + r, cy = t + b;
        Inside ellipse = [&](int x, int y) { return inEllipse(l, t, r, b, x, y); };
        Inside wedge = [&](int x, int y) {
            // cx and cy are already doubled, so the end points are doubled here as well; inWedge
            // mixes them with doubled pixel centres.
            return inWedge(cx, cy, 2 * sx - cx, 2 * sy - cy, 2 * ex - cx, 2 * ey - cy, x, y);
        };
        SCOPED_TRACE(::testing::Message() << l << "," << t << "," << r << "," << b << " from " << sx << "," << sy
                                          << " to " << ex << "," << ey);
        // The arc: the outline's pixels in the wedge.
        clear(dc);
        Arc(dc, l, t, r, b, sx, sy, ex, ey);
        EXPECT_EQ(mismatches(dc, Black, [&](int x, int y) { return onOutline(ellipse, x, y) && wedge(x, y); }), "");
        // Pie and chord with an outline cover a part of the ellipse, the
        // arc included, and nothing outside it; each pixel once.
        SelectObject(dc, GetStockObject(BLACK_BRUSH));
        for (bool pie : {true, false}) {
            clear(dc);
            if (pie)
                Pie(dc, l, t, r, b, sx, sy, ex, ey);
            else
                Chord(dc, l, t, r, b, sx, sy, ex, ey);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    // Three rules are checked: no ink outside the ellipse, ink on the whole arc,
                    // and for a pie ink throughout the wedge. Pixels of the ellipse outside the
                    // wedge are left open, since the straight edges may run there, and so is the
                    // inside of a chord.
                    bool black = GetPixel(dc, x, y) == Black;
                    if (!ellipse(x, y)) {
                        ASSERT_FALSE(black) << (pie ? "pie " : "chord ") << x << "," << y;
                    }
                    if (onOutline(ellipse, x, y) && wedge(x, y)) {
                        ASSERT_TRUE(black) << (pie ? "pie " : "chord ") << x << "," << y;
                    }
                    if (pie && ellipse(x, y) && wedge(x, y)) {
                        ASSERT_TRUE(black) << "pie inside " << x << "," << y;
                    }
                }
            SetROP2(dc, R2_NOT);
            if (pie) {
                Pie(dc, l, t, r, b, sx, sy, ex, ey);
                Pie(dc, l, t, r, b, sx, sy, ex, ey);
            } else {
                Chord(dc, l, t, r, b, sx, sy, ex, ey);
                Chord(dc, l, t, r, b, sx, sy, ex, ey);
            }
            SetROP2(dc, R2_COPYPEN);
        }
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
    }
    release(dc);
}

TEST_P(Figures, PolygonsFillByTheModeAndOutlineTheirEdges) {
    std::mt19937 rng(24);
    HDC dc = canvas();
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    for (int round = 0; round < 100; ++round) {
        // The first polygon has 3 to 7 points and the second 3 to 6, so at most 13 of the 16
        // places are used. Edges may cross within a polygon and between the two, which is where
        // the two fill modes differ.
        INT counts[2] = {INT(3 + rng() % 5), INT(3 + rng() % 4)};
        POINT points[16];
        for (int i = 0; i < counts[0] + counts[1]; ++i)
            points[i] = {INT(rng() % 44), INT(rng() % 36)};
        for (int mode : {ALTERNATE, WINDING}) {
            INT previous = GetPolyFillMode(dc);
            EXPECT_EQ(SetPolyFillMode(dc, mode), previous);
            EXPECT_EQ(GetPolyFillMode(dc), mode);
            // The region is built from the same points and mode and serves as the reference for
            // the fill. Unlike the box figures, a polygon without a pen does not lose a pixel on
            // the right and below.
            HRGN region = CreatePolyPolygonRgn(points, counts, 2, mode);
            clear(dc);
            SelectObject(dc, GetStockObject(NULL_PEN));
            EXPECT_TRUE(PolyPolygon(dc, points, counts, 2));
            EXPECT_EQ(mismatches(dc, Black, [&](int x, int y) { return PtInRegion(region, x, y) != FALSE; }), "");
            // The outline: the closed edges' lines, over the fill.
            SelectObject(dc, GetStockObject(BLACK_PEN));
            SelectObject(dc, GetStockObject(NULL_BRUSH));
            clear(dc);
            PolyPolygon(dc, points, counts, 2);
            std::set<std::pair<int, int>> edges;
            int first = 0;
            for (int c : counts) {
                for (int i = 0; i < c; ++i) {
                    // Each polygon closes on its own first point, not on the next one's. With
                    // counts 3 and 4 the second starts at first = 3, and its last edge goes from
                    // points[6] back to points[3]. referenceLine leaves out each edge's end, but
                    // the following edge begins there, so no corner is lost.
                    POINT a = points[first + i], b = points[first + (i + 1) % c];
                    for (auto p : referenceLine(a.x, a.y, b.x, b.y))
                        edges.insert(p);
                }
                first += c;
            }
            EXPECT_EQ(mismatches(dc, Black, [&](int x, int y) { return edges.count({x, y}) > 0; }), "");
            // The other mode's fill needs the black brush again; the pen is chosen anew at the top
            // of the loop.
            SelectObject(dc, GetStockObject(BLACK_BRUSH));
            DeleteObject(region);
        }
    }
    // Missing points and a single point are refused, and a fill mode other than ALTERNATE and
    // WINDING makes SetPolyFillMode return 0.
    EXPECT_FALSE(Polygon(dc, nullptr, 3));
    POINT one[1] = {{1, 1}};
    EXPECT_FALSE(Polygon(dc, one, 1));
    EXPECT_EQ(SetPolyFillMode(dc, 3), 0);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    release(dc);
}

// Tells whether the step-th pixel along a styled line is ink. The runs alternate between ink and
// gap and begin with ink, so an even index is ink. They are indexed from PS_DASH, which relies on
// the four style constants following each other in the order of the table.
bool dashInk(int style, int step) {
    static const std::vector<int> runs[] = {{18, 6}, {3, 3}, {9, 3, 3, 3}, {9, 3, 3, 3, 3, 3}};
    const std::vector<int>& r = runs[style - PS_DASH];
    int period = 0;
    for (int v : r)
        period += v;
    step %= period;
    // Takes the runs off one by one until the step falls inside one. For PS_DASHDOT step 31
    // becomes 13 in the period of 18; less 9 and 3 it is 1, which lies in the third run, so it is
    // ink.
    for (size_t i = 0; i < r.size(); ++i) {
        if (step < r[i])
            return i % 2 == 0;
        step -= r[i];
    }
    return false;
}

TEST_P(Figures, StyledPensRunTheirPatternAlongPolylinesAndPaintGapsWhenOpaque) {
    std::mt19937 rng(25);
    HDC dc = canvas();
    SetBkColor(dc, RGB(128, 128, 128));
    // A monochrome surface has no gray, and the background colour comes back as white there.
    const COLORREF gap = GetParam() == Format::Mono ? White : RGB(128, 128, 128);
    for (int style : {PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT}) {
        HPEN pen = CreatePen(style, 1, Black);
        HGDIOBJ old = SelectObject(dc, pen);
        for (int round = 0; round < 20; ++round) {
            POINT points[4];
            // The points reach past the canvas on all sides, so the pattern must also count the
            // pixels that are clipped away. The subtraction is unsigned and wraps for small
            // values; the cast to INT turns them into -6 to -1.
            for (POINT& p : points)
                p = {INT(rng() % 60 - 6), INT(rng() % 50 - 5)};
            for (int mode : {OPAQUE, TRANSPARENT}) {
                SetBkMode(dc, mode);
                clear(dc);
                Polyline(dc, points, 4);
                std::map<std::pair<int, int>, bool> expected;
                // The count goes on across the corners of the polyline and is not started again
                // for each edge. As referenceLine omits each edge's end, a shared corner takes one
                // step and not two.
                int step = 0;
                for (int i = 0; i < 3; ++i)
                    for (auto p : referenceLine(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y)) {
                        // Opaque: the last visit shows; transparent: any ink.
                        bool ink = dashInk(style, step++);
                        // An entry that is false marks a gap that was visited: it shows the gap
                        // colour when opaque and stays white when transparent. If a line crosses
                        // itself with ink first and a gap later, the opaque mode overwrites the
                        // ink, while the transparent mode skips the assignment and keeps it.
                        if (mode == OPAQUE || ink || !expected.count(p))
                            expected[p] = ink || (mode == TRANSPARENT && expected[p]);
                    }
                for (int y = 0; y < H; ++y)
                    for (int x = 0; x < W; ++x) {
                        auto it = expected.find({x, y});
                        COLORREF want = it == expected.end() ? White
                                        : it->second         ? Black
                                        : mode == OPAQUE     ? gap
                                                             : White;
                        ASSERT_EQ(GetPixel(dc, x, y), want) << "style " << style << " at " << x << "," << y;
                    }
            }
        }
        // LineTo starts the pattern again at every call.
        SetBkMode(dc, TRANSPARENT);
        clear(dc);
        MoveTo(dc, 0, 5);
        LineTo(dc, 4, 5);
        LineTo(dc, 30, 5);
        // The second LineTo begins at x = 4, so the pattern is counted from there. For PS_DOT a
        // pattern carried on from the first call would have a gap at step 4, where a new one has
        // ink at step 0.
        for (int x = 4; x < 30; ++x)
            EXPECT_EQ(GetPixel(dc, x, 5) == Black, dashInk(style, x - 4)) << style << " " << x;
        // The pen must leave the DC before it is deleted, since GDI does not delete an object that
        // is still selected.
        SelectObject(dc, old);
        DeleteObject(pen);
    }
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, White);
    release(dc);
}

// A round tip of the width, as the pen stamps it: the pixels of the circle
// inscribed in a width x width box, centred on the pixel.
bool inTip(int width, int dx, int dy) {
    // An even width cannot be centred on a pixel, so the extra pixel goes left and up: width 4
    // covers offsets -2 to 1, width 5 covers -2 to 2.
    int lead = width / 2;
    return inEllipse(-lead, -lead, width - lead, width - lead, dx, dy);
}

TEST_P(Figures, WidePensStampARoundTipAlongThePathAndInsideFrameStaysInTheBox) {
    std::mt19937 rng(26);
    HDC dc = canvas();
    for (int round = 0; round < 40; ++round) {
        int width = 2 + static_cast<int>(rng() % 7);
        HPEN pen = CreatePen(round % 2 ? PS_DOT : PS_SOLID, width, Black); // wide dots draw solid
        HGDIOBJ old = SelectObject(dc, pen);
        POINT points[3];
        for (POINT& p : points)
            p = {INT(rng() % 48), INT(rng() % 40)};
        clear(dc);
        SetROP2(dc, R2_NOT); // each pixel once even where tips overlap
        Polyline(dc, points, 3);
        SetROP2(dc, R2_COPYPEN);
        // These are the pixels at which the tip is stamped. The end of the first edge is the start
        // of the second and so is included, but the polyline's last point gets no stamp of its
        // own.
        std::set<std::pair<int, int>> centres;
        for (int i = 0; i < 2; ++i)
            for (auto p : referenceLine(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y))
                centres.insert(p);
        EXPECT_EQ(mismatches(dc, Black,
                             [&](int x, int y) {
                                 for (auto [cx, cy] : centres)
                                     if (inTip(width, x - cx, y - cy))
                                         return true;
                                 return false;
                             }),
                  "")
            << "width " << width;

        // A wide inside-frame pen keeps the rectangle within its box; a
        // plain wide pen is centred on the box's edge.
        for (int style : {PS_INSIDEFRAME, PS_SOLID}) {
            HPEN framePen = CreatePen(style, width, Black);
            SelectObject(dc, framePen);
            SelectObject(dc, GetStockObject(NULL_BRUSH));
            clear(dc);
            Rectangle(dc, 10, 8, 40, 34);
            bool outside = false, atCorner = GetPixel(dc, 10, 8) == Black;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    if (GetPixel(dc, x, y) == Black && (x < 10 || x >= 40 || y < 8 || y >= 34))
                        outside = true;
            EXPECT_EQ(outside, style == PS_SOLID) << width;
            // Row 8 + (width - 1) / 2 is ink for both styles. For the plain pen it is the
            // innermost row of the top edge: width 8 covers offsets -4 to 3, so rows 4 to 11. For
            // the inside-frame pen, whose edge starts at row 8, it is the middle of that edge.
            EXPECT_EQ(GetPixel(dc, 25, 8 + (width - 1) / 2) == Black, true) << width;
            if (style == PS_INSIDEFRAME) {
                // The first pixel diagonally inside the frame must stay white, so the pen moved
                // inwards has not become thicker.
                EXPECT_EQ(GetPixel(dc, 10 + width, 8 + width), White) << width;
            }
            (void)atCorner;
            // Puts the outer pen back so that the frame's pen is no longer selected when it is
            // deleted.
            SelectObject(dc, pen);
            DeleteObject(framePen);
        }
        SelectObject(dc, old);
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        DeleteObject(pen);
    }
    release(dc);
}

// What a binary raster operation makes of pen bit p and destination bit d.
uint32_t rop2Reference(int rop2, uint32_t p, uint32_t d, uint32_t m) {
    uint32_t out = 0;
    for (int bit = 0; bit < 32; ++bit) {
        unsigned pb = (p >> bit) & 1, db = (d >> bit) & 1;
        // rop2 - 1 is a truth table of four bits, indexed by 2 * p + d. R2_COPYPEN is 13, and 12
        // is binary 1100, so the result is 1 exactly when p is 1. R2_NOT is 6, and 5 is binary
        // 0101, so it is 1 exactly when d is 0.
        unsigned r = ((rop2 - 1) >> ((pb << 1) | db)) & 1;
        out |= static_cast<uint32_t>(r) << bit;
    }
    return out & m;
}

TEST_P(Figures, EveryBinaryRasterOperationFollowsItsTruthTableForPensAndFills) {
    std::mt19937 rng(27);
    HDC dc = canvas();
    const uint32_t m = mask(dc);
    for (int rop2 = R2_BLACK; rop2 <= R2_WHITE; ++rop2) {
        COLORREF colour = RGB(rng() % 256, rng() % 256, rng() % 256);
        HPEN pen = CreatePen(PS_SOLID, 1, colour);
        HBRUSH brush = CreateSolidBrush(colour);
        HGDIOBJ oldPen = SelectObject(dc, pen), oldBrush = SelectObject(dc, brush);
        // Pen and brush share one colour, so a single stored value is the source for the line, the
        // outline and the fills.
        const uint32_t p = valueOf(dc, colour);
        std::vector<uint32_t> before(W * H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // Random stored values bring the operation all kinds of destination bits. The mask
                // keeps them to what the surface can hold, so an untouched pixel must read back
                // the same.
                before[y * W + x] = static_cast<uint32_t>(rng()) & m;
                setRaw(dc, x, y, before[y * W + x]);
            }
        SetROP2(dc, rop2);
        MoveTo(dc, 1, 1);
        LineTo(dc, 40, 20);         // a pen's line
        Ellipse(dc, 5, 22, 30, 39); // a pen's outline and a brush's fill
        SelectObject(dc, GetStockObject(NULL_PEN));
        Rectangle(dc, 32, 22, 47, 39); // a fill alone
        SetROP2(dc, R2_COPYPEN);
        auto line = referenceLine(1, 1, 40, 20);
        // The three drawings must stay apart, because a pixel drawn twice would take the operation
        // twice. The line ends by row 20, the ellipse lies in columns 5 to 29 from row 22, and the
        // rectangle, a pixel smaller without a pen, in columns 32 to 45.
        std::set<std::pair<int, int>> touched(line.begin(), line.end());
        for (int y = 22; y < 39; ++y)
            for (int x = 0; x < W; ++x)
                if (inEllipse(5, 22, 30, 39, x, y) || (x >= 32 && x < 46 && y < 38))
                    touched.insert({x, y});
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                uint32_t d = before[y * W + x];
                uint32_t want = touched.count({x, y}) ? rop2Reference(rop2, p, d, m) : d;
                ASSERT_EQ(raw(dc, x, y), want) << "R2 " << rop2 << " at " << x << "," << y;
            }
        SelectObject(dc, oldPen);
        SelectObject(dc, oldBrush);
        DeleteObject(pen);
        DeleteObject(brush);
    }
    // The operations run from 1 to 16; a value on either side is refused with 0.
    EXPECT_EQ(SetROP2(dc, 0), 0);
    EXPECT_EQ(SetROP2(dc, 17), 0);
    release(dc);
}

// The ink of one 8 x 8 hatch cell. x and y must already be taken from the brush origin and reduced
// to 0 to 7; the default case stands for HS_DIAGCROSS.
bool hatchInk(int style, int x, int y) {
    switch (style) {
    case HS_HORIZONTAL:
        return y == 7;
    case HS_VERTICAL:
        return x == 7;
    case HS_FDIAGONAL:
        return x == y;
    case HS_BDIAGONAL:
        return x + y == 7;
    case HS_CROSS:
        return x == 7 || y == 7;
    default:
        return x == y || x + y == 7;
    }
}

TEST_P(Figures, PatternedBrushesStartAtTheBrushOriginTheyWereRealisedWith) {
    HDC dc = canvas();
    SetBkColor(dc, White);
    for (int hatch = HS_HORIZONTAL; hatch <= HS_DIAGCROSS; ++hatch) {
        HBRUSH brush = CreateHatchBrush(hatch, Black);
        // ox goes from 3 to 8 and oy from 13 down to 8, so origins of a whole cell and more are
        // covered too.
        const int ox = 3 + hatch, oy = 13 - hatch;
        clear(dc);
        // The origin has to be set before the brush is first used, because that use fixes it for
        // the brush.
        SetBrushOrg(dc, ox, oy);
        RECT r{2, 3, 40, 30};
        FillRect(dc, &r, brush);
        EXPECT_EQ(mismatches(dc, Black,
                             [&](int x, int y) {
                                 // Masking with 7 also gives the right place left of or above the
                                 // origin: x = 2 with ox = 3 is -1, and -1 & 7 is 7, the last
                                 // column of the cell before.
                                 return x >= 2 && x < 40 && y >= 3 && y < 30 &&
                                        hatchInk(hatch, (x - ox) & 7, (y - oy) & 7);
                             }),
                  "")
            << "hatch " << hatch;
        // Realised now: a new origin changes nothing until UnrealizeObject.
        SetBrushOrg(dc, 0, 0);
        clear(dc);
        FillRect(dc, &r, brush);
        // Finds a pixel in the rectangle that is at (7,7) in a cell counted from the old origin.
        // For ox = 3 and oy = 13 it is (2,4), as (2 - 3) & 7 and (4 - 13) & 7 are both 7. Counted
        // from the new origin it would be at (2,4) of its cell.
        EXPECT_EQ(GetPixel(dc, 2 + ((7 + ox - 2) & 7), 3 + ((7 + oy - 3) & 7)) == Black, hatchInk(hatch, 7, 7));
        EXPECT_TRUE(UnrealizeObject(brush));
        clear(dc);
        // Selected only after UnrealizeObject, so the brush is realised again and now takes the
        // origin 0,0.
        HGDIOBJ old = SelectObject(dc, brush);
        PatBlt(dc, 0, 0, W, H, PATCOPY);
        EXPECT_EQ(mismatches(dc, Black, [&](int x, int y) { return hatchInk(hatch, x & 7, y & 7); }), "")
            << "after UnrealizeObject " << hatch;
        SelectObject(dc, old);
        DeleteObject(brush);
    }
    EXPECT_EQ(CreateHatchBrush(6, Black), 0);

    // An 8 x 8 monochrome pattern: 0 bits in the text colour, 1 bits in the
    // background colour, aligned to the DC's device origin, not to where
    // its window is.
    const BYTE rows[16] = {0xAA, 0, 0xFF, 0, 0x00, 0, 0x81, 0, 0x18, 0, 0xFF, 0, 0x01, 0, 0x80, 0};
    HBITMAP cell = CreateBitmap(8, 8, 1, 1, rows);
    HBRUSH pattern = CreatePatternBrush(cell);
    const host::Surface& s = host_->screen();
    RECT all{0, 0, INT(s.width), INT(s.height)};
    FillRect(screen(), &all, GetStockObject(WHITE_BRUSH));
    // The DC's origin is at (9,4), which is no multiple of 8, so a pattern aligned to the screen
    // would be off by one column and four rows. The region covers the whole screen and hides
    // nothing.
    HDC window = gdi::openScreenDC(0, POINT{9, 4}, gdi::Region(gdi::IntRect{0, 0, s.width, s.height}));
    SetTextColor(window, Black);
    SetBkColor(window, White);
    RECT r{0, 0, 20, 20};
    FillRect(window, &r, pattern);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            // Each row of a bitmap given to CreateBitmap fills whole 16-bit words, so 8 pixels
            // take two bytes and the second is padding. The leftmost pixel is the highest bit.
            bool one = (rows[2 * (y & 7)] >> (7 - (x & 7))) & 1;
            ASSERT_EQ(GetPixel(window, x, y), one ? White : Black) << x << "," << y;
        }
    gdi::closeScreenDC(window);
    DeleteObject(pattern);
    DeleteObject(cell);
    release(dc);
}

// In the transparent background mode the pixels between a hatch's lines keep
// whatever they were, for a fill and for an operation that reads the
// destination; in the opaque mode they take the background colour.
TEST_P(Figures, HatchesLeaveTheirGapsAloneWhenTheBackgroundIsTransparent) {
    std::mt19937 rng(41);
    HDC dc = canvas();
    const COLORREF ink = RGB(200, 30, 60), paper = RGB(20, 90, 250);
    SetBkColor(dc, paper);
    for (int hatch = HS_HORIZONTAL; hatch <= HS_DIAGCROSS; ++hatch) {
        HBRUSH brush = CreateHatchBrush(hatch, ink);
        for (auto [mode, rop] : {std::pair{TRANSPARENT, PATCOPY}, {TRANSPARENT, PATINVERT}, {OPAQUE, PATCOPY}}) {
            std::vector<uint32_t> before(size_t{W} * H);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    before[size_t(y) * W + x] = rng() & mask(dc);
                    setRaw(dc, x, y, before[size_t(y) * W + x]);
                }
            SetBkMode(dc, mode);
            const int ox = static_cast<int>(rng() % 8), oy = static_cast<int>(rng() % 8);
            SetBrushOrg(dc, ox, oy);
            // The brush is used for three combinations, each with an origin of its own, so it has
            // to forget the last one before it is selected.
            UnrealizeObject(brush);
            HGDIOBJ old = SelectObject(dc, brush);
            PatBlt(dc, 3, 2, 37, 31, rop);
            SelectObject(dc, old);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const uint32_t was = before[size_t(y) * W + x];
                    const bool inside = x >= 3 && x < 40 && y >= 2 && y < 33;
                    const bool line = hatchInk(hatch, (x - ox) & 7, (y - oy) & 7);
                    // The old value stands both outside the rectangle and in transparent gaps,
                    // even for PATINVERT. On a line PATCOPY stores the ink's value and PATINVERT
                    // combines it with the old one by XOR, on stored values and not on colours.
                    uint32_t want = was;
                    if (inside && line)
                        want = rop == PATCOPY ? valueOf(dc, ink) : (was ^ valueOf(dc, ink));
                    else if (inside && mode == OPAQUE)
                        want = valueOf(dc, paper);
                    ASSERT_EQ(raw(dc, x, y), want)
                        << "hatch " << hatch << " mode " << mode << " rop " << rop << " at " << x << "," << y;
                }
        }
        DeleteObject(brush);
    }
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, White);
    SetBrushOrg(dc, 0, 0);
    release(dc);
}

TEST_P(Figures, FloodFillsReachThePixelsJoinedAtTheirSides) {
    std::mt19937 rng(28);
    HDC dc = canvas();
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    HBRUSH gray = CreateSolidBrush(RGB(128, 128, 128));
    const COLORREF fill = GetParam() == Format::Mono ? Black : RGB(128, 128, 128);
    for (int round = 0; round < 40; ++round) {
        clear(dc);
        // Walls: random black lines and a frame of clipping.
        for (int i = 0; i < 12; ++i) {
            MoveTo(dc, INT(rng() % W), INT(rng() % H));
            LineTo(dc, INT(rng() % W), INT(rng() % H));
        }
        // The start may fall on a wall or in the clipped margin. The fill must then report failure
        // and change nothing.
        int sx = static_cast<int>(rng() % W), sy = static_cast<int>(rng() % H);
        std::vector<COLORREF> before(W * H);
        // Read before the clip is set, since GetPixel gives no colour for a pixel outside the clip
        // region.
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                before[y * W + x] = GetPixel(dc, x, y);
        IntersectClipRect(dc, 1, 1, W - 2, H - 1);
        bool surface = round % 2 == 1;
        HGDIOBJ old = SelectObject(dc, GetParam() == Format::Mono ? GetStockObject(BLACK_BRUSH) : gray);
        BOOL done = surface ? ExtFloodFill(dc, INT(sx), INT(sy), White, FLOODFILLSURFACE)
                            : FloodFill(dc, INT(sx), INT(sy), Black);
        SelectObject(dc, old);
        // The reference: four-way from the start, inside the clip.
        auto fillable = [&](int x, int y) {
            // The clip rectangle is half-open, so columns 1 to W - 3 and rows 1 to H - 2 remain.
            if (x < 1 || x >= W - 2 || y < 1 || y >= H - 1)
                return false;
            COLORREF c = before[y * W + x];
            // FloodFill spreads until it meets the border colour, ExtFloodFill here over pixels of
            // the given colour. Odd rounds use the second.
            return surface ? c == White : c != Black;
        };
        std::vector<bool> reached(W * H, false);
        if (fillable(sx, sy)) {
            std::queue<std::pair<int, int>> todo;
            todo.push({sx, sy});
            reached[sy * W + sx] = true;
            while (!todo.empty()) {
                auto [x, y] = todo.front();
                todo.pop();
                // fillable comes first because it refuses coordinates outside the clip and so
                // keeps the index into reached in range. Pixels are marked when they are queued,
                // so each enters the queue once.
                for (auto [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}})
                    if (fillable(nx, ny) && !reached[ny * W + nx]) {
                        reached[ny * W + nx] = true;
                        todo.push({nx, ny});
                    }
            }
        }
        EXPECT_EQ(done != FALSE, fillable(sx, sy)) << sx << "," << sy;
        // The clip must go before the pixels are read back, margin included, and before the next
        // round clears the canvas.
        SelectClipRgn(dc, 0);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                ASSERT_EQ(GetPixel(dc, x, y), reached[y * W + x] ? fill : before[y * W + x]) << x << "," << y;
    }
    // Fill type 2 is neither FLOODFILLBORDER nor FLOODFILLSURFACE, and a start off the surface has
    // nothing to fill.
    EXPECT_FALSE(ExtFloodFill(dc, 1, 1, White, 2));
    EXPECT_FALSE(FloodFill(dc, -5, 1, Black));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(gray);
    release(dc);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, Figures, ::testing::Values(Format::TrueColour, Format::Palette, Format::Mono),
                         formatName);

// LineDDA's data is a 32-bit value, too small for a pointer here.
std::vector<std::pair<int, int>> ddaPoints;
// The callback is a lambda without captures, as it must become a plain function pointer, so it
// hands its results back through these two globals.
LPARAM ddaData = 0;

TEST(LineDDA, GivesThePointsOfTheLineButTheLast) {
    std::mt19937 rng(29);
    for (int round = 0; round < 200; ++round) {
        int x0 = static_cast<int>(rng() % 200) - 100, y0 = static_cast<int>(rng() % 200) - 100;
        int x1 = static_cast<int>(rng() % 200) - 100, y1 = static_cast<int>(rng() % 200) - 100;
        // The list is shared between rounds, so it has to be emptied before each line.
        ddaPoints.clear();
        LineDDA(
            INT(x0), INT(y0), INT(x1), INT(y1),
            [](INT x, INT y, LPARAM data) {
                ddaPoints.push_back({x, y});
                ddaData = data;
            },
            0x12345678);
        // Compares the order as well as the points: they must come from the start towards the end.
        ASSERT_EQ(ddaPoints, referenceLine(x0, y0, x1, y1));
        // Equal end points give no call, and ddaData would then hold what an earlier round left,
        // or its first 0.
        if (!ddaPoints.empty()) {
            EXPECT_EQ(ddaData, 0x12345678);
        }
    }
    LineDDA(0, 0, 5, 5, nullptr, 0); // no callback: nothing happens
}

} // namespace
