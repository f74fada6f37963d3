// Window states and system commands: minimising to an icon and back,
// closing, moving with the keyboard and the mouse, dragging an icon.
#include "UserFixture.h"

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
