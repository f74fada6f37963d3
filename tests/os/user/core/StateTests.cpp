// Window states and system commands: minimising to an icon and back,
// closing, moving with the keyboard and the mouse, dragging an icon.
#include "UserFixture.h"

#include "platform/os/user/desktop/IconTitles.h"
#include "platform/os/user/menu/SystemMenu.h"
#include "platform/os/user/nonclient/Frame.h"
#include "platform/os/user/window/Window.h"

namespace {

class StateFixture : public UserFixture {
protected:
    HWND dialogLike() {
        return create("Test", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 100, 80, 200, 120, 0, 0, "rec",
                      WS_EX_DLGMODALFRAME);
    }
};

TEST_F(StateFixture, MinimizeMakesAnIconAtTheBottomAndRestoreBringsItBack) {
    HWND hwnd = dialogLike();
    HWND popup = create("owned", WS_POPUP | WS_VISIBLE, 120, 100, 50, 50, hwnd);
    pump();
    RECT normal{};
    GetWindowRect(hwnd, &normal);
    rec.log.clear();
    SendMessage(hwnd, WM_SYSCOMMAND, SC_MINIMIZE | 0x0003, 0); // the low bits do not matter
    EXPECT_TRUE(IsIconic(hwnd));
    EXPECT_FALSE(IsWindowVisible(popup)) << "owned popups hide with their owner";
    RECT icon{};
    GetWindowRect(hwnd, &icon);
    EXPECT_EQ(icon.right - icon.left, GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(icon.bottom - icon.top, GetSystemMetrics(SM_CYICON));
    EXPECT_EQ(icon.left, (64 - 32) / 2) << "the first icon slot";
    EXPECT_GT(icon.top, 480 - 64);
    RECT client{};
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client.right, 32) << "an icon is all client";
    const Recorded* size = rec.last(hwnd, WM_SIZE);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->wParam, SIZE_MINIMIZED);

    // The icon paints through WM_PAINT; its background comes from
    // WM_ICONERASEBKGND's default, the desktop's colour.
    static bool iconic = false;
    rec.answers[WM_PAINT] = [](HWND h, WPARAM, LPARAM) -> LRESULT {
        iconic = IsIconic(h);
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        if (iconic)
            SendMessage(h, WM_ICONERASEBKGND, dc, 0);
        EndPaint(h, &ps);
        return 0;
    };
    rec.log.clear();
    pump();
    EXPECT_EQ(rec.count(hwnd, WM_PAINT), 1);
    EXPECT_TRUE(iconic);
    EXPECT_EQ(pixel(icon.left + 16, icon.top + 16), rgb(GetSysColor(COLOR_BACKGROUND)));
    rec.answers.clear();

    SendMessage(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsIconic(hwnd));
    RECT back{};
    GetWindowRect(hwnd, &back);
    EXPECT_TRUE(EqualRect(&back, &normal));
    EXPECT_TRUE(IsWindowVisible(popup));
    EXPECT_EQ(rec.last(hwnd, WM_SIZE)->wParam, SIZE_RESTORED);

    // A window may refuse to open.
    ShowWindow(hwnd, SW_SHOWMINNOACTIVE);
    rec.answers[WM_QUERYOPEN] = [](HWND, WPARAM, LPARAM) -> LRESULT { return FALSE; };
    ShowWindow(hwnd, SW_RESTORE);
    EXPECT_TRUE(IsIconic(hwnd));
}

TEST_F(StateFixture, IconsTakeSlotsLeftToRightAndDoubleClickRestores) {
    HWND a = dialogLike();
    HWND b = dialogLike();
    ShowWindow(a, SW_MINIMIZE);
    ShowWindow(b, SW_MINIMIZE);
    RECT ra{}, rb{};
    GetWindowRect(a, &ra);
    GetWindowRect(b, &rb);
    EXPECT_EQ(rb.left - ra.left, GetSystemMetrics(SM_CXICONSPACING));
    EXPECT_EQ(ra.top, rb.top);
    pump();
    host_->advanceClock(1000);
    click(rb.left + 5, rb.top + 5);
    click(rb.left + 5, rb.top + 5);
    pump();
    EXPECT_FALSE(IsIconic(b));
    EXPECT_TRUE(IsIconic(a));
}

TEST_F(StateFixture, CloseCommandClosesAndOtherCommandsAreIgnored) {
    HWND hwnd = dialogLike();
    pump();
    SendMessage(hwnd, WM_SYSCOMMAND, SC_TASKLIST, 0);
    EXPECT_TRUE(IsWindow(hwnd));
    rec.log.clear();
    PostMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE | 0x000F, 0);
    pump();
    EXPECT_EQ(rec.messagesOf(hwnd, {WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}),
              (std::vector<UINT>{WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}));
    EXPECT_FALSE(IsWindow(hwnd));
    // Alt+F4 too.
    hwnd = dialogLike();
    pump();
    key(VK_MENU, true);
    press(VK_F4);
    key(VK_MENU, false);
    pump();
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(StateFixture, KeyboardMoveFollowsTheArrowsUntilEnter) {
    struct Case {
        std::vector<uint16_t> keys;
        int dx, dy;
    };
    const std::vector<Case> cases = {
        {{VK_RIGHT, VK_RIGHT, VK_DOWN, VK_RETURN}, 16, 8},
        {{VK_LEFT, VK_UP, VK_UP, VK_RETURN}, -8, -16},
        {{VK_RIGHT, VK_ESCAPE}, 0, 0},
    };
    for (const Case& c : cases) {
        HWND hwnd = dialogLike();
        pump();
        RECT before{};
        GetWindowRect(hwnd, &before);
        for (uint16_t k : c.keys)
            press(k);
        SendMessage(hwnd, WM_SYSCOMMAND, SC_MOVE, 0);
        RECT after{};
        GetWindowRect(hwnd, &after);
        EXPECT_EQ(after.left - before.left, c.dx);
        EXPECT_EQ(after.top - before.top, c.dy);
        EXPECT_EQ(GetCapture(), 0);
        DestroyWindow(hwnd);
    }
}

TEST_F(StateFixture, DraggingTheCaptionMovesTheWindowOnRelease) {
    HWND hwnd = dialogLike();
    pump();
    RECT before{};
    GetWindowRect(hwnd, &before);
    int x = before.left + 100, y = before.top + 10;
    mouse(host::Event::Kind::MouseMove, x, y);
    mouse(host::Event::Kind::MouseDown, x, y);
    mouse(host::Event::Kind::MouseMove, x + 30, y + 20);
    mouse(host::Event::Kind::MouseMove, x + 40, y + 25);
    mouse(host::Event::Kind::MouseUp, x + 40, y + 25);
    pump();
    RECT after{};
    GetWindowRect(hwnd, &after);
    EXPECT_EQ(after.left - before.left, 40);
    EXPECT_EQ(after.top - before.top, 25);
}

TEST_F(StateFixture, DraggingAnIconShowsItsDragIcon) {
    HWND hwnd = dialogLike();
    ShowWindow(hwnd, SW_MINIMIZE);
    pump();
    static HICON dragIcon = 0;
    dragIcon = LoadIcon(0, IDI_APPLICATION);
    static int cursorWidthWhileDragging = 0;
    static host::HeadlessHost* theHost = nullptr;
    theHost = host_.get();
    rec.answers[WM_QUERYDRAGICON] = [](HWND, WPARAM, LPARAM) -> LRESULT { return dragIcon; };
    // The move loop offers its messages to the message filter hooks.
    cursorWidthWhileDragging = 0;
    auto filter = [](INT code, WPARAM, LPARAM) -> LRESULT {
        if (code == MSGF_MOVE)
            cursorWidthWhileDragging = theHost->cursorWidth();
        return 0;
    };
    hooks_.push_back(SetWindowsHookEx(WH_MSGFILTER, filter, 0, 0));
    RECT icon{};
    GetWindowRect(hwnd, &icon);
    int x = icon.left + 10, y = icon.top + 10;
    mouse(host::Event::Kind::MouseMove, x, y);
    mouse(host::Event::Kind::MouseDown, x, y);
    mouse(host::Event::Kind::MouseMove, x + 100, y - 100);
    mouse(host::Event::Kind::MouseUp, x + 100, y - 100);
    pump();
    EXPECT_EQ(rec.count(hwnd, WM_QUERYDRAGICON), 1);
    EXPECT_EQ(cursorWidthWhileDragging, 32) << "the drag icon is the cursor";
    EXPECT_EQ(GetCursor(), LoadCursor(0, IDC_ARROW)) << "the cursor comes back after the drag";
    RECT moved{};
    GetWindowRect(hwnd, &moved);
    EXPECT_EQ(moved.left - icon.left, 100);
    EXPECT_EQ(moved.top - icon.top, -100);
    EXPECT_TRUE(IsIconic(hwnd));
}

TEST_F(StateFixture, ShowWindowStatesAndTheirAnswers) {
    HWND hwnd = create("w", WS_OVERLAPPEDWINDOW, 10, 10, 200, 150);
    EXPECT_FALSE(ShowWindow(hwnd, SW_SHOWNA)) << "was hidden";
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_NE(GetActiveWindow(), hwnd) << "SW_SHOWNA does not activate";
    EXPECT_TRUE(ShowWindow(hwnd, SW_SHOWMAXIMIZED));
    EXPECT_TRUE(IsZoomed(hwnd));
    RECT r{};
    GetWindowRect(hwnd, &r);
    EXPECT_EQ(r.left, -4);
    EXPECT_EQ(r.right, 640 + 4);
    EXPECT_EQ(GetActiveWindow(), hwnd);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    GetWindowRect(hwnd, &r);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.right, 210);
    rec.log.clear();
    EXPECT_TRUE(ShowWindow(hwnd, SW_HIDE));
    EXPECT_EQ(rec.count(hwnd, WM_SHOWWINDOW), 1);
    EXPECT_FALSE(ShowWindow(hwnd, SW_HIDE));
    EXPECT_EQ(GetActiveWindow(), 0);
}

} // namespace

namespace {

// An icon gives its focus up; opened again, it gets it back, or takes it
// itself when that control is gone.
TEST_F(StateFixture, ARestoredWindowGetsBackTheFocusItHad) {
    struct Case {
        const char* name;
        bool activeAsIcon; // else another window is active when it opens
        bool controlGone;
    };
    const Case cases[] = {
        {"opened while active", true, false},
        {"activated by opening", false, false},
        {"its control went meanwhile", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND top = dialogLike();
        HWND first = create("first", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, top, 1);
        HWND second = create("second", WS_CHILD | WS_VISIBLE, 0, 30, 50, 20, top, 2);
        HWND other = create("other", WS_POPUP | WS_VISIBLE, 400, 0, 50, 50);
        SetActiveWindow(top);
        SetFocus(second);
        SendMessage(top, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        EXPECT_FALSE(GetFocus() == top || IsChild(top, GetFocus())) << "an icon has no focus";
        SetActiveWindow(c.activeAsIcon ? top : other);
        if (c.controlGone)
            DestroyWindow(second);
        SendMessage(top, WM_SYSCOMMAND, SC_RESTORE, 0);
        EXPECT_EQ(GetActiveWindow(), top);
        EXPECT_EQ(GetFocus(), c.controlGone ? top : second);
        (void)first;
        DestroyWindow(top);
        DestroyWindow(other);
    }
}

// An icon's title: the small dialog face, regular, wrapped to the icon's
// slot, centred below the icon and highlighted while its window is active.
TEST_F(StateFixture, IconTitlesWrapToTheSlotInTheSmallFaceAndShowTheActiveOne) {
    HWND longTitle = create("Test Application", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 10, 10, 200, 100);
    HWND shortTitle = create("Ab", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 10, 10, 200, 100);
    ShowWindow(longTitle, SW_SHOWMINIMIZED);
    ShowWindow(shortTitle, SW_SHOWMINNOACTIVE);
    pump();
    RECT icon{};
    GetWindowRect(longTitle, &icon);
    RECT title = user::iconTitleRect(user::windowOf(longTitle));
    const int lineHeight = 13; // the 8-point face; the bold system face is 16
    EXPECT_EQ(title.bottom - title.top, 2 * lineHeight + 2) << "two lines of the small face";
    EXPECT_LE(title.right - title.left, GetSystemMetrics(SM_CXICONSPACING));
    EXPECT_EQ(title.top, icon.bottom + 1);
    EXPECT_LE(std::abs((title.left + title.right) - (icon.left + icon.right)), 1) << "centred below the icon";
    RECT other = user::iconTitleRect(user::windowOf(shortTitle));
    EXPECT_EQ(other.bottom - other.top, lineHeight + 2) << "a short title keeps one line";

    const uint32_t desktopColour = rgb(GetSysColor(COLOR_BACKGROUND));
    const uint32_t activeColour = rgb(GetSysColor(COLOR_ACTIVECAPTION));
    EXPECT_EQ(GetActiveWindow(), longTitle);
    EXPECT_EQ(pixel(title.left, title.top), activeColour) << "the active icon's title";
    EXPECT_EQ(pixel(other.left, other.top), desktopColour);
    SetActiveWindow(shortTitle);
    pump();
    EXPECT_EQ(pixel(title.left, title.top), desktopColour);
    EXPECT_EQ(pixel(other.left, other.top), activeColour);
    // A click on a title is a click on its icon.
    // (It opens the icon's menu, which Escape closes and a second Escape
    // leaves.)
    host_->advanceClock(1000);
    click((title.left + title.right) / 2, title.bottom - 3);
    press(VK_ESCAPE);
    press(VK_ESCAPE);
    pump();
    EXPECT_EQ(GetActiveWindow(), longTitle);
}

} // namespace

namespace {

std::vector<uint32_t> screenPixels(host::HeadlessHost& host) {
    const host::Surface& s = host.screen();
    std::vector<uint32_t> out(size_t(s.width) * size_t(s.height));
    for (int y = 0; y < s.height; ++y)
        std::memcpy(&out[size_t(y) * size_t(s.width)], s.pixels + size_t(y) * size_t(s.pitch), size_t(s.width) * 4);
    return out;
}

// What the move loop's message filter saw at its first message.
struct FirstLook {
    static inline host::HeadlessHost* host = nullptr;
    static inline std::vector<uint32_t> screen;
    static inline HCURSOR cursor = 0;
    static inline POINT pointer{};
    static LRESULT filter(INT code, WPARAM, LPARAM) {
        if (code == MSGF_MOVE && screen.empty()) {
            screen = screenPixels(*host);
            cursor = GetCursor();
            int x = 0, y = 0;
            host->mousePosition(x, y);
            pointer = POINT{INT(x), INT(y)};
        }
        return 0;
    }
};

// The keyboard Move: the outline shows at once, over what was waiting to be
// painted, as the window's frame in the halftone grey; it goes away to the
// last pixel; the mouse sits on the caption as the four-headed arrow.
TEST_F(StateFixture, KeyboardMoveShowsAHalftoneOutlineAndLeavesNoTrace) {
    FirstLook::host = host_.get();
    hooks_.push_back(SetWindowsHookEx(WH_MSGFILTER, FirstLook::filter, 0, 0));
    for (uint16_t ending : {VK_ESCAPE, VK_RETURN}) {
        SCOPED_TRACE(ending == VK_ESCAPE ? "Escape" : "Enter");
        HWND hwnd = dialogLike();
        pump();
        RECT window{};
        GetWindowRect(hwnd, &window);
        const std::vector<uint32_t> painted = screenPixels(*host_);
        // A window over it goes, leaving its place to repaint.
        HWND cover = create("cover", WS_POPUP | WS_VISIBLE, 150, 60, 100, 100, 0, 0, "rec", WS_EX_TOPMOST);
        pump();
        DestroyWindow(cover);
        FirstLook::screen.clear();
        press(VK_RIGHT);
        press(ending);
        SendMessage(hwnd, WM_SYSCOMMAND, SC_MOVE, 0);

        // The outline at the start: the frame's width of every other pixel
        // inverted, over the repainted window, and nothing else changed.
        ASSERT_FALSE(FirstLook::screen.empty());
        const int width = GetSystemMetrics(SM_CXFRAME), screenWidth = host_->screen().width;
        int parity = -1, inverted = 0, wrong = 0;
        for (int y = window.top; y < window.bottom; ++y)
            for (int x = window.left; x < window.right; ++x) {
                size_t i = size_t(y) * size_t(screenWidth) + size_t(x);
                bool onFrame = x < window.left + width || x >= window.right - width || y < window.top + width ||
                               y >= window.bottom - width;
                bool changed = FirstLook::screen[i] != painted[i];
                if (changed && (FirstLook::screen[i] ^ painted[i]) != 0xFFFFFF)
                    ++wrong;
                if (onFrame && changed) {
                    if (parity < 0)
                        parity = (x + y) & 1;
                    ++inverted;
                    wrong += ((x + y) & 1) != parity;
                } else if (onFrame != changed) {
                    wrong += !onFrame || ((x + y) & 1) == parity;
                }
            }
        const int frameArea =
            2 * width * (window.right - window.left) + 2 * width * (window.bottom - window.top - 2 * width);
        EXPECT_EQ(inverted, frameArea / 2) << "half the frame's pixels";
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(FirstLook::cursor, LoadCursor(0, IDC_SIZE));
        RECT caption = user::captionRect(hwnd);
        EXPECT_EQ(FirstLook::pointer.x, window.left + (caption.left + caption.right) / 2) << "the host's pointer";
        EXPECT_EQ(FirstLook::pointer.y, window.top + (caption.top + caption.bottom) / 2);

        // Afterwards the screen is what the windows paint, and nothing more.
        pump();
        const std::vector<uint32_t> after = screenPixels(*host_);
        if (ending == VK_ESCAPE) {
            EXPECT_EQ(after, painted);
        } else {
            RedrawWindow(0, nullptr, 0, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
            pump();
            EXPECT_EQ(after, screenPixels(*host_)) << "no outline is left behind";
        }
        EXPECT_EQ(GetCursor(), LoadCursor(0, IDC_ARROW));
        DestroyWindow(hwnd);
        pump();
    }
}

} // namespace

namespace {

// A sizing frame: every edge and corner follows the mouse from its border,
// under the cursor that shows the way it sizes.
TEST_F(StateFixture, SizingBordersFollowTheMouseOnEveryEdgeAndCorner) {
    struct Case {
        const char* name;
        int x, y; // the press, relative to the window's top left (200 x 150)
        INT hit;
        LPCSTR cursor;
        int dLeft, dTop, dRight, dBottom; // for a drag of (+20, +10)
    };
    const Case cases[] = {
        {"left", 1, 75, HTLEFT, IDC_SIZEWE, 20, 0, 0, 0},
        {"right", 198, 75, HTRIGHT, IDC_SIZEWE, 0, 0, 20, 0},
        {"top", 100, 1, HTTOP, IDC_SIZENS, 0, 10, 0, 0},
        {"bottom", 100, 148, HTBOTTOM, IDC_SIZENS, 0, 0, 0, 10},
        {"top left", 2, 2, HTTOPLEFT, IDC_SIZENWSE, 20, 10, 0, 0},
        {"top right", 197, 2, HTTOPRIGHT, IDC_SIZENESW, 0, 10, 20, 0},
        {"bottom left", 2, 147, HTBOTTOMLEFT, IDC_SIZENESW, 20, 0, 0, 10},
        {"bottom right", 197, 147, HTBOTTOMRIGHT, IDC_SIZENWSE, 0, 0, 20, 10},
        {"corner reached along the side", 1, 140, HTBOTTOMLEFT, IDC_SIZENESW, 20, 0, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND hwnd = create("sized", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 80, 200, 150);
        pump();
        const int x = 100 + c.x, y = 80 + c.y;
        EXPECT_EQ(SendMessage(hwnd, WM_NCHITTEST, 0, MAKELPARAM(x, y)), c.hit);
        mouse(host::Event::Kind::MouseMove, x, y);
        pump();
        EXPECT_EQ(GetCursor(), LoadCursor(0, c.cursor));
        rec.log.clear();
        mouse(host::Event::Kind::MouseDown, x, y);
        mouse(host::Event::Kind::MouseMove, x + 12, y + 4);
        mouse(host::Event::Kind::MouseMove, x + 20, y + 10);
        mouse(host::Event::Kind::MouseUp, x + 20, y + 10);
        pump();
        RECT r{};
        GetWindowRect(hwnd, &r);
        EXPECT_EQ(r.left, 100 + c.dLeft);
        EXPECT_EQ(r.top, 80 + c.dTop);
        EXPECT_EQ(r.right, 300 + c.dRight);
        EXPECT_EQ(r.bottom, 230 + c.dBottom);
        const Recorded* command = rec.last(hwnd, WM_SYSCOMMAND);
        ASSERT_TRUE(command);
        EXPECT_EQ(command->wParam, WPARAM(SC_SIZE + (c.hit - HTLEFT + 1)));
        EXPECT_EQ(rec.count(hwnd, WM_GETMINMAXINFO), 1);
        const Recorded* size = rec.last(hwnd, WM_SIZE);
        ASSERT_TRUE(size) << "sized once, on release";
        EXPECT_EQ(rec.count(hwnd, WM_SIZE), 1);
        DestroyWindow(hwnd);
    }
}

// WM_GETMINMAXINFO's tracking sizes bound a size by the mouse, the edge
// that follows stopping where the limit is; its maximised size and place
// are where the window goes when maximised.
TEST_F(StateFixture, SizingKeepsWithinTheTrackingLimits) {
    rec.answers[WM_GETMINMAXINFO] = [](HWND, WPARAM, LPARAM l) -> LRESULT {
        auto* info = user::pointerFromParam<MINMAXINFO>(l);
        info->ptMinTrackSize = POINT{150, 100};
        info->ptMaxTrackSize = POINT{260, 200};
        info->ptMaxPosition = POINT{20, 10};
        info->ptMaxSize = POINT{400, 300};
        return 0;
    };
    struct Case {
        int dx, dy;
        RECT expected;
    };
    const Case cases[] = {
        {-120, -120, {100, 80, 250, 180}}, // the bottom right corner pulled in: the minimum
        {200, 200, {100, 80, 360, 280}},   // pushed out: the maximum
    };
    for (const Case& c : cases) {
        HWND hwnd = create("limited", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 80, 200, 150);
        pump();
        mouse(host::Event::Kind::MouseMove, 297, 227);
        mouse(host::Event::Kind::MouseDown, 297, 227);
        mouse(host::Event::Kind::MouseMove, 297 + c.dx, 227 + c.dy);
        mouse(host::Event::Kind::MouseUp, 297 + c.dx, 227 + c.dy);
        pump();
        RECT r{};
        GetWindowRect(hwnd, &r);
        EXPECT_TRUE(EqualRect(&r, &c.expected)) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
        DestroyWindow(hwnd);
    }
    // The maximised place comes from the same answer.
    HWND hwnd = create("limited", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 80, 200, 150);
    ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    RECT r{};
    GetWindowRect(hwnd, &r);
    const RECT maximised{20, 10, 420, 310};
    EXPECT_TRUE(EqualRect(&r, &maximised));
}

// Size from the system menu: an arrow picks the edge that moves, an arrow
// of the other direction adds its edge, Enter keeps the size, Escape
// leaves the window as it was.
TEST_F(StateFixture, KeyboardSizePicksEdgesWithTheArrows) {
    struct Case {
        const char* name;
        std::vector<uint16_t> keys;
        RECT expected;
    };
    const Case cases[] = {
        {"left edge out", {VK_LEFT, VK_LEFT, VK_LEFT, VK_RETURN}, {84, 80, 300, 230}},
        {"right edge in", {VK_RIGHT, VK_LEFT, VK_RETURN}, {100, 80, 292, 230}},
        {"top left corner", {VK_UP, VK_LEFT, VK_UP, VK_LEFT, VK_RETURN}, {92, 72, 300, 230}},
        {"bottom edge down", {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, {100, 80, 300, 246}},
        {"cancelled", {VK_RIGHT, VK_RIGHT, VK_ESCAPE}, {100, 80, 300, 230}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND hwnd = create("sized", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 80, 200, 150);
        pump();
        for (uint16_t k : c.keys)
            press(k);
        SendMessage(hwnd, WM_SYSCOMMAND, SC_SIZE, 0);
        RECT r{};
        GetWindowRect(hwnd, &r);
        EXPECT_TRUE(EqualRect(&r, &c.expected)) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
        EXPECT_EQ(GetCapture(), 0);
        EXPECT_EQ(GetCursor(), LoadCursor(0, IDC_ARROW));
        DestroyWindow(hwnd);
    }
}

} // namespace

namespace {

// The caption's boxes and the caption itself: maximise, restore (to the
// place the window had), minimise, and the system menu's items as each
// state allows them.
TEST_F(StateFixture, CaptionBoxesAndDoubleClicksChangeTheStateAndTheMenuFollows) {
    HWND hwnd = create("boxes", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 80, 200, 150);
    pump();
    const RECT normal{100, 80, 300, 230};
    auto clickAt = [&](int x, int y) {
        host_->advanceClock(1000); // never a double click with the last one
        click(x, y);
        pump();
    };
    auto rectNow = [&] {
        RECT r{};
        GetWindowRect(hwnd, &r);
        return r;
    };
    auto menuItems = [&] {
        HMENU menu = GetSystemMenu(hwnd, FALSE);
        user::updateSystemMenuStates(hwnd, menu);
        std::string enabled;
        for (UINT command : {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE})
            enabled += (GetMenuState(menu, command, MF_BYCOMMAND) & MF_GRAYED) ? '-' : '+';
        return enabled;
    };
    // Restore, Move, Size, Minimize and Maximize: '+' enabled, '-' grayed.
    EXPECT_EQ(menuItems(), "-++++");
    clickAt(287, 93); // the maximise box
    EXPECT_TRUE(IsZoomed(hwnd));
    RECT r = rectNow();
    EXPECT_EQ(r.left, -4);
    EXPECT_EQ(r.right, 640 + 4);
    EXPECT_EQ(menuItems(), "+--+-");
    EXPECT_EQ(SendMessage(hwnd, WM_NCHITTEST, 0, MAKELPARAM(2, 200)), HTCLIENT) << "no sizing border shows";
    clickAt(640 - 9, 9); // the same box, now the restore box, at the screen's corner
    EXPECT_FALSE(IsZoomed(hwnd));
    r = rectNow();
    EXPECT_TRUE(EqualRect(&r, &normal));

    // A double click on the caption maximises, a second one restores.
    for (bool zoomed : {true, false}) {
        host_->advanceClock(1000);
        RECT at = rectNow();
        click(at.left + 60, at.top + 12);
        click(at.left + 60, at.top + 12);
        pump();
        EXPECT_EQ(IsZoomed(hwnd) != 0, zoomed);
    }

    // Minimised from the maximised state, it opens maximised, and its
    // restore still knows the normal place.
    ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    clickAt(640 - 18 - 1 - 9, 9); // the minimise box, left of the restore box
    EXPECT_TRUE(IsIconic(hwnd));
    EXPECT_EQ(menuItems(), "++--+");
    ShowWindow(hwnd, SW_RESTORE);
    EXPECT_TRUE(IsZoomed(hwnd));
    ShowWindow(hwnd, SW_RESTORE);
    r = rectNow();
    EXPECT_TRUE(EqualRect(&r, &normal));
}

} // namespace

namespace {

// Deferred positions: each call hands the block on, EndDeferWindowPos
// applies them all (the last one given for a window), a call that fails
// ends the block, and a block that is never ended goes with the window
// manager.
TEST_F(StateFixture, DeferredPositionsApplyTogetherAndNoBlockOutlivesTheWindowManager) {
    HWND a = create("a", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50);
    HWND b = create("b", WS_POPUP | WS_VISIBLE, 100, 0, 50, 50);
    HWND c = create("c", WS_POPUP, 200, 0, 50, 50);
    const UINT hide = SWP_HIDEWINDOW | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE; // 0x87
    const UINT show = SWP_SHOWWINDOW | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE; // 0x47
    ASSERT_EQ(hide, 0x87u);
    ASSERT_EQ(show, 0x47u);
    HDWP block = BeginDeferWindowPos(3);
    ASSERT_NE(block, 0);
    block = DeferWindowPos(block, a, 0, 0, 0, 0, 0, hide);
    block = DeferWindowPos(block, b, 0, 10, 300, 60, 40, SWP_NOZORDER | SWP_NOACTIVATE);
    block = DeferWindowPos(block, c, 0, 0, 0, 0, 0, show);
    block = DeferWindowPos(block, b, 0, 20, 310, 70, 45, SWP_NOZORDER | SWP_NOACTIVATE); // the last word for b
    ASSERT_NE(block, 0);
    EXPECT_TRUE(IsWindowVisible(a)) << "nothing changes before the end";
    EXPECT_TRUE(EndDeferWindowPos(block));
    EXPECT_FALSE(IsWindowVisible(a));
    EXPECT_TRUE(IsWindowVisible(c));
    RECT r{};
    GetWindowRect(b, &r);
    const RECT expected{20, 310, 90, 355};
    EXPECT_TRUE(EqualRect(&r, &expected));
    EXPECT_FALSE(EndDeferWindowPos(block)) << "an ended block is gone";

    // A window that is not one fails the call and ends the block.
    block = BeginDeferWindowPos(1);
    EXPECT_EQ(DeferWindowPos(block, HWND(0x7FFF), 0, 0, 0, 0, 0, hide), 0);
    EXPECT_FALSE(EndDeferWindowPos(block));
    EXPECT_EQ(kernel::liveHandleCount(kernel::HandleKind::DeferWindowPos), 0u);

    // One the program never ends goes at the window manager's end.
    block = BeginDeferWindowPos(1);
    DeferWindowPos(block, a, 0, 0, 0, 0, 0, show);
    EXPECT_EQ(kernel::liveHandleCount(kernel::HandleKind::DeferWindowPos), 1u);
    user::shutdown();
    EXPECT_EQ(kernel::liveHandleCount(kernel::HandleKind::DeferWindowPos), 0u);
    user::startup();
}

} // namespace
