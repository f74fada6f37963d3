// The window manager's part in palette realisation: WM_PALETTECHANGED to
// every top-level window when the system palette changes, answers that
// realise again without nesting, background realisation for windows that
// are not active, and WM_QUERYNEWPALETTE on activation, on the 8-bit screen.
#include "UserFixture.h"

namespace {

class PaletteMessages : public UserFixture {
protected:
    sixteen::testing::PlatformSetup platformSetup() const override {
        sixteen::testing::PlatformSetup setup = UserFixture::platformSetup();
        setup.format = host::PixelFormat::Indexed8;
        return setup;
    }

    // A palette of n colours that the static ones do not have.
    HPALETTE makePalette(int n, int seed) {
        std::vector<uint8_t> block(4 + 4 * static_cast<size_t>(n));
        auto* lp = reinterpret_cast<LOGPALETTE*>(block.data());
        lp->palVersion = 0x300;
        lp->palNumEntries = static_cast<WORD>(n);
        for (int i = 0; i < n; ++i)
            lp->palPalEntry[i] = {static_cast<BYTE>(seed), static_cast<BYTE>(i), 77, 0};
        return CreatePalette(lp);
    }
    UINT realize(HWND window, HPALETTE palette, BOOL background) {
        HDC dc = GetDC(window);
        HPALETTE old = SelectPalette(dc, palette, background);
        UINT changed = RealizePalette(dc);
        SelectPalette(dc, old, TRUE);
        ReleaseDC(window, dc);
        return changed;
    }
    std::vector<std::pair<HWND, WPARAM>> paletteChanges() const {
        std::vector<std::pair<HWND, WPARAM>> out;
        for (const Recorded& r : rec.log)
            if (r.message == WM_PALETTECHANGED)
                out.push_back({r.hwnd, r.wParam});
        return out;
    }
};

TEST_F(PaletteMessages, EveryTopLevelWindowHearsOfAChangeAndNoneOfNoChange) {
    HWND a = create("A", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 150);
    HWND b = create("B", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 250, 10, 200, 150);
    HWND child = create("", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, b);
    SetActiveWindow(a);
    pump();
    rec.log.clear();
    HPALETTE palette = makePalette(12, 40);
    EXPECT_EQ(realize(a, palette, FALSE), 12u);
    auto changes = paletteChanges();
    ASSERT_EQ(changes.size(), 2u);
    for (const auto& [window, wParam] : changes) {
        EXPECT_TRUE(window == a || window == b);
        EXPECT_EQ(wParam, a);
    }
    EXPECT_EQ(rec.count(child, WM_PALETTECHANGED), 0) << "top-level windows only";
    rec.log.clear();
    EXPECT_EQ(realize(a, palette, FALSE), 0u);
    EXPECT_TRUE(paletteChanges().empty());
    DeleteObject(palette);
}

TEST_F(PaletteMessages, AnswersThatRealiseAgainComeInRoundsNotNested) {
    HWND a = create("A", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 150);
    HWND b = create("B", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 250, 10, 200, 150);
    SetActiveWindow(a);
    pump();
    HPALETTE pa = makePalette(10, 40), pb = makePalette(10, 90);
    int depth = 0, deepest = 0;
    // B realises its own palette in the background whenever another window
    // changed the system palette, as a palette-aware program does.
    rec.answers[WM_PALETTECHANGED] = [&](HWND hwnd, WPARAM wParam, LPARAM) -> LRESULT {
        deepest = std::max(deepest, ++depth);
        if (hwnd == b && wParam != b)
            realize(b, pb, TRUE);
        --depth;
        return 0;
    };
    rec.log.clear();
    EXPECT_EQ(realize(a, pa, FALSE), 10u);
    EXPECT_EQ(deepest, 1);
    std::vector<WPARAM> causes;
    for (const auto& change : paletteChanges())
        causes.push_back(change.second);
    // A's change to both, then B's own to both; B's second answer to A
    // changes nothing more.
    EXPECT_EQ(causes, (std::vector<WPARAM>{a, a, b, b}));
    DeleteObject(pa);
    DeleteObject(pb);
}

TEST_F(PaletteMessages, OnlyTheActiveWindowsFamilyRealisesInTheForeground) {
    HWND a = create("A", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 150);
    HWND aChild = create("", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, a);
    HWND b = create("B", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 250, 10, 200, 150);
    SetActiveWindow(a);
    pump();
    HPALETTE pa = makePalette(200, 40), pb = makePalette(100, 90);
    EXPECT_EQ(realize(aChild, pa, FALSE), 200u);
    // B asks for the foreground but is not active: only the 36 free entries.
    EXPECT_EQ(realize(b, pb, FALSE), 36u);
    PALETTEENTRY first;
    HDC dc = GetDC(a);
    GetSystemPaletteEntries(dc, 10, 1, &first);
    EXPECT_EQ(first.peRed, 40) << "A's colours keep their entries";
    ReleaseDC(a, dc);
    // Once B is active, its realisation frees A's entries.
    SetActiveWindow(b);
    pump();
    EXPECT_EQ(realize(b, pb, FALSE), 100u);
    DeleteObject(pa);
    DeleteObject(pb);
}

TEST_F(PaletteMessages, ActivationAsksTheWindowToRealiseFirst) {
    HWND a = create("A", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 150);
    HWND b = create("B", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 250, 10, 200, 150);
    SetActiveWindow(a);
    pump();
    rec.log.clear();
    SetActiveWindow(b);
    std::vector<UINT> seen = rec.messagesOf(b, {WM_QUERYNEWPALETTE, WM_NCACTIVATE, WM_ACTIVATE});
    EXPECT_EQ(seen, (std::vector<UINT>{WM_QUERYNEWPALETTE, WM_NCACTIVATE, WM_ACTIVATE}));
}

class TrueColourPaletteMessages : public UserFixture {};

TEST_F(TrueColourPaletteMessages, NoPaletteMessagesOnTheTrueColourScreen) {
    HWND a = create("A", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 150);
    HWND b = create("B", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 250, 10, 200, 150);
    SetActiveWindow(a);
    pump();
    SetActiveWindow(b);
    std::vector<uint8_t> block(8);
    auto* lp = reinterpret_cast<LOGPALETTE*>(block.data());
    lp->palVersion = 0x300;
    lp->palNumEntries = 1;
    lp->palPalEntry[0] = {1, 2, 3, 0};
    HPALETTE palette = CreatePalette(lp);
    HDC dc = GetDC(b);
    SelectPalette(dc, palette, FALSE);
    EXPECT_EQ(RealizePalette(dc), 0u);
    SelectPalette(dc, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
    ReleaseDC(b, dc);
    EXPECT_EQ(rec.count(a, WM_QUERYNEWPALETTE) + rec.count(b, WM_QUERYNEWPALETTE), 0);
    EXPECT_EQ(rec.count(a, WM_PALETTECHANGED) + rec.count(b, WM_PALETTECHANGED), 0);
    DeleteObject(palette);
}

} // namespace
