// Update regions, BeginPaint/EndPaint, visible-region clipping, and the
// repainting of what a moved or hidden window uncovers.
#include "UserFixture.h"

namespace {

RECT updateRect(HWND hwnd) {
    RECT r{};
    GetUpdateRect(hwnd, &r, FALSE);
    return r;
}

bool sameRect(const RECT& a, const RECT& b) { return EqualRect(&a, &b); }

TEST_F(UserFixture, InvalidateValidateAndBeginPaint) {
    HWND hwnd = create("w", WS_POPUP | WS_VISIBLE, 10, 10, 100, 80);
    pump();
    EXPECT_FALSE(GetUpdateRect(hwnd, nullptr, FALSE)) << "the first paint validated everything";
    RECT a{10, 10, 30, 30}, b{50, 20, 60, 70};
    InvalidateRect(hwnd, &a, FALSE);
    InvalidateRect(hwnd, &b, TRUE);
    EXPECT_TRUE(sameRect(updateRect(hwnd), RECT{10, 10, 60, 70}));
    ValidateRect(hwnd, &b);
    EXPECT_TRUE(sameRect(updateRect(hwnd), a));
    RECT outside{-50, -50, 200, 20};
    InvalidateRect(hwnd, &outside, FALSE);
    EXPECT_TRUE(sameRect(updateRect(hwnd), RECT{0, 0, 100, 30})) << "clipped to the client area";

    static PAINTSTRUCT seen{};
    rec.answers[WM_PAINT] = [](HWND h, WPARAM, LPARAM) -> LRESULT {
        BeginPaint(h, &seen);
        EndPaint(h, &seen);
        return 0;
    };
    rec.log.clear();
    pump();
    EXPECT_EQ(rec.count(hwnd, WM_PAINT), 1);
    EXPECT_EQ(rec.count(hwnd, WM_ERASEBKGND), 1) << "an erase was asked for";
    EXPECT_TRUE(sameRect(seen.rcPaint, RECT{0, 0, 100, 30}));
    EXPECT_FALSE(seen.fErase) << "the default handling erased";
    EXPECT_FALSE(GetUpdateRect(hwnd, nullptr, FALSE));

    InvalidateRect(hwnd, nullptr, FALSE);
    rec.log.clear();
    UpdateWindow(hwnd);
    EXPECT_EQ(rec.count(hwnd, WM_PAINT), 1) << "UpdateWindow paints at once";
    EXPECT_EQ(rec.count(hwnd, WM_ERASEBKGND), 0);
}

TEST_F(UserFixture, PaintDrawsOnlyInsideTheUpdateRegionAndVisibleArea) {
    HWND below = create("below", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
    HWND above = create("above", WS_POPUP | WS_VISIBLE, 100, 0, 100, 100);
    pump();
    // Everything on the screen is white now (the class brush).
    ASSERT_EQ(pixel(150, 50), 0xFFFFFFu);
    static HBRUSH black = 0;
    black = HBRUSH(GetStockObject(BLACK_BRUSH));
    rec.answers[WM_PAINT] = [](HWND h, WPARAM, LPARAM) -> LRESULT {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        RECT all{0, 0, 200, 200};
        FillRect(dc, &all, black);
        EndPaint(h, &ps);
        return 0;
    };
    RECT part{0, 0, 200, 50};
    InvalidateRect(below, &part, FALSE);
    pump();
    EXPECT_EQ(pixel(50, 20), 0u) << "inside the update region";
    EXPECT_EQ(pixel(50, 80), 0xFFFFFFu) << "outside the update region";
    EXPECT_EQ(pixel(150, 20), 0xFFFFFFu) << "under the window above";
    (void)above;
}

TEST_F(UserFixture, MovingAWindowRepaintsWhatItUncovered) {
    HWND below = create("below", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300);
    HWND above = create("above", WS_POPUP | WS_VISIBLE, 50, 50, 100, 100);
    pump();
    EXPECT_FALSE(GetUpdateRect(below, nullptr, FALSE));
    rec.answers[WM_PAINT] = [](HWND, WPARAM, LPARAM) -> LRESULT { return 0; }; // keep the update region
    SetWindowPos(above, 0, 100, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(sameRect(updateRect(below), RECT{50, 50, 100, 150})) << "the strip the move uncovered";
    rec.answers.clear();
    pump();
    ShowWindow(above, SW_HIDE);
    rec.answers[WM_PAINT] = [](HWND, WPARAM, LPARAM) -> LRESULT { return 0; };
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, 0, WM_PAINT, WM_PAINT, PM_NOREMOVE));
    EXPECT_EQ(msg.hwnd, below);
    EXPECT_TRUE(sameRect(updateRect(below), RECT{100, 50, 200, 150}));
    // The desktop repaints where a window leaves it.
    rec.answers.clear();
    pump();
    DestroyWindow(below);
    pump();
    EXPECT_EQ(pixel(10, 10), rgb(GetSysColor(COLOR_BACKGROUND)));
}

TEST_F(UserFixture, ParentsPaintBeforeChildrenAndClipChildrenWhenAsked) {
    HWND parent = create("parent", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
    HWND child = create("child", WS_CHILD | WS_VISIBLE, 20, 20, 50, 50, parent, 1);
    pump();
    rec.log.clear();
    InvalidateRect(parent, nullptr, TRUE);
    pump();
    EXPECT_EQ(rec.messagesOf(0, {WM_PAINT}), (std::vector<UINT>{WM_PAINT, WM_PAINT}));
    ASSERT_EQ(rec.log.size() > 0, true);
    std::vector<HWND> painted;
    for (const Recorded& r : rec.log)
        if (r.message == WM_PAINT)
            painted.push_back(r.hwnd);
    EXPECT_EQ(painted, (std::vector<HWND>{parent, child})) << "a parent that does not clip its children";

    SetWindowLong(parent, GWL_STYLE, GetWindowLong(parent, GWL_STYLE) | WS_CLIPCHILDREN);
    rec.log.clear();
    InvalidateRect(parent, nullptr, TRUE);
    pump();
    EXPECT_EQ(rec.count(child, WM_PAINT), 0) << "WS_CLIPCHILDREN leaves the child alone";
    static HBRUSH black = 0;
    black = HBRUSH(GetStockObject(BLACK_BRUSH));
    HDC dc = GetDC(parent);
    RECT all{0, 0, 200, 200};
    FillRect(dc, &all, black);
    ReleaseDC(parent, dc);
    EXPECT_EQ(pixel(10, 10), 0u);
    EXPECT_EQ(pixel(30, 30), 0xFFFFFFu) << "the child's area is clipped out of the parent's DC";
}

TEST_F(UserFixture, FramesPaintInTheCaptionColours) {
    HWND hwnd = create("Caption", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 100, 100, 200, 100);
    pump();
    RECT client{};
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client.right, 200 - 2);
    EXPECT_EQ(client.bottom, 100 - 2 - 20) << "a border and the caption with its line";
    EXPECT_EQ(pixel(100, 100), 0u) << "the black border";
    EXPECT_EQ(pixel(150, 105), rgb(GetSysColor(COLOR_ACTIVECAPTION)));
    HWND other = create("Other", WS_POPUP | WS_VISIBLE, 400, 300, 50, 50);
    pump();
    EXPECT_EQ(GetActiveWindow(), other);
    EXPECT_EQ(pixel(150, 105), rgb(GetSysColor(COLOR_INACTIVECAPTION)));
    POINT p{150, 105};
    EXPECT_EQ(SendMessage(hwnd, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)), HTCAPTION);
    EXPECT_EQ(SendMessage(hwnd, WM_NCHITTEST, 0, MAKELPARAM(105, 105)), HTSYSMENU);
    EXPECT_EQ(SendMessage(hwnd, WM_NCHITTEST, 0, MAKELPARAM(150, 150)), HTCLIENT);
    EXPECT_EQ(SendMessage(hwnd, WM_NCHITTEST, 0, MAKELPARAM(100, 150)), HTBORDER);
    EXPECT_EQ(SendMessage(hwnd, WM_NCHITTEST, 0, MAKELPARAM(50, 50)), HTNOWHERE);
}

TEST_F(UserFixture, FrameSizesFollowTheStyle) {
    struct Case {
        DWORD style;
        DWORD exStyle;
        int left, top;
    };
    const std::vector<Case> cases = {
        {WS_POPUP, 0, 0, 0},
        {WS_POPUP | WS_BORDER, 0, 1, 1},
        {WS_POPUP | WS_CAPTION, 0, 1, 21},
        {WS_POPUP | WS_DLGFRAME, 0, 4, 4},
        {WS_POPUP | WS_CAPTION, WS_EX_DLGMODALFRAME, 4, 24},
        {WS_OVERLAPPEDWINDOW, 0, 4, 24},
        {WS_POPUP | WS_VSCROLL | WS_HSCROLL, 0, 0, 0},
    };
    for (const Case& c : cases) {
        HWND hwnd = create("f", c.style, 0, 0, 200, 150, 0, 0, "rec", c.exStyle);
        RECT w{}, cl{};
        GetWindowRect(hwnd, &w);
        GetClientRect(hwnd, &cl);
        POINT origin{0, 0};
        ClientToScreen(hwnd, &origin);
        EXPECT_EQ(origin.x - w.left, c.left) << std::hex << c.style;
        EXPECT_EQ(origin.y - w.top, c.top) << std::hex << c.style;
        RECT adjusted = cl;
        OffsetRect(&adjusted, origin.x, origin.y);
        if (!(c.style & (WS_VSCROLL | WS_HSCROLL))) {
            AdjustWindowRectEx(&adjusted, c.style, FALSE, c.exStyle);
            EXPECT_TRUE(EqualRect(&adjusted, &w)) << "AdjustWindowRectEx agrees, style " << std::hex << c.style;
        } else {
            EXPECT_EQ(cl.right, 200 - 17);
            EXPECT_EQ(cl.bottom, 150 - 17);
        }
        DestroyWindow(hwnd);
    }
}

} // namespace
