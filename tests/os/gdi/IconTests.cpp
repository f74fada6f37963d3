// Icons and cursors: system images, icons from a module's resources, drawing
// through the mask, and the cursor image handed to the host.
#include "GdiFixture.h"

#include <vector>

namespace {

// Builds icon and cursor data by hand and checks the pixels that DrawIcon leaves and the ARGB
// image that cursorImage returns. One test registers a module whose resources are two images and a
// directory naming them, loads the icon by number and draws it over white and grey. The others
// take the system's images or create a cursor from two bit masks. The handle counts tell shared
// images, which are not counted as live, from created ones, which count until they are destroyed.
constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF Black = RGB(0, 0, 0);

class Icons : public GdiFixture {};

// A 32 x 32 16-colour icon image: colour 1 (dark red) everywhere, except the
// top row (mask 1, colour 0: transparent) and the second row (mask 1, white:
// inverting).
std::vector<uint8_t> iconImage(int side, int bits) {
    // Rows are padded to 32 bits: a side of 16 at 4 bits takes 8 bytes of colour and 4 of mask, a
    // side of 32 takes 16 and 4.
    int rowBytes = ((side * bits + 31) / 32) * 4, maskRow = ((side + 31) / 32) * 4;
    // A 40-byte header, 16 palette entries of 4 bytes, then the colour rows and the mask rows. For
    // a side of 32 that is 104 + 20 * 32 = 744 bytes.
    std::vector<uint8_t> d(40 + 16 * 4 + static_cast<size_t>(rowBytes + maskRow) * side, 0);
    d[0] = 40;
    d[4] = static_cast<uint8_t>(side);
    // An icon's header gives twice the height, because it counts the colour rows and the mask rows
    // together.
    d[8] = static_cast<uint8_t>(side * 2);
    d[12] = 1;
    d[14] = static_cast<uint8_t>(bits);
    // Palette entries are stored blue, green, red, so the red byte is at offset 2.
    d[40 + 1 * 4 + 2] = 128; // colour 1: RGB(128, 0, 0)
    for (int k = 0; k < 3; ++k)
        d[40 + 15 * 4 + k] = 255; // colour 15: white
    size_t xorStart = 40 + 64, maskStart = xorStart + static_cast<size_t>(rowBytes) * side;
    for (int y = 0; y < side; ++y) {
        // Rows are stored from the bottom up, so the top row, y = 0, goes last in both parts.
        size_t row = xorStart + static_cast<size_t>(side - 1 - y) * rowBytes;
        size_t mask = maskStart + static_cast<size_t>(side - 1 - y) * maskRow;
        uint8_t index = y == 0 ? 0 : y == 1 ? 15 : 1;
        // Four bits a pixel, so one byte holds two pixels of the same index: 1 becomes 0x11 and 15
        // becomes 0xFF.
        for (int x = 0; x < side; x += 2)
            d[row + x / 2] = static_cast<uint8_t>(index << 4 | index);
        // Where the mask is 1 the destination is kept and the colour is XORed onto it: black
        // leaves it as it was, white inverts it.
        if (y < 2)
            for (int b = 0; b < maskRow; ++b)
                d[mask + b] = 0xFF;
    }
    return d;
}

TEST_F(Icons, ModuleIconPicksThirtyTwoPixelImageAndDrawsThroughMask) {
    std::vector<uint8_t> small = iconImage(16, 4), large = iconImage(32, 4);
    // Directory: the 16 x 16 image first, then the 32 x 32 one.
    std::vector<uint8_t> dir = {0, 0, 1, 0, 2, 0};
    // One 14-byte directory entry, low bytes first: width, height, colours, a reserved byte,
    // planes, bits a pixel, a 4-byte size and the number of the image. Only two bytes of the size
    // are filled, which is enough here: 744 is stored as E8 02.
    auto entry = [&](int side, uint16_t id, size_t size) {
        uint8_t e[14] = {static_cast<uint8_t>(side),
                         static_cast<uint8_t>(side),
                         16,
                         0,
                         1,
                         0,
                         4,
                         0,
                         static_cast<uint8_t>(size),
                         static_cast<uint8_t>(size >> 8),
                         0,
                         0,
                         static_cast<uint8_t>(id),
                         0};
        dir.insert(dir.end(), e, e + 14);
    };
    entry(16, 1, small.size());
    entry(32, 2, large.size());
    // The table keeps raw pointers into the vectors, so it is made once the directory is complete;
    // a later insert could move the bytes. Types 3 and 14 are the images and the directory that
    // refers to them by number.
    kernel::ResourceEntry entries[] = {
        {{3, nullptr}, {1, nullptr}, 0, small.data(), static_cast<uint32_t>(small.size())},
        {{3, nullptr}, {2, nullptr}, 0, large.data(), static_cast<uint32_t>(large.size())},
        {{14, nullptr}, {128, nullptr}, 0, dir.data(), static_cast<uint32_t>(dir.size())},
    };
    kernel::ResourceModuleData module{"ICONS", entries, 3};
    HINSTANCE instance = kernel::registerModule(&module, "icons.exe");

    HICON icon = LoadIcon(instance, MAKEINTRESOURCE(128));
    ASSERT_NE(icon, 0);
    EXPECT_EQ(LoadIcon(instance, MAKEINTRESOURCE(128)), icon) << "loaded once per module";
    EXPECT_EQ(kernel::liveHandleCount(kernel::HandleKind::Icon), 0u) << "kept by the system";
    // No directory has this number, so the load must fail instead of falling back to another icon.
    EXPECT_EQ(LoadIcon(instance, MAKEINTRESOURCE(129)), 0);

    HDC dc = memoryDC(40, 40);
    // Grey under the first two rows tells the mask's effects apart: the transparent row stays 128,
    // the inverted one becomes 255 - 128 = 127. On white, a transparent row could not be told from
    // an undrawn one.
    RECT band{0, 0, 40, 2};
    FillRect(dc, &band, GetStockObject(GRAY_BRUSH));
    EXPECT_TRUE(DrawIcon(dc, 4, 0, icon));
    EXPECT_EQ(GetPixel(dc, 4, 0), RGB(128, 128, 128)) << "transparent row";
    EXPECT_EQ(GetPixel(dc, 35, 1), RGB(127, 127, 127)) << "inverted row";
    EXPECT_EQ(GetPixel(dc, 4, 2), RGB(128, 0, 0));
    EXPECT_EQ(GetPixel(dc, 35, 31), RGB(128, 0, 0));
    EXPECT_EQ(GetPixel(dc, 36, 31), White) << "32 pixels wide";
    EXPECT_EQ(GetPixel(dc, 4, 32), White) << "32 pixels high";
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_EQ(LoadIcon(instance, MAKEINTRESOURCE(128)), icon) << "a shared icon outlives DestroyIcon";
    release(dc);
}

TEST_F(Icons, SystemIconsAndCursorsExist) {
    const LPCSTR icons[] = {IDI_APPLICATION, IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION, IDI_ASTERISK};
    const LPCSTR cursors[] = {IDC_ARROW, IDC_IBEAM,    IDC_WAIT,     IDC_CROSS,  IDC_UPARROW, IDC_SIZE,
                              IDC_ICON,  IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZEWE, IDC_SIZENS};
    HDC dc = memoryDC(32, 32);
    for (LPCSTR name : icons) {
        HICON icon = LoadIcon(0, name);
        ASSERT_NE(icon, 0);
        RECT all{0, 0, 32, 32};
        // The same DC serves every icon, so the one before has to be wiped out first.
        FillRect(dc, &all, GetStockObject(WHITE_BRUSH));
        DrawIcon(dc, 0, 0, icon);
        EXPECT_EQ(GetPixel(dc, 0, 0), White) << "corners are transparent";
        int changed = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                changed += GetPixel(dc, x, y) != White;
        EXPECT_GT(changed, 100);
    }
    for (LPCSTR name : cursors) {
        HCURSOR cursor = LoadCursor(0, name);
        ASSERT_NE(cursor, 0);
        std::vector<uint32_t> argb;
        int w, h, hx, hy;
        ASSERT_TRUE(gdi::cursorImage(cursor, argb, w, h, hx, hy));
        EXPECT_EQ(w, 32);
        EXPECT_EQ(h, 32);
        int opaque = 0;
        // The top byte is the alpha, and only fully opaque pixels count.
        for (uint32_t p : argb)
            opaque += (p >> 24) == 0xFF;
        EXPECT_GT(opaque, 10);
        EXPECT_GE(hx, 0);
        EXPECT_LT(hx, 32);
    }
    EXPECT_EQ(LoadCursor(0, MAKEINTRESOURCE(1)), 0);
    // The loads above must not leave handles behind that count as the program's own.
    EXPECT_EQ(kernel::liveHandleCount(kernel::HandleKind::Cursor), 0u);
    release(dc);
}

TEST_F(Icons, CursorImageOfArrowAndOfCreatedCursorWithInversion) {
    std::vector<uint32_t> argb;
    int w, h, hx, hy;
    ASSERT_TRUE(gdi::cursorImage(LoadCursor(0, IDC_ARROW), argb, w, h, hx, hy));
    EXPECT_EQ(hx, 0);
    EXPECT_EQ(hy, 0);
    // Pixels are stored row by row, 32 to a row, so index 2 * 32 + 1 is row 2, column 1. A
    // transparent pixel is 0 in all four bytes, not only in its alpha.
    EXPECT_EQ(argb[0], 0xFF000000u);
    EXPECT_EQ(argb[2 * 32 + 1], 0xFFFFFFFFu);
    EXPECT_EQ(argb[31], 0u);

    // 16 x 2: pixel 0 black, pixel 1 white, pixel 2 inverting, the rest
    // transparent.
    const uint8_t andBits[4] = {0x3F, 0xFF, 0xFF, 0xFF};
    const uint8_t xorBits[4] = {0x60, 0x00, 0x00, 0x00};
    HCURSOR cursor = CreateCursor(0, 1, 1, 16, 2, andBits, xorBits);
    ASSERT_NE(cursor, 0);
    EXPECT_EQ(kernel::liveHandleCount(kernel::HandleKind::Cursor), 1u);
    ASSERT_TRUE(gdi::cursorImage(cursor, argb, w, h, hx, hy));
    EXPECT_EQ(argb[0], 0xFF000000u);
    EXPECT_EQ(argb[1], 0xFFFFFFFFu);
    // An ARGB image cannot invert what lies under it, so the inverting pixel turns black and its
    // transparent neighbour white, which keeps it visible on any background. Pixel 5 is too far
    // away and stays transparent.
    EXPECT_EQ(argb[2], 0xFF000000u) << "inversion shows black";
    EXPECT_EQ(argb[3], 0xFFFFFFFFu) << "with a white rim";
    EXPECT_EQ(argb[5], 0u);
    // The refused call must leave the cursor alive, since DestroyCursor has to succeed right after
    // it.
    EXPECT_FALSE(DestroyIcon(cursor)) << "a cursor is not an icon";
    EXPECT_TRUE(DestroyCursor(cursor));
    EXPECT_FALSE(gdi::cursorImage(cursor, argb, w, h, hx, hy));
    EXPECT_EQ(kernel::liveHandleCount(kernel::HandleKind::Cursor), 0u);

    HDC dc = memoryDC(16, 2);
    RECT all{0, 0, 16, 2};
    // On black, the inverting pixel must come out white and the transparent one stay black.
    // DrawIcon really inverts, so the white rim of the ARGB image does not appear here.
    FillRect(dc, &all, GetStockObject(BLACK_BRUSH));
    cursor = CreateCursor(0, 1, 1, 16, 2, andBits, xorBits);
    // The hot spot at (1, 1) does not move the drawing: pixel 1 of the image lands on column 1.
    DrawIcon(dc, 0, 0, cursor);
    EXPECT_EQ(GetPixel(dc, 1, 0), White);
    EXPECT_EQ(GetPixel(dc, 2, 0), White) << "inverted black";
    EXPECT_EQ(GetPixel(dc, 3, 0), Black);
    DestroyCursor(cursor);
    release(dc);
}

} // namespace
