// Device-dependent bitmaps to and from DIBs: GetDIBits against a per-pixel
// reference on every surface format and bit count, CreateDIBitmap's choice
// of format, and brushes made from packed DIBs.
#include "DibTestSupport.h"
#include "GdiFixture.h"

#include "platform/os/gdi/dc/DeviceContext.h"
#include "platform/os/gdi/objects/Bitmap.h"

#include <cstring>
#include <random>

namespace {

using namespace dibtest;

// Gives direct access to the stored pixel values, past any DC, palette or transform. The handle
// must name a live bitmap, and the reference must not be used after the bitmap is deleted.
gdi::Surface& surfaceOf(HBITMAP bitmap) { return gdi::lookup<gdi::Bitmap>(bitmap)->surface; }

// Returns the 256 colours of the screen's palette, or an empty vector when fewer entries are
// delivered, so callers may index it only on a palette screen.
std::vector<Rgb> systemColors(HDC dc) {
    PALETTEENTRY e[256];
    std::vector<Rgb> out;
    if (GetSystemPaletteEntries(dc, 0, 256, e) == 256)
        for (const PALETTEENTRY& p : e)
            out.push_back({p.peRed, p.peGreen, p.peBlue});
    return out;
}

class DibBitmaps : public GdiFixture {
protected:
    // The fixed seed gives the same bitmaps on each run, so a failure can be repeated.
    std::mt19937 rng{99};

    // GetDIBits of random bitmaps of the format at every bit count, held
    // against the colour table the bit count asks for and nearest matches.
    void checkGetDIBits(gdi::PixelFormat format) {
        // 13 pixels make rows end inside a byte at 1 and 4 bits and need padding at 24 bits, where
        // 39 bytes become 40.
        const int w = 13, h = 7;
        HDC dc = CreateCompatibleDC(0);
        std::vector<Rgb> statics;
        for (int i = 0; i < 20; ++i) {
            PALETTEENTRY e;
            GetPaletteEntries(GetStockObject(DEFAULT_PALETTE), static_cast<UINT>(i), 1, &e);
            statics.push_back({e.peRed, e.peGreen, e.peBlue});
        }
        // The expected 16-colour table is made of default palette entries 0 to 7, then 12, then 13
        // to 19: 8 + 1 + 7 = 16.
        std::vector<Rgb> sixteen(statics.begin(), statics.begin() + 8);
        sixteen.push_back(statics[12]);
        sixteen.insert(sixteen.end(), statics.begin() + 13, statics.end());
        for (int bitCount : {1, 4, 8, 16, 24, 32})
            for (bool topDown : {false, true}) {
                SCOPED_TRACE(testing::Message() << "bits " << bitCount << " top-down " << topDown);
                // Only the monochrome bitmap is independent of the screen. For the other formats
                // the fixture's screen must already have the format asked for, or colorOf below
                // reads the values wrongly.
                HBITMAP bitmap = format == gdi::PixelFormat::Mono ? CreateBitmap(w, h, 1, 1, nullptr)
                                                                  : CreateCompatibleBitmap(screen(), w, h);
                gdi::Surface& s = surfaceOf(bitmap);
                // Pixels are written to the surface directly, masked to the bits the format can
                // hold, so the test depends on no drawing call.
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        s.setPixel(x, y, static_cast<uint32_t>(rng()) & s.mask());
                std::vector<Rgb> system = systemColors(screen());
                // Turns a stored pixel value into its colour: 0 or 1 for monochrome, an index into
                // the system palette at 8 bits, otherwise red, green and blue from the high byte
                // down.
                auto colorOf = [&](uint32_t v) -> Rgb {
                    if (format == gdi::PixelFormat::Mono)
                        return v ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
                    if (format == gdi::PixelFormat::Indexed8)
                        return system[v];
                    return {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
                };
                // The colour table GetDIBits should write. Above 8 bits there is none, so the
                // check loop further down has no rounds.
                std::vector<Rgb> table = bitCount == 1   ? std::vector<Rgb>{{0, 0, 0}, {255, 255, 255}}
                                         : bitCount == 4 ? sixteen
                                         : bitCount != 8 ? std::vector<Rgb>{}
                                         : format == gdi::PixelFormat::Indexed8
                                             ? system
                                             : statics; // the default palette, black after its end
                if (bitCount == 8 && format != gdi::PixelFormat::Indexed8)
                    table.resize(256);

                // Filled in only for its stride, the row length the expected offsets are computed
                // with.
                Dib shape;
                shape.width = w;
                shape.height = h;
                shape.bitCount = bitCount;
                shape.topDown = topDown;
                // Room for the 40-byte header and the largest table, 256 entries of 4 bytes, so
                // one block serves every bit count.
                std::vector<uint8_t> header(40 + 256 * 4, 0);
                put32(header, 0, 40);
                // Only the sign of the height matters on input, where it chooses the row order.
                // The width stays 0, and the checks after the call show that the real size is
                // filled in.
                put32(header, 8, static_cast<uint32_t>(topDown ? -1 : 1));
                put16(header, 14, static_cast<uint32_t>(bitCount));
                // The bits start as 0xEE so that a byte the call should leave alone can be
                // recognised.
                GlobalBytes info(header), bits(std::vector<uint8_t>(shape.stride() * h, 0xEE));
                auto* bmi = reinterpret_cast<LPBITMAPINFO>(info.data());
                // A band of the middle rows, counted from the first stored.
                ASSERT_EQ(GetDIBits(dc, bitmap, 2, 3, bits.data(), bmi, DIB_RGB_COLORS), 3);
                EXPECT_EQ(bmi->bmiHeader.biWidth, w);
                EXPECT_EQ(bmi->bmiHeader.biHeight, topDown ? -h : h);
                // The size is that of the whole image, although only three rows were asked for.
                EXPECT_EQ(bmi->bmiHeader.biSizeImage, shape.stride() * h);
                for (size_t i = 0; i < table.size(); ++i) {
                    const RGBQUAD& q = bmi->bmiColors[i];
                    ASSERT_EQ((Rgb{q.rgbRed, q.rgbGreen, q.rgbBlue}), table[i]) << "entry " << i;
                }
                for (int stored = 2; stored < 5; ++stored) {
                    const uint8_t* row = bits.data() + static_cast<size_t>(stored - 2) * shape.stride();
                    // Bottom-up storage counts from the lowest row: stored row 2 of 7 is y = 7 - 1
                    // - 2 = 4.
                    int y = topDown ? stored : h - 1 - stored;
                    for (int x = 0; x < w; ++x) {
                        Rgb c = colorOf(s.pixel(x, y));
                        uint32_t got = 0, want = 0;
                        if (bitCount <= 8) {
                            // The leftmost pixel sits in the highest bits. At 1 bit, x = 9 is bit
                            // 6 of byte 1; at 4 bits, x = 3 is the low half of byte 1.
                            got = bitCount == 1   ? (row[x / 8] >> (7 - x % 8)) & 1
                                  : bitCount == 4 ? (row[x / 2] >> (x % 2 ? 0 : 4)) & 15
                                                  : row[x];
                            // Between 8-bit formats the index itself must be kept. A nearest match
                            // could return another entry of the same colour.
                            want = format == gdi::PixelFormat::Indexed8 && bitCount == 8
                                       ? s.pixel(x, y)
                                       : static_cast<uint32_t>(nearest(table, c));
                        } else if (bitCount == 16) {
                            got = row[x * 2] | (row[x * 2 + 1] << 8);
                            // Five bits for each colour with red highest: (255, 128, 8) gives 31
                            // << 10 | 16 << 5 | 1 = 0x7E01.
                            want = static_cast<uint32_t>(((c.r >> 3) << 10) | ((c.g >> 3) << 5) | (c.b >> 3));
                        } else {
                            const uint8_t* p = row + x * (bitCount / 8);
                            // At 32 bits the fourth byte is included in the comparison and must be
                            // written as 0, as the expected value has nothing there.
                            got = p[0] | (p[1] << 8) | (p[2] << 16) | (bitCount == 32 ? p[3] << 24 : 0);
                            want = c.b | (c.g << 8) | (c.r << 16);
                        }
                        ASSERT_EQ(got, want) << "pixel " << x << "," << y;
                    }
                }
                // Bits outside the band are not written.
                EXPECT_EQ(bits.data()[shape.stride() * 3], 0xEE);

                // Written back, the lossless formats give the bitmap again.
                // (On the 8-bit screen colours go back through the DC's
                // palette, as any DIB's do.)
                bool lossless = (format == gdi::PixelFormat::Rgb32 && bitCount >= 24) ||
                                (format == gdi::PixelFormat::Mono && bitCount == 1);
                if (lossless) {
                    // Reads all rows this time, for which the buffer was sized. The header now
                    // holds the real width and height from the first call, which SetDIBits needs
                    // to interpret the bits.
                    ASSERT_EQ(GetDIBits(dc, bitmap, 0, static_cast<UINT>(h), bits.data(), bmi, DIB_RGB_COLORS), h);
                    HBITMAP copy = format == gdi::PixelFormat::Mono ? CreateBitmap(w, h, 1, 1, nullptr)
                                                                    : CreateCompatibleBitmap(screen(), w, h);
                    ASSERT_EQ(SetDIBits(dc, copy, 0, static_cast<UINT>(h), bits.data(), bmi, DIB_RGB_COLORS), h);
                    // Compares stored values, not colours, so any changed bit counts as a
                    // difference.
                    for (int y = 0; y < h; ++y)
                        for (int x = 0; x < w; ++x)
                            ASSERT_EQ(surfaceOf(copy).pixel(x, y), s.pixel(x, y));
                    DeleteObject(copy);
                }
                DeleteObject(bitmap);
            }
        DeleteDC(dc);
    }
};

TEST_F(DibBitmaps, GetDIBitsOnTrueColourBitmaps) { checkGetDIBits(gdi::PixelFormat::Rgb32); }
TEST_F(DibBitmaps, GetDIBitsOnMonochromeBitmaps) { checkGetDIBits(gdi::PixelFormat::Mono); }

class DibBitmapsOnPaletteScreen : public DibBitmaps {
protected:
    // Replaces the fixture's usual start, so that CreateCompatibleBitmap(screen(), ...) makes
    // 8-bit bitmaps and the system palette has entries to read.
    void SetUp() override { startWith(host::PixelFormat::Indexed8); }
};

TEST_F(DibBitmapsOnPaletteScreen, GetDIBitsOnEightBitBitmaps) { checkGetDIBits(gdi::PixelFormat::Indexed8); }

TEST_F(DibBitmaps, GetDIBitsDescribesTheBitmapAndRefusesWhatItCannotWrite) {
    HBITMAP bitmap = CreateCompatibleBitmap(screen(), 9, 5);
    // Just the header, with no space behind it for a colour table; the 8-bit request below fails
    // for that reason.
    std::vector<uint8_t> header(40, 0);
    put32(header, 0, 40);
    GlobalBytes info(header);
    auto* bmi = reinterpret_cast<LPBITMAPINFO>(info.data());
    // Without bits and a bit count: the bitmap's own description, no table.
    EXPECT_EQ(GetDIBits(screen(), bitmap, 0, 5, nullptr, bmi, DIB_RGB_COLORS), 5);
    EXPECT_EQ(bmi->bmiHeader.biWidth, 9);
    EXPECT_EQ(bmi->bmiHeader.biHeight, 5);
    EXPECT_EQ(bmi->bmiHeader.biBitCount, 32);
    // 9 pixels of 4 bytes need no padding, so 5 rows take 180 bytes.
    EXPECT_EQ(bmi->bmiHeader.biSizeImage, 9u * 4 * 5);
    // An 8-bit request needs room for its table in the block.
    bmi->bmiHeader.biBitCount = 8;
    EXPECT_EQ(GetDIBits(screen(), bitmap, 0, 5, nullptr, bmi, DIB_RGB_COLORS), 0);
    // A bit count of 0 asks for a description only when no bits are passed. Here a buffer is
    // passed, so 0 is refused like 2 and 7.
    for (WORD bad : {0, 2, 7}) {
        bmi->bmiHeader.biBitCount = bad;
        // Large enough for the bitmap even at 32 bits, so the refusal cannot come from a lack of
        // space.
        std::vector<uint8_t> room(9 * 4 * 5);
        EXPECT_EQ(GetDIBits(screen(), bitmap, 0, 5, room.data(), bmi, DIB_RGB_COLORS), 0) << bad;
    }
    bmi->bmiHeader.biBitCount = 24;
    // Run-length compression does not go with 24 bits, and the request fails even though no bits
    // are wanted.
    bmi->bmiHeader.biCompression = BI_RLE8;
    EXPECT_EQ(GetDIBits(screen(), bitmap, 0, 5, nullptr, bmi, DIB_RGB_COLORS), 0);
    // The bits' block bounds the rows written.
    bmi->bmiHeader.biCompression = BI_RGB;
    // A 24-bit row takes 9 * 3 = 27 bytes, padded to 28. Five rows are asked for, two fit, and the
    // return value reports those two.
    GlobalBytes twoRows(std::vector<uint8_t>(2 * 28));
    EXPECT_EQ(GetDIBits(screen(), bitmap, 0, 5, twoRows.data(), bmi, DIB_RGB_COLORS), 2);
    DeleteObject(bitmap);
}

// A screen DC and no DC at all both give a 32-bit bitmap, while a fresh memory DC gives a
// monochrome one, because that is what is selected into it.
TEST_F(DibBitmaps, CreateDIBitmapTakesTheFormatOfItsDC) {
    Dib d;
    d.width = 3;
    d.height = 2;
    d.bitCount = 24;
    d.topDown = true;
    // The rows are red, green, blue and then white, black, grey, so each corner tells which way up
    // the bitmap was filled.
    d.pixels = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0, 0x808080};
    GlobalBytes info(d.info()), bits(d.bits());
    HDC memory = CreateCompatibleDC(0);
    struct Case {
        HDC dc;
        // The depth GetObject should report; it also decides which pixel values are checked.
        int bitsPixel;
    } cases[] = {{screen(), 32}, {0, 32}, {memory, 1}};
    for (const Case& c : cases) {
        HBITMAP bitmap =
            CreateDIBitmap(c.dc, &info.info()->bmiHeader, CBM_INIT, bits.data(), info.info(), DIB_RGB_COLORS);
        ASSERT_NE(bitmap, 0);
        BITMAP bm;
        GetObject(bitmap, sizeof bm, &bm);
        EXPECT_EQ(bm.bmWidth, 3);
        EXPECT_EQ(bm.bmHeight, 2);
        EXPECT_EQ(bm.bmBitsPixel, c.bitsPixel);
        const gdi::Surface& s = surfaceOf(bitmap);
        if (c.bitsPixel == 32) {
            EXPECT_EQ(s.pixel(0, 0), 0xFF0000u) << "top-down: the first row is the top";
            EXPECT_EQ(s.pixel(2, 1), 0x808080u);
        } else {
            // Only the second row is checked in monochrome: white and grey 128 become 1, black
            // becomes 0.
            EXPECT_EQ(s.pixel(0, 1), 1u) << "white";
            EXPECT_EQ(s.pixel(2, 1), 1u) << "grey 128 is bright enough";
            EXPECT_EQ(s.pixel(1, 1), 0u);
        }
        DeleteObject(bitmap);
    }
    // Without CBM_INIT the bits are not read, and a core header sizes it.
    Dib core;
    core.headerSize = 12;
    core.width = 70;
    core.height = 9;
    core.bitCount = 1;
    core.colors = {{0, 0, 0}, {255, 255, 255}};
    // Kept in a variable because the call below gets a pointer into it. The cast is possible since
    // both header kinds begin with their size, here 12, which tells them apart.
    std::vector<uint8_t> coreHeader = core.info();
    HBITMAP bare = CreateDIBitmap(screen(), reinterpret_cast<const BITMAPINFOHEADER*>(coreHeader.data()), 0, nullptr,
                                  nullptr, DIB_RGB_COLORS);
    BITMAP bm;
    GetObject(bare, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 70);
    EXPECT_EQ(bm.bmHeight, 9);
    DeleteObject(bare);
    DeleteDC(memory);
}

// Paints each brush over several tiles and works out every pixel from the DIB: the tile is 8 by 8,
// a larger DIB is cut to its top left corner and a smaller one repeats within the tile.
TEST_F(DibBitmaps, DibPatternBrushesPaintTheirTopLeftCornerThroughTheDCsPalette) {
    std::mt19937 r(5);
    struct Case {
        int width, height, bitCount;
        Compression compression;
        UINT usage;
    } cases[] = {
        {12, 10, 8, Compression::None, DIB_RGB_COLORS}, {3, 5, 24, Compression::None, DIB_RGB_COLORS},
        {9, 11, 4, Compression::Rle4, DIB_RGB_COLORS},  {8, 8, 1, Compression::None, DIB_PAL_COLORS},
        {10, 9, 8, Compression::Rle8, DIB_PAL_COLORS},
    };
    // Three tiles across and two and a half down, so the repetition is covered too.
    HDC dc = memoryDC(24, 20);
    // The palette header takes 4 bytes and each of the four entries another 4.
    std::vector<uint8_t> block(4 + 4 * 4);
    auto* lp = reinterpret_cast<LOGPALETTE*>(block.data());
    lp->palVersion = 0x300;
    lp->palNumEntries = 4;
    const PALETTEENTRY entries[4] = {{10, 20, 30, 0}, {200, 100, 0, 0}, {0, 90, 250, 0}, {77, 77, 77, 0}};
    std::copy(entries, entries + 4, lp->palPalEntry);
    HPALETTE palette = CreatePalette(lp);
    // Selected before any painting, because DIB_PAL_COLORS tables hold indices into the DC's
    // palette rather than colours.
    SelectPalette(dc, palette, FALSE);
    for (const Case& c : cases) {
        Dib d = randomDib(r, c.bitCount, c.compression, false, c.usage, 3);
        // The case fixes the size, so width, height, pixels and any run-length data are replaced
        // together; otherwise they would describe different pictures.
        d.width = c.width;
        d.height = c.height;
        d.pixels.resize(static_cast<size_t>(c.width * c.height));
        for (uint32_t& p : d.pixels)
            p = c.bitCount <= 8 ? r() % (1u << c.bitCount) : r() & 0xFFFFFF;
        // A compressed DIB needs a stream that matches the new size and the 4 or 8 bits of its
        // indices.
        if (c.compression != Compression::None)
            d.rle = randomRle(r, c.compression == Compression::Rle4, c.width, c.height);
        GlobalBytes packed(d.packed());
        HBRUSH brush = CreateDIBPatternBrush(packed.handle(), c.usage);
        ASSERT_NE(brush, 0);
        LOGBRUSH lb;
        GetObject(brush, sizeof lb, &lb);
        EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_DIBPATTERN));
        HBRUSH same = CreateBrushIndirect(&lb);
        EXPECT_NE(same, 0) << "the same brush from its description";
        // The first brush is still painted with below, so deleting the second must leave it
        // intact.
        DeleteObject(same);
        HGDIOBJ old = SelectObject(dc, brush);
        // Pins the tile to pixel (0, 0), which the % 8 in the expected position relies on.
        SetBrushOrg(dc, 0, 0);
        PatBlt(dc, 0, 0, 24, 20, PATCOPY);
        SelectObject(dc, old);
        DeleteObject(brush);
        // An entry may be empty, where the run-length data sets no pixel; such pixels are expected
        // to be black.
        auto picture = pictureOf(d);
        int cw = std::min(c.width, 8), ch = std::min(c.height, 8);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 24; ++x) {
                // In the 3 by 5 case, pixel (7, 6) falls on row 6 % 5 = 1 and column 7 % 3 = 1,
                // which is entry 1 * 3 + 1 = 4.
                auto v = picture[static_cast<size_t>(((y % 8) % ch) * c.width + (x % 8) % cw)];
                Rgb want{};
                if (v && c.bitCount > 8) {
                    // Above 8 bits the value is a colour in itself, with no table between.
                    want = rgbOfPixel(d, *v);
                } else if (v && *v < d.usable()) {
                    if (c.usage == DIB_PAL_COLORS) {
                        // Indices past the four palette entries are held to the last one.
                        const PALETTEENTRY& e = entries[std::min<size_t>(d.indices[*v], 3)];
                        want = {e.peRed, e.peGreen, e.peBlue};
                    } else {
                        want = d.colors[*v];
                    }
                }
                // A pixel value beyond the usable colours leaves want at its initial black.
                ASSERT_EQ(GetPixel(dc, x, y), RGB(want.r, want.g, want.b)) << x << "," << y << " case " << c.width;
            }
    }
    // The palette has to leave the DC before it can be deleted.
    SelectPalette(dc, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
    DeleteObject(palette);
    release(dc);
}

// The DIB and stretching calls place their rectangles through the DC's
// coordinate transform: its origins, a window DC's place on the screen, and
// a mapping whose y axis grows upwards, which turns the picture over.
TEST_F(DibBitmaps, DrawingCallsFollowTheDCsTransform) {
    Dib d;
    d.width = 2;
    d.height = 2;
    d.bitCount = 24;
    d.pixels = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}; // top row red, green
    GlobalBytes info(d.info()), bits(d.bits());
    // Reads the host's screen memory directly, so the positions checked are true screen pixels and
    // owe nothing to the transform under test. It assumes 4 bytes a pixel and drops the unused top
    // byte.
    auto pixelAt = [&](int x, int y) {
        const host::Surface& s = host_->screen();
        uint32_t v;
        std::memcpy(&v, s.pixels + static_cast<size_t>(y) * s.pitch + static_cast<size_t>(x) * 4, 4);
        return v & 0xFFFFFF;
    };
    // A window's DC 10 pixels right and 5 down on the screen, its window
    // origin at (3, 1) and its viewport at (1, 2): logical (4, 3) is
    // device (2, 4), screen (12, 9).
    HDC dc = gdi::openScreenDC(0, POINT{10, 5}, gdi::Region(gdi::IntRect{0, 0, 64, 48}));
    SetWindowOrg(dc, 3, 1);
    SetViewportOrg(dc, 1, 2);
    // The DIB is stored bottom-up, so red at the top left and white at the bottom right also show
    // that the rows were not turned over.
    EXPECT_EQ(SetDIBitsToDevice(dc, 4, 3, 2, 2, 0, 0, 0, 2, bits.data(), info.info(), DIB_RGB_COLORS), 2);
    EXPECT_EQ(pixelAt(12, 9), 0xFF0000u);
    EXPECT_EQ(pixelAt(13, 10), 0xFFFFFFu);
    // Logical (4, 7) is device (2, 8) and screen (12, 13). Doubled to 4 by 4 pixels, the picture
    // ends at (15, 16), yet the return value counts the 2 source rows.
    EXPECT_EQ(StretchDIBits(dc, 4, 7, 4, 4, 0, 0, 2, 2, bits.data(), info.info(), DIB_RGB_COLORS, SRCCOPY), 2);
    EXPECT_EQ(pixelAt(12, 13), 0xFF0000u);
    EXPECT_EQ(pixelAt(15, 16), 0xFFFFFFu);
    // StretchBlt from that window onto a bitmap whose DC has origins of its own.
    HDC memory = memoryDC(8, 8);
    SetViewportOrg(memory, 2, 0);
    // Both rectangles are logical, each in its own DC: the source is the enlarged picture just
    // drawn, the destination begins at device x = 2.
    EXPECT_TRUE(StretchBlt(memory, 0, 0, 2, 2, dc, 4, 7, 4, 4, SRCCOPY));
    EXPECT_EQ(GetPixel(memory, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(memory, 1, 1), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(memory, -2, 0), RGB(255, 255, 255)) << "logical -2 is device 0, left as it was";
    // A y axis that grows upwards: the DIB's top row goes to the bottom of
    // the device rectangle.
    gdi::DeviceContext* device = gdi::dcOf(memory);
    // A copy of the current mapping with only the viewport changed, so the window values stay as
    // they are.
    gdi::Mapping up = device->state.mapping;
    up.viewportOrg = {0, 8};
    // Device y is now 8 minus logical y, so logical 0 to 2 covers the device rows 6 and 7.
    up.viewportExt = {1, -1};
    device->setMapping(up);
    EXPECT_EQ(StretchDIBits(memory, 0, 0, 2, 2, 0, 0, 2, 2, bits.data(), info.info(), DIB_RGB_COLORS, SRCCOPY), 2);
    // Read from the surface, where y counts downwards from the top whatever the DC's mapping says.
    gdi::Surface& s = surfaceOf(gdi::lookup<gdi::Bitmap>(device->state.bitmap)->handle());
    EXPECT_EQ(s.pixel(0, 7), 0xFF0000u) << "turned over";
    // Blue begins the DIB's bottom row, which now lies above the red one.
    EXPECT_EQ(s.pixel(0, 6), 0x0000FFu);
    release(memory);
    gdi::closeScreenDC(dc);
}

TEST_F(DibBitmaps, RasterCapsOfferTheDIBAndStretchingCalls) {
    // Each capability is tested by its own bit, so other bits in the value do not matter.
    INT caps = GetDeviceCaps(screen(), RASTERCAPS);
    for (INT bit : {RC_DI_BITMAP, RC_DIBTODEV, RC_STRETCHBLT, RC_STRETCHDIB})
        EXPECT_NE(caps & bit, 0) << bit;
}

} // namespace
