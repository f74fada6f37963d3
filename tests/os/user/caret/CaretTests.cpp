// The caret as a program uses it: made hidden, shown and hidden by count,
// moved, blinking by the clock on a timer of the system's own, drawn in
// each of its shapes by inverting the screen, kept through a repaint and
// gone with its window.
#include <gtest/gtest.h>

#include "../dialog/PlatformFixture.h"

using namespace dlgtest;

namespace {

class Caret : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        window = makeTopLevel();
        UpdateWindow(window);
    }
    uint32_t at(INT x, INT y) {
        POINT p{x, y};
        ClientToScreen(window, &p);
        return pixel(p.x, p.y);
    }
    // How many pixels of the rectangle are black (the white background
    // inverted).
    int black(INT x, INT y, INT w, INT h) {
        int n = 0;
        for (INT j = 0; j < h; ++j)
            for (INT i = 0; i < w; ++i)
                n += at(INT(x + i), INT(y + j)) == 0 ? 1 : 0;
        return n;
    }
    HWND window = 0;
};

} // namespace

TEST_F(Caret, ShowsAndHidesByCountAndMoves) {
    CreateCaret(window, 0, 2, 10);
    EXPECT_EQ(black(0, 0, 2, 10), 0); // made hidden
    ShowCaret(window);
    EXPECT_EQ(black(0, 0, 2, 10), 20);
    SetCaretPos(20, 30);
    EXPECT_EQ(black(0, 0, 2, 10), 0);
    EXPECT_EQ(black(20, 30, 2, 10), 20);
    POINT p{};
    GetCaretPos(&p);
    EXPECT_EQ(p.x, 20);
    EXPECT_EQ(p.y, 30);

    HideCaret(window);
    HideCaret(0); // whichever window has it
    EXPECT_EQ(black(20, 30, 2, 10), 0);
    ShowCaret(window);
    EXPECT_EQ(black(20, 30, 2, 10), 0);
    ShowCaret(window);
    EXPECT_EQ(black(20, 30, 2, 10), 20);
    ShowCaret(window); // more shows than hides change nothing
    HideCaret(window);
    EXPECT_EQ(black(20, 30, 2, 10), 0);
    ShowCaret(window);

    // Another window's calls leave it alone.
    HWND other = makeTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, "Other");
    SetWindowPos(other, 0, 500, 400, 100, 100, SWP_NOZORDER);
    UpdateWindow(window);
    HideCaret(other);
    EXPECT_EQ(black(20, 30, 2, 10), 20);

    DestroyCaret();
    EXPECT_EQ(black(20, 30, 2, 10), 0);
    GetCaretPos(&p);
    EXPECT_EQ(p.x, 0);
    ShowCaret(window); // no caret: nothing
    EXPECT_EQ(black(0, 0, 2, 10), 0);
}

TEST_F(Caret, BlinksOnASystemTimerTheProgramNeverSees) {
    SetCaretBlinkTime(200);
    EXPECT_EQ(GetCaretBlinkTime(), 200);
    CreateCaret(window, 0, 1, 8);
    ShowCaret(window);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        host().advanceClock(200);
        pump();
        seen.push_back(black(0, 0, 1, 8));
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 8, 0, 8}));
    EXPECT_TRUE(recordedOf(WM_TIMER).empty());
    EXPECT_TRUE(recordedOf(WM_SYSTIMER).empty());
    KillTimer(window, 1); // the program's ids are its own
    host().advanceClock(200);
    pump();
    EXPECT_EQ(black(0, 0, 1, 8), 0);

    // A move shows the caret at once, for a whole phase.
    host().advanceClock(100);
    SetCaretPos(5, 5);
    EXPECT_EQ(black(5, 5, 1, 8), 8);
    host().advanceClock(150);
    pump();
    EXPECT_EQ(black(5, 5, 1, 8), 8);
    host().advanceClock(50);
    pump();
    EXPECT_EQ(black(5, 5, 1, 8), 0);
}

TEST_F(Caret, EachShapeInvertsItsPixels) {
    // A width and height of 0 are a border's.
    CreateCaret(window, 0, 0, 0);
    SetCaretPos(10, 10);
    ShowCaret(window);
    EXPECT_EQ(black(9, 9, 4, 4), GetSystemMetrics(SM_CXBORDER) * GetSystemMetrics(SM_CYBORDER));

    // Grey: every other pixel.
    CreateCaret(window, HBITMAP(1), 4, 4);
    EXPECT_EQ(black(9, 9, 4, 4), 0); // the old caret went with the new one
    SetCaretPos(10, 10);
    ShowCaret(window);
    EXPECT_EQ(black(10, 10, 4, 4), 8);
    EXPECT_NE(at(10, 10), at(11, 10));

    // A bitmap: its size, and its set pixels inverted.
    const uint8_t rows[8] = {0xF0, 0, 0, 0, 0xF0, 0, 0, 0}; // 4 of 8 columns, rows 0 and 2
    HBITMAP bits = CreateBitmap(8, 4, 1, 1, rows);
    CreateCaret(window, bits, 100, 100);
    SetCaretPos(10, 10);
    ShowCaret(window);
    EXPECT_EQ(black(10, 10, 8, 4), 8);
    EXPECT_EQ(black(10, 10, 4, 1), 4);
    EXPECT_EQ(black(10, 11, 8, 1), 0);
    DestroyCaret();
    EXPECT_EQ(black(10, 10, 8, 4), 0);
    DeleteObject(bits);
}

TEST_F(Caret, ARepaintKeepsItAndItsWindowTakesItAlong) {
    CreateCaret(window, 0, 3, 12);
    SetCaretPos(40, 20);
    ShowCaret(window);
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
    EXPECT_EQ(black(40, 20, 3, 12), 36);
    RECT part{41, 25, 60, 28}; // only some of its pixels
    InvalidateRect(window, &part, TRUE);
    UpdateWindow(window);
    EXPECT_EQ(black(40, 20, 3, 12), 36);
    // Hidden while the program paints with its own DC: one inversion on.
    HideCaret(window);
    HDC dc = GetDC(window);
    RECT band{30, 15, 60, 40};
    FillRect(dc, &band, HBRUSH(GetStockObject(WHITE_BRUSH)));
    ReleaseDC(window, dc);
    ShowCaret(window);
    EXPECT_EQ(black(40, 20, 3, 12), 36);

    DestroyWindow(window);
    POINT p{1, 1};
    GetCaretPos(&p);
    EXPECT_EQ(p.x, 0);
    HWND next = makeTopLevel();
    CreateCaret(next, 0, 2, 2);
    ShowCaret(next);
    HideCaret(0);
    ShowCaret(0);
    window = next;
    UpdateWindow(next);
    EXPECT_EQ(black(0, 0, 2, 2), 4);
}
