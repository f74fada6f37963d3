// Object ownership (select, delete, stock objects, one DC per bitmap),
// saved DC states, descriptions, bitmap bits and bitmaps from resources.
#include "GdiFixture.h"

#include <cstring>
#include <vector>

namespace {

// These tests follow GDI objects from creation to deletion, watching live handle counts and return
// values to see who still holds an object. They cover selection and saved DC states, the
// descriptions and pixel data of bitmaps, size limits, bitmaps built from resource bytes, and
// region arithmetic. The last test shuts GDI down with objects still selected and starts it again,
// so handles from before the shutdown must not be used as live ones afterwards.
class Objects : public GdiFixture {};

// The sum runs over nine handle kinds. By default the system's own objects are left out, so a test
// can expect zero before it creates anything and again after it has cleaned up.
uint32_t programObjects(bool includeSystem = false) {
    uint32_t n = 0;
    for (auto kind : {kernel::HandleKind::Pen, kernel::HandleKind::Brush, kernel::HandleKind::Font,
                      kernel::HandleKind::Bitmap, kernel::HandleKind::Region, kernel::HandleKind::Palette,
                      kernel::HandleKind::DeviceContext, kernel::HandleKind::Icon, kernel::HandleKind::Cursor})
        n += kernel::liveHandleCount(kind, includeSystem);
    return n;
}

TEST_F(Objects, SelectedObjectsCannotBeDeletedAndStockObjectsStay) {
    EXPECT_EQ(programObjects(), 0u) << "stock objects are the system's";
    HDC dc = CreateCompatibleDC(0);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    HBRUSH brush = CreateHatchBrush(HS_CROSS, RGB(4, 5, 6));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    EXPECT_EQ(oldPen, GetStockObject(BLACK_PEN));
    SelectObject(dc, brush);
    EXPECT_FALSE(DeleteObject(pen));
    EXPECT_FALSE(DeleteObject(brush));

    // The saved state holds the pen and brush as well as the current one does. Selecting the old
    // pen afterwards therefore frees the pen only from the current state, and deleting it must
    // still fail.
    EXPECT_EQ(SaveDC(dc), 1);
    SelectObject(dc, oldPen);
    EXPECT_FALSE(DeleteObject(pen)) << "still held by the saved state";
    SetTextColor(dc, RGB(9, 9, 9));
    // -1 restores the most recent save and removes it. That brings back the pen and the black text
    // colour, and leaves no level 1 for the second RestoreDC to find.
    EXPECT_TRUE(RestoreDC(dc, -1));
    EXPECT_EQ(SelectObject(dc, oldPen), pen);
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_FALSE(RestoreDC(dc, 1));
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_EQ(SelectObject(dc, pen), 0) << "a deleted handle is refused";

    // Deleting a stock object reports success but does nothing. GetObject with a null buffer then
    // serves as a test of life, since it returns nonzero for a valid handle.
    EXPECT_TRUE(DeleteObject(GetStockObject(WHITE_BRUSH)));
    EXPECT_NE(GetObject(GetStockObject(WHITE_BRUSH), 0, nullptr), 0) << "stock objects survive DeleteObject";
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_TRUE(DeleteObject(brush)) << "DeleteDC deselects";
    EXPECT_EQ(programObjects(), 0u);
}

TEST_F(Objects, BitmapIsSelectedIntoOneDCAtATime) {
    HDC a = CreateCompatibleDC(0), b = CreateCompatibleDC(0);
    HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, nullptr);
    HGDIOBJ def = SelectObject(a, bitmap);
    EXPECT_NE(def, 0);
    // The bitmap is still in a, so b refuses it with 0 and keeps its own. It becomes free for b
    // only once a has taken its default bitmap back.
    EXPECT_EQ(SelectObject(b, bitmap), 0);
    EXPECT_FALSE(DeleteObject(bitmap));
    EXPECT_EQ(SelectObject(a, def), bitmap);
    EXPECT_NE(SelectObject(b, bitmap), 0);
    // def came from a, which still has it selected, yet b accepts it too: the default bitmap is
    // not bound to one DC. The successful delete that follows shows that b let go of the test's
    // bitmap.
    SelectObject(b, def);
    EXPECT_TRUE(DeleteObject(bitmap));
    DeleteDC(a);
    DeleteDC(b);
}

TEST_F(Objects, DescriptionsAndBitmapBits) {
    HBITMAP mono = CreateBitmap(10, 3, 1, 1, nullptr);
    BITMAP bm;
    ASSERT_EQ(GetObject(mono, sizeof bm, &bm), 14);
    EXPECT_EQ(bm.bmWidth, 10);
    EXPECT_EQ(bm.bmHeight, 3);
    // Rows are padded to 16 bits, so 10 one-bit pixels take 2 bytes and the three rows take 6.
    EXPECT_EQ(bm.bmWidthBytes, 2);
    EXPECT_EQ(bm.bmPlanes, 1);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    // The highest bit is the leftmost pixel and a set bit reads as white. 0xA5 starts with 1, 0,
    // giving white then black; 0x40 in the last row sets pixel 9. The six unused bits of each row
    // are zero, so the comparison does not depend on padding being kept.
    const uint8_t bits[6] = {0xA5, 0x80, 0xFF, 0xC0, 0x01, 0x40};
    EXPECT_EQ(SetBitmapBits(mono, sizeof bits, bits), 6);
    uint8_t back[6] = {};
    EXPECT_EQ(GetBitmapBits(mono, sizeof back, back), 6);
    EXPECT_EQ(std::memcmp(bits, back, 6), 0);
    HDC dc = CreateCompatibleDC(0);
    HGDIOBJ def = SelectObject(dc, mono);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 8, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 9, 2), RGB(255, 255, 255));
    SelectObject(dc, def);
    DeleteDC(dc);

    HBITMAP colour = CreateCompatibleBitmap(screen(), 5, 2);
    GetObject(colour, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    // Five pixels of 4 bytes each make 20, which needs no padding.
    EXPECT_EQ(bm.bmWidthBytes, 20);
    EXPECT_EQ(CreateBitmap(4, 4, 1, 24, nullptr), 0) << "another layout cannot be read";
    EXPECT_EQ(CreateBitmap(0, 4, 1, 1, nullptr), 0);

    LOGPEN lp;
    HPEN pen = CreatePen(PS_DOT, 1, RGB(7, 8, 9));
    ASSERT_EQ(GetObject(pen, sizeof lp, &lp), static_cast<INT>(sizeof(LOGPEN)));
    EXPECT_EQ(lp.lopnStyle, PS_DOT);
    EXPECT_EQ(lp.lopnColor, RGB(7, 8, 9));
    LOGFONT lf;
    HFONT font = CreateFont(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
    // 50 bytes is the 16-bit LOGFONT: five 2-byte numbers, eight single bytes and a face name of
    // 32.
    ASSERT_EQ(GetObject(font, sizeof lf, &lf), 50);
    EXPECT_EQ(lf.lfHeight, -11);
    EXPECT_STREQ(lf.lfFaceName, "MS Sans Serif");
    for (HGDIOBJ o : {static_cast<HGDIOBJ>(mono), static_cast<HGDIOBJ>(colour), pen, font})
        EXPECT_TRUE(DeleteObject(o));
}

// Pixels past the largest global memory block (1 GiB) are refused with 0,
// as the platform's own allocation would be, and nothing throws: not the
// bitmap calls, nor a stretch that would need a converted copy that large.
TEST_F(Objects, PixelsPastTheLargestGlobalBlockAreRefused) {
    struct Case {
        const char* call;
        int width, height;
        bool compatible;
    };
    // At 4 bytes a pixel, 16384 x 16384 is exactly 1 GiB, so a single extra row or column is
    // enough to be refused. 32767 x 32767 needs 4,294,705,156 bytes, just below what 32 bits can
    // hold.
    const Case cases[] = {
        {"CreateCompatibleBitmap 32767 x 32767", 32767, 32767, true},
        {"CreateCompatibleBitmap one row past 1 GiB", 16384, 16385, true},
        {"CreateBitmap 32 bits 32767 x 32767", 32767, 32767, false},
        {"CreateBitmap 32 bits one column past 1 GiB", 16385, 16384, false},
    };
    for (const Case& c : cases) {
        HBITMAP made = 0;
        EXPECT_NO_THROW(made = c.compatible ? CreateCompatibleBitmap(screen(), c.width, c.height)
                                            : CreateBitmap(c.width, c.height, 1, 32, nullptr))
            << c.call;
        EXPECT_EQ(made, 0) << c.call;
    }
    // A monochrome bitmap of the largest size fits (a byte a pixel); its
    // stretch onto true colour would need four times that.
    HBITMAP mono = CreateBitmap(32767, 32767, 1, 1, nullptr);
    ASSERT_NE(mono, 0);
    HDC from = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(from, mono);
    HDC to = memoryDC(8, 8);
    // Starting from TRUE means that the call itself has to report the failure; a value left unset
    // would not pass.
    BOOL stretched = TRUE;
    EXPECT_NO_THROW(stretched = StretchBlt(to, 0, 0, 8, 8, from, 0, 0, 32767, 32767, SRCCOPY));
    EXPECT_FALSE(stretched);
    release(to);
    SelectObject(from, old);
    DeleteDC(from);
    DeleteObject(mono);
}

// A 4-bit packed bitmap, 3 x 2, bottom-up, as the resource compiler writes it.
std::vector<uint8_t> fourBitDib(uint32_t headerWidth, bool truncate) {
    std::vector<uint8_t> d(40 + 16 * 4 + 2 * 4, 0);
    // Values are written byte by byte, lowest first, so the layout does not depend on the host's
    // byte order.
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            d[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    put32(0, 40);
    put32(4, headerWidth);
    put32(8, 2);
    // These are the low bytes of the 16-bit plane count and bits per pixel. Their high bytes are
    // already zero.
    d[12] = 1;
    d[14] = 4;
    for (int i = 0; i < 16; ++i) { // index i: blue = i * 16, red = 255 - i * 16
        d[40 + i * 4 + 0] = static_cast<uint8_t>(i * 16);
        d[40 + i * 4 + 2] = static_cast<uint8_t>(255 - i * 16);
    }
    size_t bits = 40 + 64;
    // The high half of each byte is the left pixel. A row's 12 bits are padded to 4 bytes, which
    // is why the top row starts at offset 4.
    d[bits + 0] = 0x12; // bottom row: 1, 2, 3
    d[bits + 1] = 0x30;
    d[bits + 4] = 0xF0; // top row: 15, 0, 0
    if (truncate)
        d.resize(d.size() - 3);
    return d;
}

TEST_F(Objects, LoadBitmapReadsFourBitResourcesAndRefusesBadOnes) {
    std::vector<uint8_t> good = fourBitDib(3, false), wide = fourBitDib(0x40000, false),
                         shortened = fourBitDib(3, true);
    // Each entry gives type 2, a bitmap, and a number from 1 to 3. The entries point into the
    // vectors' bytes, so the vectors must stay alive and unchanged while bitmaps are loaded.
    kernel::ResourceEntry entries[] = {
        {{2, nullptr}, {1, nullptr}, 0, good.data(), static_cast<uint32_t>(good.size())},
        {{2, nullptr}, {2, nullptr}, 0, wide.data(), static_cast<uint32_t>(wide.size())},
        {{2, nullptr}, {3, nullptr}, 0, shortened.data(), static_cast<uint32_t>(shortened.size())},
    };
    kernel::ResourceModuleData module{"TEST", entries, 3};
    HINSTANCE instance = kernel::registerModule(&module, "test.exe");

    HBITMAP bitmap = LoadBitmap(instance, MAKEINTRESOURCE(1));
    ASSERT_NE(bitmap, 0);
    BITMAP bm;
    GetObject(bitmap, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 3);
    EXPECT_EQ(bm.bmHeight, 2);
    HDC dc = CreateCompatibleDC(0);
    HGDIOBJ def = SelectObject(dc, bitmap);
    // The stored rows run upwards, so the top left pixel comes from the second row: index 15, with
    // blue 240 and red 15. The next two checks read indices 1 and 3 from the bottom row.
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255 - 240, 0, 240));
    EXPECT_EQ(GetPixel(dc, 0, 1), RGB(255 - 16, 0, 16));
    EXPECT_EQ(GetPixel(dc, 2, 1), RGB(255 - 48, 0, 48));
    SelectObject(dc, def);
    DeleteDC(dc);
    DeleteObject(bitmap);

    // 0x40000 has zero in its low 16 bits, so the whole 32-bit width has to be checked before it
    // is narrowed.
    EXPECT_EQ(LoadBitmap(instance, MAKEINTRESOURCE(2)), 0) << "width beyond 16 bits";
    EXPECT_EQ(LoadBitmap(instance, MAKEINTRESOURCE(3)), 0) << "bits shorter than the header says";
    EXPECT_EQ(LoadBitmap(instance, MAKEINTRESOURCE(4)), 0);
}

TEST_F(Objects, RegionObjects) {
    // c starts empty and is overwritten by each CombineRgn below, so a check depends only on the
    // latest combination.
    HRGN a = CreateRectRgn(0, 0, 10, 10), b = CreateRectRgn(5, 5, 15, 15), c = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(c, a, b, RGN_AND), SIMPLEREGION);
    RECT box;
    GetRgnBox(c, &box);
    EXPECT_EQ(box.left, 5);
    EXPECT_EQ(box.right, 10);
    // XOR leaves out the overlap from (5, 5) to (10, 10). That excludes (7, 7), while (12, 12)
    // lies in b alone.
    EXPECT_EQ(CombineRgn(c, a, b, RGN_XOR), COMPLEXREGION);
    EXPECT_FALSE(PtInRegion(c, 7, 7));
    EXPECT_TRUE(PtInRegion(c, 12, 12));
    EXPECT_EQ(CombineRgn(c, a, a, RGN_DIFF), NULLREGION);
    EXPECT_EQ(CombineRgn(c, a, 0, RGN_COPY), SIMPLEREGION);
    EXPECT_TRUE(EqualRgn(a, c));
    EXPECT_EQ(OffsetRgn(c, 3, 0), SIMPLEREGION);
    EXPECT_FALSE(EqualRgn(a, c));
    // After the move c spans x from 3 to 13, with the right edge exclusive, so it shares only
    // column 12 with the probe. A partial overlap is enough.
    RECT probe{12, 0, 14, 2};
    EXPECT_TRUE(RectInRegion(c, &probe));
    ASSERT_NE(gdi::regionOf(c), nullptr);
    EXPECT_EQ(gdi::regionOf(c)->bounds(), (gdi::IntRect{3, 0, 13, 10}));
    // A handle of another kind gives a null pointer, not a region.
    EXPECT_EQ(gdi::regionOf(GetStockObject(WHITE_BRUSH)), nullptr);
    for (HRGN r : {a, b, c})
        DeleteObject(r);
    EXPECT_EQ(CombineRgn(a, b, c, RGN_OR), ERROR);
}

TEST_F(Objects, ShutdownFreesWhatTheProgramLeft) {
    HBRUSH brush = CreateSolidBrush(RGB(1, 1, 1));
    HDC dc = CreateCompatibleDC(0);
    HICON icon = LoadIcon(0, IDI_APPLICATION);
    SelectObject(dc, brush);
    RECT r{0, 0, 2, 2};
    FillRect(screen(), &r, brush);
    // The icon is not counted because it belongs to the system. The brush is still selected into
    // the memory DC, so shutdown has to free objects that are in use.
    EXPECT_EQ(programObjects(), 3u) << "the brush, the memory DC and the screen DC";
    gdi::shutdown();
    EXPECT_EQ(programObjects(true), 0u) << "the system's objects go too";

    // Until the next start every call refuses, whatever it is handed.
    EXPECT_EQ(GetStockObject(SYSTEM_FONT), 0);
    EXPECT_EQ(CreateSolidBrush(RGB(1, 1, 1)), 0);
    EXPECT_EQ(CreateCompatibleDC(0), 0);
    EXPECT_EQ(LoadIcon(0, IDI_APPLICATION), 0);
    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_BRUSH)), 0);
    EXPECT_FALSE(DrawIcon(dc, 0, 0, icon));
    EXPECT_TRUE(gdi::takeScreenDirty().isEmpty());
    gdi::flushScreen();

    gdi::startup();
    // The fixture's screen DC handle died with the shutdown. It is cleared so that screen() below
    // does not hand out the old one.
    screenDC_ = 0;
    EXPECT_NE(GetStockObject(SYSTEM_FONT), 0);
    HICON again = LoadIcon(0, IDI_APPLICATION);
    EXPECT_NE(again, 0);
    EXPECT_NE(GetObject(GetStockObject(WHITE_BRUSH), 0, nullptr), 0);
    EXPECT_TRUE(DrawIcon(screen(), 0, 0, again)) << "no handle of the last start is taken for the new one";
}

} // namespace
