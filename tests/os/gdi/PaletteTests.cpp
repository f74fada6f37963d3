// Logical palettes, their realisation into the 8-bit screen's system
// palette, animation, resizing, UpdateColors, and palette colours on the
// true-colour screen.
#include "DibTestSupport.h"
#include "GdiFixture.h"

namespace {

using dibtest::GlobalBytes;

// A LOGPALETTE of the entries, in a global block of exactly its size.
std::vector<uint8_t> logPalette(const std::vector<PALETTEENTRY>& entries, WORD version = 0x300) {
    std::vector<uint8_t> block(4 + 4 * entries.size());
    auto* lp = reinterpret_cast<LOGPALETTE*>(block.data());
    lp->palVersion = version;
    lp->palNumEntries = static_cast<WORD>(entries.size());
    std::copy(entries.begin(), entries.end(), lp->palPalEntry);
    return block;
}

HPALETTE makePalette(const std::vector<PALETTEENTRY>& entries) {
    GlobalBytes block(logPalette(entries));
    return CreatePalette(reinterpret_cast<const LOGPALETTE*>(block.data()));
}

// Colours the static ones do not have: red 40, green i, blue 77 + i / 256.
std::vector<PALETTEENTRY> ownColours(int n, BYTE flags = 0) {
    std::vector<PALETTEENTRY> out;
    for (int i = 0; i < n; ++i)
        out.push_back({40, static_cast<BYTE>(i), static_cast<BYTE>(77 + i / 256), flags});
    return out;
}

class Palettes : public GdiFixture {};

TEST_F(Palettes, CreatePaletteTakesUpTo65535EntriesHeldToItsBlock) {
    std::vector<PALETTEENTRY> many(65535, PALETTEENTRY{1, 2, 3, 0});
    many[65534] = {9, 8, 7, 0};
    std::vector<uint8_t> bytes = logPalette(many);
    GlobalBytes block(bytes);
    HPALETTE palette = CreatePalette(reinterpret_cast<const LOGPALETTE*>(block.data()));
    ASSERT_NE(palette, 0);
    WORD count = 0;
    EXPECT_EQ(GetObject(palette, sizeof count, &count), 2);
    EXPECT_EQ(count, 65535);
    PALETTEENTRY tail[10];
    EXPECT_EQ(GetPaletteEntries(palette, 65530, 10, tail), 5u);
    EXPECT_EQ(tail[4].peRed, 9);
    EXPECT_EQ(GetPaletteEntries(palette, 0, 0, nullptr), 65535u);
    DeleteObject(palette);

    bytes.resize(bytes.size() - 1); // the last entry cut short
    GlobalBytes shortBlock(bytes);
    EXPECT_EQ(CreatePalette(reinterpret_cast<const LOGPALETTE*>(shortBlock.data())), 0);
    GlobalBytes oldVersion(logPalette({{1, 2, 3, 0}}, 0x200));
    EXPECT_EQ(CreatePalette(reinterpret_cast<const LOGPALETTE*>(oldVersion.data())), 0);
    GlobalBytes empty(logPalette({}));
    EXPECT_EQ(CreatePalette(reinterpret_cast<const LOGPALETTE*>(empty.data())), 0);
    EXPECT_EQ(CreatePalette(nullptr), 0);
}

TEST_F(Palettes, OnTheTrueColourScreenRealisingChangesNothingAndPaletteColoursAreExact) {
    HDC dc = memoryDC(4, 1);
    HPALETTE palette = makePalette({{10, 20, 30, 0}, {200, 100, 50, 0}});
    EXPECT_NE(SelectPalette(dc, palette, FALSE), 0);
    EXPECT_EQ(RealizePalette(dc), 0u);
    EXPECT_EQ(GetSystemPaletteEntries(dc, 0, 256, nullptr), 0u);
    struct {
        COLORREF asked, shown;
    } cases[] = {
        {PALETTEINDEX(1), RGB(200, 100, 50)},
        {PALETTEINDEX(7), RGB(200, 100, 50)}, // past the end: the last entry
        {PALETTERGB(11, 21, 31), RGB(11, 21, 31)},
        {RGB(1, 2, 3), RGB(1, 2, 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetNearestColor(dc, c.asked), c.shown);
        HBRUSH brush = CreateSolidBrush(c.asked);
        RECT r{0, 0, 1, 1};
        FillRect(dc, &r, brush);
        EXPECT_EQ(GetPixel(dc, 0, 0), c.shown);
        DeleteObject(brush);
    }
    EXPECT_EQ(GetNearestPaletteIndex(palette, RGB(190, 90, 60)), 1u);
    SelectPalette(dc, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
    DeleteObject(palette);
    release(dc);
}

class PalettesOnPaletteScreen : public GdiFixture {
protected:
    void SetUp() override { startWith(host::PixelFormat::Indexed8); }
    UINT realize(HPALETTE palette, BOOL background) {
        SelectPalette(screen(), palette, background);
        return RealizePalette(screen());
    }
    dibtest::Rgb system(int index) {
        PALETTEENTRY e;
        GetSystemPaletteEntries(screen(), static_cast<UINT>(index), 1, &e);
        return {e.peRed, e.peGreen, e.peBlue};
    }
    // The system index a palette entry shows as.
    int indexOf(HPALETTE palette, int entry) {
        SelectPalette(screen(), palette, TRUE);
        RECT r{0, 0, 1, 1};
        HBRUSH brush = CreateSolidBrush(PALETTEINDEX(entry));
        FillRect(screen(), &r, brush);
        DeleteObject(brush);
        return host_->screen().pixels[0];
    }
};

TEST_F(PalettesOnPaletteScreen, RealisationCountsTheSystemEntriesItChanges) {
    std::vector<PALETTEENTRY> a = ownColours(20);
    a[3] = {255, 0, 0, 0};           // a static colour: no entry of its own
    a[4] = a[5] = {1, 2, 3, 0};      // one entry for both
    a[6] = {1, 2, 3, PC_NOCOLLAPSE}; // but this one takes its own
    a[7] = {250, 0, 0, PC_EXPLICIT}; // system index 250
    HPALETTE pa = makePalette(a);
    // 15 colours of their own, one shared by two entries, one that is not
    // shared: 17 entries.
    EXPECT_EQ(realize(pa, FALSE), 17u);
    EXPECT_EQ(indexOf(pa, 3), 249);
    EXPECT_EQ(indexOf(pa, 4), indexOf(pa, 5));
    EXPECT_NE(indexOf(pa, 6), indexOf(pa, 4));
    EXPECT_EQ(indexOf(pa, 7), 250);
    EXPECT_EQ(realize(pa, FALSE), 0u) << "realised again, nothing changes";

    // In the background another palette finds what is there and takes
    // only free entries; A keeps its own.
    std::vector<PALETTEENTRY> b = ownColours(300);
    HPALETTE pb = makePalette(b);
    // 15 of B's colours are A's; of the 285 others, 219 find a free entry.
    EXPECT_EQ(realize(pb, TRUE), 219u);
    EXPECT_EQ(system(10), (dibtest::Rgb{40, 0, 77}));
    // What found no entry shows as the nearest colour in use.
    int last = indexOf(pb, 299);
    EXPECT_LT(dibtest::distance(system(last), {40, 43, 78}), 30);

    // In the foreground B takes every free entry; A must realise again.
    EXPECT_GT(realize(pb, FALSE), 0u);
    EXPECT_EQ(realize(pb, FALSE), 0u);
    DeleteObject(pa);
    DeleteObject(pb);
}

TEST_F(PalettesOnPaletteScreen, AnimationChangesReservedEntriesOnTheScreenAtOnce) {
    std::vector<PALETTEENTRY> entries = {{40, 1, 77, PC_RESERVED}, {40, 2, 77, 0}, {40, 3, 77, PC_RESERVED}};
    HPALETTE palette = makePalette(entries);
    EXPECT_EQ(realize(palette, FALSE), 3u);
    int reserved = indexOf(palette, 0), plain = indexOf(palette, 1);
    PALETTEENTRY next[3] = {{9, 9, 9, 0}, {8, 8, 8, 0}, {7, 7, 7, 0}};
    AnimatePalette(palette, 0, 3, next);
    EXPECT_EQ(host_->paletteEntry(reserved).red, 9);
    EXPECT_EQ(host_->paletteEntry(plain).red, 40) << "only PC_RESERVED entries animate";
    PALETTEENTRY now[3];
    GetPaletteEntries(palette, 0, 3, now);
    EXPECT_EQ(now[0].peRed, 9);
    EXPECT_EQ(now[1].peRed, 40);
    // Once another palette has taken the entry in the foreground, animating
    // leaves it alone.
    HPALETTE other = makePalette(ownColours(5));
    realize(other, FALSE);
    dibtest::Rgb taken = system(reserved);
    PALETTEENTRY again[1] = {{1, 1, 1, 0}};
    AnimatePalette(palette, 0, 1, again);
    EXPECT_EQ(system(reserved), taken);
    DeleteObject(other);
    DeleteObject(palette);
}

TEST_F(PalettesOnPaletteScreen, ResizeAndSetEntries) {
    HPALETTE palette = makePalette(ownColours(4));
    EXPECT_TRUE(ResizePalette(palette, 6));
    PALETTEENTRY e[6];
    EXPECT_EQ(GetPaletteEntries(palette, 0, 6, e), 6u);
    EXPECT_EQ(e[3].peGreen, 3);
    EXPECT_EQ(e[5].peRed | e[5].peGreen | e[5].peBlue | e[5].peFlags, 0);
    EXPECT_TRUE(ResizePalette(palette, 2));
    EXPECT_EQ(GetPaletteEntries(palette, 0, 6, e), 2u);
    EXPECT_FALSE(ResizePalette(palette, 0));
    HPALETTE stock = static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
    EXPECT_FALSE(ResizePalette(stock, 30));
    PALETTEENTRY set[3] = {{5, 5, 5, 0}, {6, 6, 6, 0}, {7, 7, 7, 0}};
    EXPECT_EQ(SetPaletteEntries(palette, 1, 3, set), 1u) << "cut to the palette";
    EXPECT_EQ(SetPaletteEntries(stock, 0, 1, set), 0u);
    DeleteObject(palette);
}

TEST_F(PalettesOnPaletteScreen, UpdateColorsMapsPixelsToTheColoursTheyHad) {
    HPALETTE a = makePalette({{40, 100, 77, 0}, {200, 30, 30, 0}});
    realize(a, FALSE);
    int first = indexOf(a, 0);
    HBRUSH brush = CreateSolidBrush(PALETTEINDEX(1));
    RECT r{2, 0, 4, 2};
    FillRect(screen(), &r, brush);
    DeleteObject(brush);
    // B takes A's entries: the pixels now show B's colours.
    HPALETTE b = makePalette({{0, 0, 250, 0}, {200, 30, 31, 0}, {40, 100, 70, 0}});
    realize(b, FALSE);
    EXPECT_EQ(system(first), (dibtest::Rgb{0, 0, 250}));
    EXPECT_EQ(UpdateColors(screen()), 1);
    // Each pixel takes the entry now nearest to its old colour.
    EXPECT_EQ(system(host_->screen().pixels[0]), (dibtest::Rgb{40, 100, 70}));
    EXPECT_EQ(system(host_->screen().pixels[2]), (dibtest::Rgb{200, 30, 31}));
    SelectPalette(screen(), static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
    DeleteObject(a);
    DeleteObject(b);
}

TEST_F(PalettesOnPaletteScreen, PlainPaletteRgbAndIndexColours) {
    HPALETTE palette = makePalette({{40, 100, 77, 0}, {42, 100, 77, 0}});
    realize(palette, FALSE);
    HDC dc = screen();
    // A plain colour is the nearest static one; PALETTERGB the nearest entry.
    EXPECT_EQ(GetNearestColor(dc, RGB(41, 100, 77)), RGB(0, 128, 128));
    EXPECT_EQ(GetNearestColor(dc, PALETTERGB(41, 100, 77)), RGB(40, 100, 77)) << "the first of equally near";
    EXPECT_EQ(GetNearestColor(dc, PALETTEINDEX(1)), RGB(42, 100, 77));
    EXPECT_EQ(GetNearestPaletteIndex(palette, RGB(41, 100, 77)), 0u);
    SelectPalette(dc, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
    DeleteObject(palette);
}

} // namespace
