// SetDIBitsToDevice, StretchDIBits and SetDIBits on true-colour, 8-bit and
// monochrome bitmaps, against a per-pixel reference over seeded random
// bitmaps of every format, geometry, clip, stretching mode and raster
// operation.
#include "DibTestSupport.h"
#include "GdiFixture.h"

#include "platform/os/gdi/objects/Bitmap.h"
#include "platform/os/gdi/raster/RasterOp.h"

#include <algorithm>
#include <optional>
#include <random>

namespace {

using namespace dibtest;

// Random bitmaps are drawn through the calls under test, and each target pixel is compared with
// one worked out here by simple loops. runCases drives every round: it makes a target and its
// colours, builds a random Dib, records the brush's pattern and a snapshot of the target, makes
// the call, then derives the expected pixels from snapshot, pattern and picture. ReferenceColors
// turns a bitmap's pixel values into target values. The cases come from one seeded generator in
// the fixture, so the order of the draws decides what is tested, and the snapshot must come after
// all other drawing on the target.
constexpr int TargetWidth = 40, TargetHeight = 30;

struct Format {
    int bitCount;
    Compression compression;
    bool core;
};
// runCases walks this table by round number, so its 600 rounds use each of the twelve rows 50
// times.
constexpr Format Formats[] = {
    {1, Compression::None, false},  {4, Compression::None, false},  {8, Compression::None, false},
    {16, Compression::None, false}, {24, Compression::None, false}, {32, Compression::None, false},
    {4, Compression::Rle4, false},  {8, Compression::Rle8, false},  {1, Compression::None, true},
    {4, Compression::None, true},   {8, Compression::None, true},   {24, Compression::None, true},
};

// How a colour of the bitmap shows on the target, worked out the plain way.
struct ReferenceColors {
    gdi::PixelFormat format = gdi::PixelFormat::Rgb32;
    std::vector<Rgb> palette; // the DC's logical palette (the static colours by default)
    bool defaultPalette = true;
    std::vector<Rgb> system;

    // With the default palette the 20 static colours sit at both ends of the system palette:
    // entries 0 to 9 map to themselves, and entry 10 maps to 246 and entry 19 to 255. Another
    // palette is looked up by colour, the first equal system entry winning.
    uint32_t systemIndexOfEntry(size_t e) const {
        if (defaultPalette)
            return static_cast<uint32_t>(e < 10 ? e : e + 236);
        for (size_t j = 0; j < system.size(); ++j)
            if (system[j] == palette[e])
                return static_cast<uint32_t>(j);
        // ADD_FAILURE marks the test as failed but lets it run on, so a value must still be
        // returned.
        ADD_FAILURE() << "entry " << e << " not in the system palette";
        return 0;
    }
    // Colours go to the target's own pixel values: {1, 2, 3} becomes 0x010203 on Rgb32, while on
    // Indexed8 the nearest entry of the logical palette is chosen first and only then mapped to
    // its system index.
    uint32_t ofRgb(Rgb c) const {
        switch (format) {
        case gdi::PixelFormat::Rgb32:
            return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
        case gdi::PixelFormat::Mono:
            return monoOf(c);
        case gdi::PixelFormat::Indexed8:
            return systemIndexOfEntry(nearest(palette, c));
        }
        return 0;
    }
    uint32_t ofEntry(unsigned i) const {
        // Indices past the end fall on the last entry: with 20 entries, index 22 reads entry 19.
        // runCases passes randomDib a limit three above the palette's size, and the palette must
        // not be empty here.
        size_t e = std::min<size_t>(i, palette.size() - 1);
        if (format == gdi::PixelFormat::Indexed8)
            return systemIndexOfEntry(e);
        return ofRgb(palette[e]);
    }
    // The value of one pixel of the bitmap's picture.
    uint32_t ofDibPixel(const Dib& d, uint32_t v) const {
        if (d.bitCount > 8)
            return ofRgb(rgbOfPixel(d, v));
        // A pixel value without a usable table entry counts as black, which also keeps the lookups
        // below inside their vectors.
        if (v >= d.usable())
            return ofRgb({0, 0, 0});
        return d.usage == DIB_PAL_COLORS ? ofEntry(d.indices[v]) : ofRgb(d.colors[v]);
    }
};

Rgb staticColor(int i) {
    PALETTEENTRY e;
    GetPaletteEntries(GetStockObject(DEFAULT_PALETTE), static_cast<UINT>(i), 1, &e);
    return {e.peRed, e.peGreen, e.peBlue};
}

class DibDrawing : public GdiFixture {
protected:
    // The seed is fixed and googletest makes a new fixture for each test, so each test repeats its
    // own sequence. One more or one fewer pick shifts all the cases after it.
    std::mt19937 rng{20240601};
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

    // A memory DC on a new bitmap of the format, its pixels random.
    HDC target(gdi::PixelFormat format, HBITMAP& bitmap) {
        HDC dc = CreateCompatibleDC(0);
        // The compatible bitmap takes its format from the screen, not from the argument, so the
        // format asked for has to agree with the screen the fixture started. runCases reads the
        // real format back from the surface.
        bitmap = format == gdi::PixelFormat::Mono ? CreateBitmap(TargetWidth, TargetHeight, 1, 1, nullptr)
                                                  : CreateCompatibleBitmap(screen(), TargetWidth, TargetHeight);
        // Kept for releaseTarget. A second call overwrites it, so one target has to be released
        // before the next is made.
        old_ = SelectObject(dc, bitmap);
        gdi::Surface& s = surfaceOf(bitmap);
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                s.setPixel(x, y, static_cast<uint32_t>(rng()) & s.mask());
        return dc;
    }
    static gdi::Surface& surfaceOf(HBITMAP bitmap) { return gdi::lookup<gdi::Bitmap>(bitmap)->surface; }

    // A logical palette of random distinct colours, selected into dc and
    // realised (on the 8-bit screen), or none.
    ReferenceColors setUpColors(HDC dc, gdi::PixelFormat format, bool withPalette, HPALETTE& palette) {
        ReferenceColors ref;
        ref.format = format;
        palette = 0;
        if (withPalette) {
            int n = pick(1, 40);
            // A LOGPALETTE is 4 bytes of version and count followed by 4 bytes per entry, so 40
            // entries take 164 bytes.
            std::vector<uint8_t> block(4 + 4 * static_cast<size_t>(n));
            auto* lp = reinterpret_cast<LOGPALETTE*>(block.data());
            lp->palVersion = 0x300;
            lp->palNumEntries = static_cast<WORD>(n);
            for (int i = 0; i < n; ++i) {
                Rgb c{static_cast<uint8_t>(pick(0, 255)), static_cast<uint8_t>(pick(0, 255)),
                      static_cast<uint8_t>(pick(0, 255))};
                lp->palPalEntry[i] = {c.r, c.g, c.b, 0};
                ref.palette.push_back(c);
            }
            palette = CreatePalette(lp);
            SelectPalette(dc, palette, FALSE);
            // Realising must come before the system palette is read below, because the reference
            // looks up where the logical colours ended up there.
            RealizePalette(dc);
            ref.defaultPalette = false;
        } else {
            for (int i = 0; i < 20; ++i)
                ref.palette.push_back(staticColor(i));
        }
        PALETTEENTRY sys[256];
        // Without 256 system entries the list stays empty. Only Indexed8 targets with a palette of
        // their own look into it.
        if (GetSystemPaletteEntries(dc, 0, 256, sys) == 256)
            for (const PALETTEENTRY& e : sys)
                ref.system.push_back({e.peRed, e.peGreen, e.peBlue});
        return ref;
    }

    // The pattern the DC's brush paints, pixel by pixel.
    std::vector<uint32_t> patternOf(HDC dc, HBITMAP bitmap) {
        // The pattern is found by painting the whole bitmap with PATCOPY and reading it back,
        // after which the saved pixels are restored. The brush and its origin must already be set,
        // and no clip may be, or the pixels outside it would be read as pattern.
        gdi::Surface& s = surfaceOf(bitmap);
        gdi::Surface saved = s.clone();
        PatBlt(dc, 0, 0, TargetWidth, TargetHeight, PATCOPY);
        std::vector<uint32_t> p(static_cast<size_t>(TargetWidth * TargetHeight));
        for (int y = 0; y < TargetHeight; ++y)
            for (int x = 0; x < TargetWidth; ++x)
                p[static_cast<size_t>(y * TargetWidth + x)] = s.pixel(x, y);
        s = std::move(saved);
        return p;
    }

    // A random clip rectangle, or none; answers whether (x, y) is inside.
    std::optional<RECT> setRandomClip(HDC dc) {
        if (pick(0, 2) == 0)
            return std::nullopt;
        // The ranges of opposite edges do not meet (left at most 15, right at least 16), so the
        // rectangle is never empty. Right and bottom are exclusive, as in inClip, and may reach
        // the target's edges at 40 and 30.
        RECT r{static_cast<INT>(pick(0, 15)), static_cast<INT>(pick(0, 10)), static_cast<INT>(pick(16, 40)),
               static_cast<INT>(pick(12, 30))};
        IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
        return r;
    }
    static bool inClip(const std::optional<RECT>& clip, int x, int y) {
        return !clip || (x >= clip->left && x < clip->right && y >= clip->top && y < clip->bottom);
    }

    void releaseTarget(HDC dc, HBITMAP bitmap) {
        // The bitmap has to leave the DC before it can be deleted.
        SelectObject(dc, old_);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }

    enum class Call { ToDevice, Stretch, SetBits };
    void runCases(gdi::PixelFormat format, Call call);
};

// Each round is one random case checked over the whole target, so pixels the call should have left
// alone are compared too. Arguments that a kind of call does not take are set to neutral values,
// which lets one reference serve all three.
void DibDrawing::runCases(gdi::PixelFormat format, Call call) {
    const DWORD rops[] = {SRCCOPY, SRCAND, SRCPAINT, SRCINVERT, NOTSRCCOPY, MERGECOPY, PATINVERT, 0x00B8074Au};
    for (int round = 0; round < 600; ++round) {
        const Format& f = Formats[static_cast<size_t>(round) % std::size(Formats)];
        SCOPED_TRACE(testing::Message() << "round " << round << " bits " << f.bitCount << " core " << f.core);
        HBITMAP bitmap = 0;
        HDC dc = target(round % 3 == 2 ? gdi::PixelFormat::Mono : format, bitmap);
        gdi::PixelFormat targetFormat = surfaceOf(bitmap).format();
        UINT usage = pick(0, 3) == 0 ? DIB_PAL_COLORS : DIB_RGB_COLORS;
        HPALETTE palette = 0;
        // DIB_PAL_COLORS always gets a logical palette of its own; for DIB_RGB_COLORS it is an
        // even chance.
        ReferenceColors ref = setUpColors(dc, targetFormat, usage == DIB_PAL_COLORS || pick(0, 1), palette);
        Dib d = randomDib(rng, f.bitCount, f.compression, f.core, usage, static_cast<int>(ref.palette.size()) + 3);
        auto picture = pictureOf(d);

        HBRUSH brush = pick(0, 1) ? CreateSolidBrush(static_cast<COLORREF>(rng() & 0xFFFFFF))
                                  : CreateHatchBrush(pick(0, 5), static_cast<COLORREF>(rng() & 0xFFFFFF));
        HGDIOBJ oldBrush = SelectObject(dc, brush);
        SetBrushOrg(dc, pick(0, 7), pick(0, 7));
        std::vector<uint32_t> pattern = patternOf(dc, bitmap);
        std::optional<RECT> clip = setRandomClip(dc);
        int mode = pick(BLACKONWHITE, COLORONCOLOR);
        SetStretchBltMode(dc, mode);
        gdi::Surface before = surfaceOf(bitmap).clone();

        // Info and bits in blocks of their own, or one packed block.
        bool packed = pick(0, 1);
        GlobalBytes info(packed ? d.packed() : d.info()), bits(d.bits());
        const void* bitsPointer = packed ? info.data() + d.info().size() : bits.data();

        // Negative starts and sizes up to 50 push the destination over the target's edges, and the
        // source rectangle may likewise begin before the picture or run past it.
        int x = pick(-5, TargetWidth * 2 / 3), y = pick(-5, TargetHeight * 2 / 3);
        int sx = pick(-2, d.width - 1), sy = pick(-2, d.height - 1);
        int w, h, sw, sh;
        uint8_t op = 0xCC;
        UINT start = 0, lines = static_cast<UINT>(d.height);
        if (call == Call::SetBits) {
            // The bitmap's own pixels from its top-left corner: no clip, no
            // operation, no offsets.
            x = y = sx = sy = 0;
            w = sw = d.width;
            h = sh = d.height;
            // SetDIBits does not stretch, so the reference must take single pixels whatever mode
            // was drawn above.
            mode = COLORONCOLOR;
            clip.reset();
            if (f.compression == Compression::None && pick(0, 1)) {
                // A band stays within the bitmap: with height 4 and start 1, lines is 1 to 3. RLE
                // rows have no fixed offset in the data, so those bitmaps are passed whole.
                start = static_cast<UINT>(pick(0, d.height - 1));
                lines = static_cast<UINT>(pick(1, d.height - static_cast<int>(start)));
            }
            const uint8_t* bandBits = static_cast<const uint8_t*>(bitsPointer) +
                                      (f.compression == Compression::None ? start * d.stride() : 0);
            EXPECT_EQ(SetDIBits(dc, bitmap, start, lines, bandBits, info.info(), usage), static_cast<INT>(lines));
        } else if (call == Call::Stretch) {
            // One size in five is negative, which mirrors the picture on that axis when only one
            // of the two sides is negative.
            w = pick(1, 50) * (pick(0, 4) ? 1 : -1);
            h = pick(1, 40) * (pick(0, 4) ? 1 : -1);
            sw = pick(1, d.width + 2) * (pick(0, 4) ? 1 : -1);
            sh = pick(1, d.height + 2) * (pick(0, 4) ? 1 : -1);
            DWORD rop = pick(0, 3) ? rops[pick(0, static_cast<int>(std::size(rops)) - 1)]
                                   : (static_cast<DWORD>(pick(0, 255)) << 16);
            // The operation's index is the third byte of the code, so SRCCOPY, 0x00CC0020, gives
            // 0xCC, the value op starts with for the calls that take no operation.
            op = gdi::rop3Index(rop);
            INT answer =
                StretchDIBits(dc, static_cast<INT>(x), static_cast<INT>(y), static_cast<INT>(w), static_cast<INT>(h),
                              static_cast<INT>(sx), static_cast<INT>(sy), static_cast<INT>(sw), static_cast<INT>(sh),
                              bitsPointer, info.info(), usage, rop);
            EXPECT_EQ(answer, d.height);
        } else {
            w = sw = pick(1, 45);
            h = sh = pick(1, 35);
            if (f.compression == Compression::None && pick(0, 1)) {
                start = static_cast<UINT>(pick(0, d.height - 1));
                lines = static_cast<UINT>(pick(1, d.height - static_cast<int>(start)));
            }
            // A band's bits begin with its first stored row.
            const uint8_t* bandBits = static_cast<const uint8_t*>(bitsPointer) +
                                      (f.compression == Compression::None ? start * d.stride() : 0);
            INT answer = SetDIBitsToDevice(dc, static_cast<INT>(x), static_cast<INT>(y), static_cast<INT>(w),
                                           static_cast<INT>(h), static_cast<INT>(sx), static_cast<INT>(sy), start,
                                           lines, bandBits, info.info(), usage);
            EXPECT_EQ(answer, static_cast<INT>(lines));
        }

        // DIB rows grow upwards in a bottom-up bitmap.
        int sy0 = sy, sy1 = sy + sh;
        Axis ax = axisOf(x, x + w, sx, sx + sw);
        Axis ay = axisOf(y, y + h, sy0, sy1);
        if (!d.topDown) {
            // The source rows were counted from the bottom, but the picture is indexed from the
            // top. With height 10, sy 2 and sh 3, rows 2 to 5 become 5 to 8, the end being
            // exclusive.
            ay.sourceLow = d.height - std::max(sy0, sy1);
            ay.sourceHigh = d.height - std::min(sy0, sy1);
        }
        const bool combine = mode != COLORONCOLOR;
        // Operations that invert set bits beyond the pixel's depth, and these have to go before
        // the comparison.
        const uint32_t mask = surfaceOf(bitmap).mask();
        const bool usesSource = gdi::rop3UsesSource(op);
        const gdi::Surface& after = surfaceOf(bitmap);
        for (int py = 0; py < TargetHeight; ++py)
            for (int px = 0; px < TargetWidth; ++px) {
                uint32_t old = before.pixel(px, py), expected = old;
                bool inDest = px >= ax.destLow && px < ax.destHigh && py >= ay.destLow && py < ay.destHigh;
                if (inDest && inClip(clip, px, py)) {
                    uint32_t p = pattern[static_cast<size_t>(py * TargetWidth + px)];
                    // An operation such as PATINVERT needs no source, so it paints the whole
                    // destination, even where the source rectangle lies outside the picture.
                    if (!usesSource) {
                        expected = gdi::applyRop3(op, p, 0, old) & mask;
                    } else {
                        int x0, x1, y0, y1;
                        std::optional<uint32_t> s;
                        if (ax.group(px, combine, d.width, x0, x1) && ay.group(py, combine, d.height, y0, y1))
                            for (int yy = y0; yy < y1; ++yy) {
                                int stored = d.storedRow(yy);
                                if (stored < static_cast<int>(start) || stored >= static_cast<int>(start + lines))
                                    continue;
                                for (int xx = x0; xx < x1; ++xx) {
                                    auto v = picture[static_cast<size_t>(yy * d.width + xx)];
                                    // A cell of the picture may hold no value. It adds nothing,
                                    // and if the whole group is like that the target keeps its old
                                    // pixel.
                                    if (!v)
                                        continue;
                                    uint32_t c = ref.ofDibPixel(d, *v);
                                    // Pixels that share a target pixel are joined after conversion
                                    // to target values: 0xFF0000 and 0x00FF00 give 0 under
                                    // BLACKONWHITE and 0xFFFF00 under WHITEONBLACK.
                                    s = !s ? c : mode == BLACKONWHITE ? (*s & c) : (*s | c);
                                }
                            }
                        if (s)
                            expected = gdi::applyRop3(op, p, *s, old) & mask;
                    }
                }
                if (after.pixel(px, py) != expected) {
                    ADD_FAILURE() << "pixel " << px << "," << py << " is " << after.pixel(px, py) << ", expected "
                                  << expected << " (was " << old << ")";
                    // Ends the outer loop as well, so a round reports its first wrong pixel only
                    // and still reaches the cleanup.
                    py = TargetHeight;
                    break;
                }
            }

        // Brush and palette are replaced in the DC first, since neither should be deleted while
        // selected.
        SelectObject(dc, oldBrush);
        DeleteObject(brush);
        SelectPalette(dc, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
        if (palette)
            DeleteObject(palette);
        releaseTarget(dc, bitmap);
    }
}

TEST_F(DibDrawing, SetDIBitsToDeviceMatchesReferenceOnTrueColourAndMonochrome) {
    runCases(gdi::PixelFormat::Rgb32, Call::ToDevice);
}

TEST_F(DibDrawing, StretchDIBitsMatchesReferenceOnTrueColourAndMonochrome) {
    runCases(gdi::PixelFormat::Rgb32, Call::Stretch);
}

TEST_F(DibDrawing, SetDIBitsMatchesReferenceOnTrueColourAndMonochrome) {
    runCases(gdi::PixelFormat::Rgb32, Call::SetBits);
}

class DibDrawingOnPaletteScreen : public DibDrawing {
protected:
    // The screen must be 8-bit before any target is made, because target() copies the screen's
    // format.
    void SetUp() override { startWith(host::PixelFormat::Indexed8); }
};

TEST_F(DibDrawingOnPaletteScreen, SetDIBitsToDeviceMatchesReference) {
    runCases(gdi::PixelFormat::Indexed8, Call::ToDevice);
}

TEST_F(DibDrawingOnPaletteScreen, StretchDIBitsMatchesReference) {
    runCases(gdi::PixelFormat::Indexed8, Call::Stretch);
}

TEST_F(DibDrawingOnPaletteScreen, SetDIBitsMatchesReference) { runCases(gdi::PixelFormat::Indexed8, Call::SetBits); }

} // namespace
