// StretchBlt between true-colour, 8-bit and monochrome bitmaps against a
// per-pixel reference: every stretching mode, mirrored extents, clipping,
// raster operations, a source in its own destination.
#include "DibTestSupport.h"
#include "GdiFixture.h"

#include "platform/os/gdi/objects/Bitmap.h"
#include "platform/os/gdi/raster/RasterOp.h"

#include <optional>
#include <random>

namespace {

using namespace dibtest;

// Source and destination bitmaps share this size, so the reference can use W and H as the limits
// of both.
constexpr int W = 30, H = 22;

// The result of the lookup is used unchecked, so the handle must be that of a live bitmap.
gdi::Surface& surfaceOf(HBITMAP bitmap) { return gdi::lookup<gdi::Bitmap>(bitmap)->surface; }

// Each round draws random bitmaps, colours, clip and extents, makes one StretchBlt call and works
// out each destination pixel again from copies taken before the call. The generator has a fixed
// seed, so the round number in a failure identifies the case.
class StretchBltTest : public GdiFixture {
protected:
    std::mt19937 rng{31337};
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

    HBITMAP makeBitmap(bool mono) {
        HBITMAP b = mono ? CreateBitmap(W, H, 1, 1, nullptr) : CreateCompatibleBitmap(screen(), W, H);
        gdi::Surface& s = surfaceOf(b);
        // Few distinct values, so that AND and OR of neighbours show.
        uint32_t values[4];
        // The mask cuts the random values down to what a pixel of this format can hold, which is 0
        // or 1 on a monochrome bitmap.
        for (uint32_t& v : values)
            v = static_cast<uint32_t>(rng()) & s.mask();
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                s.setPixel(x, y, values[rng() % 4]);
        return b;
    }

    // A colour the target shows exactly, and its pixel value: any colour in
    // true colour, a static colour on the 8-bit screen.
    COLORREF exactColor(gdi::PixelFormat format, uint32_t& pixel) {
        if (format == gdi::PixelFormat::Indexed8) {
            int i = pick(0, 19);
            PALETTEENTRY e;
            GetPaletteEntries(GetStockObject(DEFAULT_PALETTE), static_cast<UINT>(i), 1, &e);
            // The twenty static colours fill the two ends of the 256 entries: 0 to 9 keep their
            // index, and 10 to 19 become 246 to 255.
            pixel = static_cast<uint32_t>(i < 10 ? i : i + 236);
            return RGB(e.peRed, e.peGreen, e.peBlue);
        }
        COLORREF c = static_cast<COLORREF>(rng() & 0xFFFFFF);
        // A COLORREF has red in its lowest byte and a true-colour pixel has it in the highest of
        // the three, so RGB(1, 2, 3) becomes 0x010203.
        pixel = format == gdi::PixelFormat::Mono ? monoOf({GetRValue(c), GetGValue(c), GetBValue(c)})
                                                 : (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
        return c;
    }

    void runCases() {
        const DWORD rops[] = {SRCCOPY, SRCAND, SRCPAINT, SRCINVERT, NOTSRCCOPY, MERGECOPY, 0x00B8074Au, PATCOPY};
        for (int round = 0; round < 400; ++round) {
            SCOPED_TRACE(testing::Message() << "round " << round);
            // In about one round of eight the bitmap is stretched onto itself. A bitmap can be
            // selected into only one memory DC at a time, so source and target are then one DC as
            // well.
            bool sourceMono = pick(0, 2) == 0, destMono = pick(0, 2) == 0, same = pick(0, 7) == 0;
            HDC src = CreateCompatibleDC(0), dst = CreateCompatibleDC(0);
            HBITMAP sb = makeBitmap(sourceMono), db = same ? sb : makeBitmap(destMono);
            HGDIOBJ oldSource = SelectObject(src, sb);
            HGDIOBJ oldDest = same ? 0 : SelectObject(dst, db);
            HDC target = same ? src : dst;
            gdi::PixelFormat sf = surfaceOf(sb).format(), df = surfaceOf(db).format();

            uint32_t textPixel = 0, bkPixel = 0, sourceBkPixel = 0;
            SetTextColor(target, exactColor(df, textPixel));
            SetBkColor(target, exactColor(df, bkPixel));
            COLORREF sourceBk = exactColor(sf, sourceBkPixel);
            // With a single DC there is a single background colour. Setting the source's here
            // would replace the target's, so the source takes over the target's pixel value.
            if (!same)
                SetBkColor(src, sourceBk);
            else
                sourceBkPixel = bkPixel;
            HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(rng() & 0xFFFFFF));
            HGDIOBJ oldBrush = SelectObject(target, brush);
            // The three modes are consecutive numbers, so the range covers each of them.
            int mode = pick(BLACKONWHITE, COLORONCOLOR);
            EXPECT_NE(SetStretchBltMode(target, mode), 0);
            EXPECT_EQ(GetStretchBltMode(target), mode);
            std::optional<RECT> clip;
            if (pick(0, 2) == 0) {
                // Left and top end at 10 and 8 while right and bottom start at 11 and 9, so the
                // clip is never empty.
                clip = RECT{static_cast<INT>(pick(0, 10)), static_cast<INT>(pick(0, 8)), static_cast<INT>(pick(11, W)),
                            static_cast<INT>(pick(9, H))};
                IntersectClipRect(target, clip->left, clip->top, clip->right, clip->bottom);
            }
            // The pattern, as PatBlt paints it.
            gdi::Surface& ds = surfaceOf(db);
            // PatBlt paints over the destination, so its pixels are set aside and put back before
            // the call under test. The clip is already in force: the pattern is valid only inside
            // it, and the reference reads it only there.
            gdi::Surface saved = ds.clone();
            PatBlt(target, 0, 0, W, H, PATCOPY);
            gdi::Surface pattern = ds.clone();
            ds = std::move(saved);
            gdi::Surface before = ds.clone();
            // The reference must read the source as it was before the call, because a bitmap
            // stretched onto itself overwrites its own source pixels.
            gdi::Surface sourceBefore = surfaceOf(sb).clone();

            // An extent is negative in one case of four, which mirrors that axis. Origins and
            // sizes may also reach past the bitmaps on each side.
            int x = pick(-4, 20), y = pick(-4, 15), w = pick(1, 40) * (pick(0, 3) ? 1 : -1),
                h = pick(1, 30) * (pick(0, 3) ? 1 : -1);
            int sx = pick(-3, 25), sy = pick(-3, 18), sw = pick(1, 35) * (pick(0, 3) ? 1 : -1),
                sh = pick(1, 25) * (pick(0, 3) ? 1 : -1);
            // One round in four takes any of the 256 operations, with its index in bits 16 to 23
            // and the low word left 0.
            DWORD rop = pick(0, 3) ? rops[pick(0, 7)] : (static_cast<DWORD>(pick(0, 255)) << 16);
            EXPECT_TRUE(StretchBlt(target, static_cast<INT>(x), static_cast<INT>(y), static_cast<INT>(w),
                                   static_cast<INT>(h), src, static_cast<INT>(sx), static_cast<INT>(sy),
                                   static_cast<INT>(sw), static_cast<INT>(sh), rop));

            uint8_t op = gdi::rop3Index(rop);
            Axis ax = axisOf(x, x + w, sx, sx + sw), ay = axisOf(y, y + h, sy, sy + sh);
            // From monochrome, 1 becomes the target's background colour and 0 its text colour. To
            // monochrome, pixels of the source's background colour become 1 and the others 0.
            auto convert = [&](uint32_t v) -> uint32_t {
                if (sf == df)
                    return v;
                if (sf == gdi::PixelFormat::Mono)
                    return v ? bkPixel : textPixel;
                return v == sourceBkPixel ? 1u : 0u;
            };
            for (int py = 0; py < H; ++py)
                for (int px = 0; px < W; ++px) {
                    uint32_t old = before.pixel(px, py), expected = old;
                    bool inDest = px >= ax.destLow && px < ax.destHigh && py >= ay.destLow && py < ay.destHigh;
                    bool inClip =
                        !clip || (px >= clip->left && px < clip->right && py >= clip->top && py < clip->bottom);
                    if (inDest && inClip) {
                        uint32_t p = pattern.pixel(px, py);
                        // An operation that ignores the source changes the whole clipped
                        // destination, even where the stretched source would lie outside its
                        // bitmap.
                        if (!gdi::rop3UsesSource(op)) {
                            expected = gdi::applyRop3(op, p, 0, old) & ds.mask();
                        } else {
                            int x0, x1, y0, y1;
                            std::optional<uint32_t> s;
                            bool combine = mode != COLORONCOLOR;
                            // If either axis has no source pixel for this position, s stays empty
                            // and the old pixel is expected.
                            if (ax.group(px, combine, W, x0, x1) && ay.group(py, combine, H, y0, y1))
                                for (int yy = y0; yy < y1; ++yy)
                                    for (int xx = x0; xx < x1; ++xx) {
                                        // Pixels are converted to the target's format before they
                                        // are combined. Combining first would give another result
                                        // between formats, since a mix of two colours need not
                                        // equal the background colour.
                                        uint32_t c = convert(sourceBefore.pixel(xx, yy));
                                        // BLACKONWHITE combines with AND and WHITEONBLACK with OR:
                                        // 0x0F and 0x3C give 0x0C or 0x3F.
                                        s = !s ? c : mode == BLACKONWHITE ? (*s & c) : (*s | c);
                                    }
                            if (s)
                                expected = gdi::applyRop3(op, p, *s, old) & ds.mask();
                        }
                    }
                    if (ds.pixel(px, py) != expected) {
                        ADD_FAILURE() << "pixel " << px << "," << py << " is " << ds.pixel(px, py) << ", expected "
                                      << expected;
                        // Ends the outer loop as well, so a wrong round reports one pixel instead
                        // of hundreds, and the clean-up below still runs.
                        py = H;
                        break;
                    }
                }
            // Objects are deselected before they are deleted, because GDI does not delete one that
            // is still selected into a DC.
            SelectObject(target, oldBrush);
            DeleteObject(brush);
            SelectObject(src, oldSource);
            if (!same)
                SelectObject(dst, oldDest);
            DeleteDC(src);
            DeleteDC(dst);
            DeleteObject(sb);
            if (!same)
                DeleteObject(db);
        }
    }
};

TEST_F(StretchBltTest, MatchesReferenceOnTrueColourAndMonochrome) { runCases(); }

class StretchBltOnPaletteScreen : public StretchBltTest {
protected:
    // The screen format must be set before the bitmaps are made, since the compatible ones take
    // their format from the screen.
    void SetUp() override { startWith(host::PixelFormat::Indexed8); }
};

TEST_F(StretchBltOnPaletteScreen, MatchesReferenceOnEightBitAndMonochrome) { runCases(); }

TEST_F(StretchBltTest, ModesAreKeptPerDCAndUnknownOnesRefused) {
    HDC dc = memoryDC(4, 4);
    EXPECT_EQ(GetStretchBltMode(dc), BLACKONWHITE);
    EXPECT_EQ(SetStretchBltMode(dc, 0), 0);
    EXPECT_EQ(SetStretchBltMode(dc, 4), 0);
    // The setter returns the previous mode. Getting BLACKONWHITE here also shows that the two
    // refused calls changed nothing.
    EXPECT_EQ(SetStretchBltMode(dc, COLORONCOLOR), BLACKONWHITE);
    INT level = SaveDC(dc);
    // The mode changes after SaveDC, so RestoreDC has to bring COLORONCOLOR back as part of the
    // saved state.
    SetStretchBltMode(dc, WHITEONBLACK);
    RestoreDC(dc, level);
    EXPECT_EQ(GetStretchBltMode(dc), COLORONCOLOR);
    EXPECT_EQ(GetStretchBltMode(0), 0);
    release(dc);
}

} // namespace
