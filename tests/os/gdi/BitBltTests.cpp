// Block transfers between DCs: the colour/monochrome conversions, clipping
// to the source, and the API reaching the engine.
#include "GdiFixture.h"
#include "platform/os/gdi/dib/DibImage.h"
#include "platform/os/gdi/dib/DibPainter.h"

#include <iterator>
#include <random>
#include <vector>

namespace {

// Checks BitBlt and PatBlt on small memory DCs, whose pixels are set with SetPixel and read back
// with GetPixel. The conversion tests pin which DC's colours decide between black and white, and
// compare drawing on a monochrome DC with reading a bitmap into that format. The random test works
// out each pixel from the raster operation's truth table and from the limits of clip and source.
// The last test covers calls that must be refused.
class BitBltTest : public GdiFixture {};

TEST_F(BitBltTest, MonochromeToColourUsesDestinationTextAndBackground) {
    HDC mono = memoryDC(8, 1, true);
    SetPixel(mono, 0, 0, RGB(0, 0, 0));
    SetPixel(mono, 1, 0, RGB(255, 255, 255));
    HDC colour = memoryDC(8, 1);
    SetTextColor(colour, RGB(200, 0, 0));
    SetBkColor(colour, RGB(0, 0, 200));
    SetTextColor(mono, RGB(1, 2, 3)); // the source DC's colours do not matter
    // A black source pixel takes the destination's text colour and a white one its background
    // colour.
    EXPECT_TRUE(BitBlt(colour, 0, 0, 2, 1, mono, 0, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(colour, 0, 0), RGB(200, 0, 0));
    EXPECT_EQ(GetPixel(colour, 1, 0), RGB(0, 0, 200));
    release(colour);
    release(mono);
}

// One rule makes a colour black or white on a monochrome surface, whether a
// DC draws with it or a bitmap is read into that format: white once the
// three components add up to more than half of 765.
TEST_F(BitBltTest, ColoursOnMonochromeAreWhiteAboveMidGrey) {
    struct Case {
        COLORREF colour;
        bool white;
    };
    // Half of 765 is 382.5. 127 + 127 + 128 = 382 stays black and 127 + 128 + 128 = 383 turns
    // white; 255 + 0 + 127 and 255 + 0 + 128 meet the same border, so no component weighs more
    // than another.
    const Case cases[] = {{RGB(127, 127, 128), false}, {RGB(127, 128, 128), true}, {RGB(255, 0, 128), true},
                          {RGB(255, 0, 127), false},   {RGB(0, 0, 0), false},      {RGB(255, 255, 255), true}};
    const int n = static_cast<int>(std::size(cases));
    HDC mono = memoryDC(n, 1, true);
    // A one-row 24-bit device-independent bitmap of the same colours.
    std::vector<uint8_t> dib(40 + ((n * 3 + 3) & ~3), 0);
    // Header fields are little-endian and start zeroed, so the low byte is enough for each: header
    // size, width, height, planes and bits per pixel.
    dib[0] = 40;
    dib[4] = static_cast<uint8_t>(n);
    dib[8] = 1;
    dib[12] = 1;
    dib[14] = 24;
    for (int i = 0; i < n; ++i) {
        SetPixel(mono, i, 0, cases[i].colour);
        // A 24-bit pixel is stored blue first, the reverse of the order in RGB().
        dib[40 + i * 3] = GetBValue(cases[i].colour);
        dib[40 + i * 3 + 1] = GetGValue(cases[i].colour);
        dib[40 + i * 3 + 2] = GetRValue(cases[i].colour);
    }
    gdi::DibImage image;
    ASSERT_TRUE(gdi::readPackedDib(dib.data(), dib.size(), DIB_RGB_COLORS, image));
    gdi::SystemPalette palette;
    const gdi::Surface read = gdi::surfaceOfDib(image, gdi::DeviceColors(gdi::PixelFormat::Mono, nullptr, palette));
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(GetPixel(mono, i, 0), cases[i].white ? RGB(255, 255, 255) : RGB(0, 0, 0));
        // The surface gives the raw bit, while GetPixel on the DC gives a colour.
        EXPECT_EQ(read.pixel(i, 0), cases[i].white ? 1u : 0u);
    }
    release(mono);
}

TEST_F(BitBltTest, ColourToMonochromeMarksSourceBackground) {
    HDC colour = memoryDC(3, 1);
    SetPixel(colour, 0, 0, RGB(10, 20, 30));
    SetPixel(colour, 1, 0, RGB(255, 255, 255));
    SetPixel(colour, 2, 0, RGB(0, 0, 0));
    // Here the colour DC is the source, and it is the source's background that decides.
    SetBkColor(colour, RGB(10, 20, 30));
    HDC mono = memoryDC(3, 1, true);
    BitBlt(mono, 0, 0, 3, 1, colour, 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(mono, 0, 0), RGB(255, 255, 255)); // equal to the background: 1
    EXPECT_EQ(GetPixel(mono, 1, 0), RGB(0, 0, 0));       // white but not the background: 0
    EXPECT_EQ(GetPixel(mono, 2, 0), RGB(0, 0, 0));
    release(mono);
    release(colour);
}

TEST_F(BitBltTest, RandomBlitsMatchPerPixelReferenceWithClipping) {
    // The fixed seed makes each run draw the same pixels, so a failure can be repeated.
    std::mt19937 rng(4242);
    const int w = 24, h = 16;
    const DWORD rops[] = {SRCCOPY, SRCAND, SRCPAINT, SRCINVERT, SRCERASE, NOTSRCCOPY, MERGEPAINT, 0x00B8074Au};
    HDC src = memoryDC(w, h), dst = memoryDC(w, h);
    HBRUSH brush = CreateSolidBrush(RGB(0x5A, 0xA5, 0x3C));
    HGDIOBJ oldBrush = SelectObject(dst, brush);
    for (DWORD rop : rops) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                SetPixel(src, x, y, rng() & 0xFFFFFF);
                SetPixel(dst, x, y, rng() & 0xFFFFFF);
            }
        COLORREF before[h][w], source[h][w];
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Read back from the surfaces, so the reference starts from what they really hold.
                before[y][x] = GetPixel(dst, x, y);
                source[y][x] = GetPixel(src, x, y);
            }
        IntersectClipRect(dst, 2, 1, 20, 14);
        // The source rectangle runs past the source's right edge.
        BitBlt(dst, 5, 3, 12, 9, src, 15, 4, rop);
        // Without this the next round's SetPixel calls would be clipped and leave old pixels
        // behind.
        SelectClipRgn(dst, 0);
        uint8_t op = static_cast<uint8_t>(rop >> 16);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                COLORREF expected = before[y][x];
                int sx = x - 5 + 15, sy = y - 3 + 4;
                // Destination rectangle, clip box and source edge must all admit the pixel. The
                // source column is x + 10 and must be below 24, so columns 14 to 16 have no source
                // and keep their old colour.
                bool inside = x >= 5 && x < 17 && y >= 3 && y < 12 && x >= 2 && x < 20 && y >= 1 && y < 14 && sx < w;
                if (inside) {
                    COLORREF p = RGB(0x5A, 0xA5, 0x3C), s = source[sy][sx], d = before[y][x];
                    expected = 0;
                    for (int b = 0; b < 24; ++b) {
                        // Pattern, source and destination bits form a number from 0 to 7, which
                        // picks a bit of the operation byte. SRCCOPY has 0xCC there, with bits 2,
                        // 3, 6 and 7 set: the cases where the source bit is 1.
                        unsigned i = (((p >> b) & 1) << 2) | (((s >> b) & 1) << 1) | ((d >> b) & 1);
                        expected |= ((op >> i) & 1u) << b;
                    }
                }
                ASSERT_EQ(GetPixel(dst, x, y), expected) << std::hex << rop << std::dec << " at " << x << "," << y;
            }
    }
    // The brush must be out of the DC before it is deleted.
    SelectObject(dst, oldBrush);
    DeleteObject(brush);
    release(src);
    release(dst);
}

TEST_F(BitBltTest, RefusesMissingSourceAndStaleHandles) {
    HDC dst = memoryDC(4, 4);
    EXPECT_FALSE(BitBlt(dst, 0, 0, 4, 4, 0, 0, 0, SRCCOPY));
    // BLACKNESS reads no source, so the same call without a source DC succeeds.
    EXPECT_TRUE(BitBlt(dst, 0, 0, 4, 4, 0, 0, 0, BLACKNESS));
    EXPECT_EQ(GetPixel(dst, 3, 3), RGB(0, 0, 0));
    EXPECT_FALSE(BitBlt(0x7777, 0, 0, 4, 4, dst, 0, 0, SRCCOPY));
    // PatBlt has no source to give, so an operation that needs one is refused.
    EXPECT_FALSE(PatBlt(dst, 0, 0, 2, 2, SRCCOPY));
    release(dst);
}

} // namespace
