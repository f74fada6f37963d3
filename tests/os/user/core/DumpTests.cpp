// The window dump of the script runner, finding windows by name, and the
// window manager's start and shutdown.
#include "UserFixture.h"

namespace {

// The client area of the top window starts one pixel inside its border, so the button at (5,5)
// lands at 10+1+5=16 and 20+1+5=26, and its right edge at 16+50=66. The style word is the sum of
// the style bits: WS_POPUP 80000000, WS_VISIBLE 10000000 and WS_BORDER 00800000 make 90800000.
TEST_F(UserFixture, DumpListsWindowsDepthFirstInTheDocumentedFormat) {
    HWND top = create("Main \"One\"", WS_POPUP | WS_BORDER | WS_VISIBLE, 10, 20, 200, 100);
    HWND button = create("&OK", WS_CHILD | WS_VISIBLE, 5, 5, 50, 20, top, 1);
    HWND hidden = create("Hidden", WS_CHILD | WS_DISABLED, 60, 5, 50, 20, top, 2);
    (void)button;
    (void)hidden;
    std::string dump = host_->desktop()->dump();
    char expected[512];
    // The handles come from create, so the expected text does not depend on the values they happen
    // to get. Quotes inside a title are expected with a backslash before them.
    std::snprintf(expected, sizeof expected,
                  "0 %04X rec id=0 \"Main \\\"One\\\"\" (10,20,210,120) visible enabled style=90800000\n"
                  "  1 %04X rec id=1 \"&OK\" (16,26,66,46) visible enabled style=50000000\n"
                  "  1 %04X rec id=2 \"Hidden\" (71,26,121,46) hidden disabled style=48000000\n",
                  top, button, hidden);
    EXPECT_EQ(dump, expected);
}

TEST_F(UserFixture, FindByNameAndActAsAnotherProgram) {
    HWND back = create("Back", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300);
    create("&Go", WS_CHILD | WS_VISIBLE, 10, 10, 40, 20, back, 1);
    HWND front = create("Front", WS_POPUP | WS_VISIBLE, 100, 100, 100, 100);
    create("&Go", WS_CHILD | WS_VISIBLE, 5, 5, 40, 20, front, 1);
    host::Desktop* d = host_->desktop();
    ASSERT_TRUE(d);
    host::Rect r;
    // The search text has no ampersand, yet it must match the button titled "&Go". Both programs
    // own such a button, and the front one lies at 100+5=105.
    ASSERT_TRUE(d->findWindow("Go", r));
    EXPECT_EQ(r.left, 105) << "the topmost window's child wins";
    EXPECT_FALSE(d->findWindow("Nothing", r));
    EXPECT_TRUE(d->showWindow("Front", "minimize"));
    EXPECT_TRUE(IsIconic(front));
    // With Front an icon, the same search falls through to the button of Back, at 0+10=10.
    ASSERT_TRUE(d->findWindow("Go", r));
    EXPECT_EQ(r.left, 10) << "children of an icon are not visible";
    EXPECT_TRUE(d->showWindow("Front", "restore"));
    EXPECT_FALSE(IsIconic(front));
    EXPECT_FALSE(d->showWindow("Front", "sideways"));
    EXPECT_TRUE(d->closeWindow("Back"));
    // The window is looked for after the queue has run, so the check holds whether the close is
    // carried out at once or waits as a message.
    pump();
    EXPECT_FALSE(IsWindow(back));
}

TEST_F(UserFixture, StartupAfterShutdownWorks) {
    HWND w = create("w", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10);
    ASSERT_TRUE(w);
    user::shutdown();
    EXPECT_FALSE(IsWindow(w));
    EXPECT_EQ(kernel::liveHandleCount(kernel::HandleKind::Window, true), 0u);
    EXPECT_EQ(kernel::liveHandleCount(kernel::HandleKind::DeviceContext, true), 0u);
    user::startup();
    // The class has to be registered again before the next create, which uses "rec" when no class
    // is named.
    WNDCLASS wc{};
    wc.lpfnWndProc = recordingProc;
    wc.lpszClassName = "rec";
    ASSERT_TRUE(RegisterClass(&wc)) << "classes went with the shutdown";
    EXPECT_TRUE(create("again", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10));
    pump();
}

// Whatever a program left behind goes with the shutdown, and the next start
// finds none of it.
TEST_F(UserFixture, ShutdownEndsWhatTheProgramLeftAndTheNextStartBeginsAfresh) {
    // Leaves one of each kind of state behind without freeing it: window, hook, timers with and
    // without a window, menus, a DC, posted messages, key state and system settings. It needs the
    // class "rec" to be registered, so it can run only between a startup and a shutdown.
    auto leaveEverything = [this] {
        HWND w = create("first", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0);
        pump();
        SetWindowsHookEx(WH_CBT, recordingCbtHook, 0, 0);
        SetTimer(w, 1, 100, nullptr);
        SetTimer(0, 0, 100, nullptr);
        HMENU menu = CreatePopupMenu();
        AppendMenu(menu, MF_STRING, 1, "left");
        GetSystemMenu(w, FALSE);
        GetDC(w);
        PostMessage(w, WM_USER, 0, 0);
        PostQuitMessage(3);
        BYTE keys[256] = {};
        // In a key state byte 0x80 means held down and the lowest bit means toggled on.
        keys[VK_SHIFT] = 0x80;
        keys[VK_CAPITAL] = 1;
        SetKeyboardState(keys);
        SetDoubleClickTime(900);
        ShowCursor(FALSE);
        INT element = COLOR_WINDOW;
        COLORREF red = RGB(255, 0, 0);
        SetSysColors(1, &element, &red);
        pump();
    };
    leaveEverything();
    user::shutdown();
    // Brushes are not expected to drop to zero; the count after the first run is kept as the mark
    // that the second run must meet again.
    const uint32_t brushes = kernel::liveHandleCount(kernel::HandleKind::Brush, true);
    for (kernel::HandleKind kind : {kernel::HandleKind::Window, kernel::HandleKind::DeviceContext,
                                    kernel::HandleKind::Menu, kernel::HandleKind::Hook})
        EXPECT_EQ(kernel::liveHandleCount(kind, true), 0u) << kernel::handleKindName(kind);

    user::startup();
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
    EXPECT_EQ(GetKeyState(VK_CAPITAL), 0);
    EXPECT_EQ(GetDoubleClickTime(), 500u);
    // ShowCursor returns the new display count. A fresh count of 0 goes to 1; had the earlier
    // ShowCursor(FALSE) survived, the answer would be 0.
    EXPECT_EQ(ShowCursor(TRUE), 1);
    EXPECT_EQ(GetFocus(), 0);
    EXPECT_EQ(GetActiveWindow(), 0);
    MSG msg;
    // The range from WM_QUIT to WM_USER takes in both messages the program posted.
    EXPECT_FALSE(PeekMessage(&msg, 0, WM_QUIT, WM_USER, PM_REMOVE)) << "no message of the program is left";
    WNDCLASS wc{};
    wc.lpfnWndProc = recordingProc;
    wc.lpszClassName = "rec";
    ASSERT_TRUE(RegisterClass(&wc));
    HWND w = create("again", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0);
    RECT r{};
    GetWindowRect(w, &r);
    EXPECT_EQ(r.left, 0) << "the cascade of default places starts over";
    // The log is emptied first, so that a hook entry found below could only come from the next
    // create.
    rec.log.clear();
    create("no hook", WS_POPUP, 0, 0, 10, 10);
    EXPECT_TRUE(rec.messagesOf(0, {UINT(cbtBase + HCBT_CREATEWND)}).empty()) << "the hook went";

    // A second run frees the same: nothing piles up.
    leaveEverything();
    user::shutdown();
    EXPECT_EQ(kernel::liveHandleCount(kernel::HandleKind::Brush, true), brushes);
    user::startup();
}

} // namespace
