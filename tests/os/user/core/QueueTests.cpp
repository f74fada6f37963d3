// The message queue's order, filters, quitting, timers on the virtual clock
// and hooks.
#include "UserFixture.h"

namespace {

// Checks which message the queue hands out next and what it carries. The tests feed it posted
// messages, keys through the headless host, invalidated areas, and timers that fall due only as
// the host's clock is moved. Some then draw messages out by hand with PeekMessage or GetMessage,
// while others call pump() and read what the window received from the log in rec. The key tests
// pump and clear that log before their input, so messages from creating the window stay out of the
// comparison.
TEST_F(UserFixture, QueueGivesPostedThenInputThenPaintThenTimers) {
    HWND hwnd = create("w", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    pump();
    // The four sources are filled in the reverse of the expected order, so a queue that merely
    // kept arrival order would fail.
    SetTimer(hwnd, 1, 10, nullptr);
    host_->advanceClock(10);
    InvalidateRect(hwnd, nullptr, TRUE);
    key(VK_SPACE, true);
    PostMessage(hwnd, WM_USER + 1, 0, 0);
    MSG msg;
    // Host events join the queue when nothing else waits; a look for keys
    // only fetches the key without making the paint or the timer.
    ASSERT_TRUE(PeekMessage(&msg, 0, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE));
    std::vector<UINT> order;
    // The size limit stops the loop if a source never runs dry.
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE) && order.size() < 6) {
        order.push_back(msg.message);
        // Dispatching lets the window validate its update region; otherwise WM_PAINT would come
        // back and the timer would never get its turn.
        DispatchMessage(&msg);
    }
    EXPECT_EQ(order, (std::vector<UINT>{WM_USER + 1, WM_KEYDOWN, WM_PAINT, WM_TIMER}));
}

TEST_F(UserFixture, PeekWithoutRemoveAndFilters) {
    HWND a = create("a", WS_POPUP, 0, 0, 10, 10);
    HWND b = create("b", WS_POPUP, 0, 0, 10, 10);
    PostMessage(a, WM_USER + 1, 0, 0);
    PostMessage(b, WM_USER + 2, 0, 0);
    MSG msg{};
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_USER + 1u);
    ASSERT_TRUE(PeekMessage(&msg, b, 0, 0, PM_REMOVE | PM_NOYIELD));
    EXPECT_EQ(msg.message, WM_USER + 2u) << "the window filter skips a's message";
    // Only a's WM_USER + 1 is still queued here, just below the range.
    EXPECT_FALSE(PeekMessage(&msg, 0, WM_USER + 2, WM_USER + 3, PM_REMOVE)) << "the range filter";
    // The earlier PM_NOREMOVE look and both filtered looks must have left a's message in place.
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, a);
    EXPECT_FALSE(PostMessage(HWND(0x7777), WM_USER, 0, 0));
}

TEST_F(UserFixture, QuitComesAfterPostedMessagesAndEndsGetMessage) {
    HWND hwnd = create("w", WS_POPUP, 0, 0, 10, 10);
    // Quitting is requested before the post, yet GetMessage must deliver the posted message first.
    PostQuitMessage(3);
    PostMessage(hwnd, WM_USER, 0, 0);
    MSG msg{};
    EXPECT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_USER);
    EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3);
}

TEST_F(UserFixture, TimersFollowTheVirtualClock) {
    HWND hwnd = create("w", WS_POPUP, 0, 0, 10, 10);
    // The timer procedure is a lambda without captures, as a plain function pointer requires, so
    // its counter is static and has to be reset for each run.
    static int procCalls = 0;
    procCalls = 0;
    auto proc = [](HWND, UINT msg, UINT id, DWORD) {
        if (msg == WM_TIMER && id == 2)
            ++procCalls;
    };
    EXPECT_EQ(SetTimer(hwnd, 1, 100, nullptr), 1);
    EXPECT_EQ(SetTimer(hwnd, 2, 250, proc), 2);
    host_->advanceClock(99);
    pump();
    EXPECT_EQ(rec.count(hwnd, WM_TIMER), 0);
    host_->advanceClock(1);
    pump();
    EXPECT_EQ(rec.count(hwnd, WM_TIMER), 1);
    // However long the program was busy, one WM_TIMER per timer waits.
    host_->advanceClock(1000);
    // The clock goes from 100 to 1100, about ten periods of timer 1, but its count rises only from
    // 1 to 2.
    pump();
    EXPECT_EQ(rec.count(hwnd, WM_TIMER), 2);
    EXPECT_EQ(procCalls, 1) << "a timer with a procedure calls it instead of the window";
    EXPECT_TRUE(KillTimer(hwnd, 1));
    EXPECT_FALSE(KillTimer(hwnd, 1));
    host_->advanceClock(1000);
    pump();
    EXPECT_EQ(rec.count(hwnd, WM_TIMER), 2);
    EXPECT_EQ(procCalls, 2);
    // With no window and an id of 0, SetTimer picks the id itself, and that returned id is what
    // KillTimer needs.
    UINT free = SetTimer(0, 0, 10, proc);
    EXPECT_NE(free, 0);
    EXPECT_TRUE(KillTimer(0, free));
}

TEST_F(UserFixture, IdleWaitAsksTheHostWithTheNextTimerDeadline) {
    HWND hwnd = create("w", WS_POPUP, 0, 0, 10, 10);
    SetTimer(hwnd, 1, 500, nullptr);
    // GetMessage waits: the headless host without a script ends the input
    // when asked to wait with nothing queued, but a pending wait's deadline
    // comes first.
    host_->beginWait(600);
    MSG msg{};
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_TIMER);
    // This compares absolute time, so it relies on the clock still standing at 0 when the timer is
    // set.
    EXPECT_EQ(host_->now(), 500u) << "the clock jumped to the timer's deadline, not past it";
}

TEST_F(UserFixture, HooksChainNewestFirst) {
    static std::vector<int> calls;
    calls.clear();
    static HHOOK first = 0, second = 0;
    auto h1 = [](INT code, WPARAM w, LPARAM l) -> LRESULT {
        calls.push_back(1);
        return CallNextHookEx(first, code, w, l);
    };
    auto h2 = [](INT code, WPARAM w, LPARAM l) -> LRESULT {
        calls.push_back(2);
        return CallNextHookEx(second, code, w, l);
    };
    // Each hook passes its own handle to CallNextHookEx, so both statics must be assigned before
    // the filter is first called.
    first = SetWindowsHookEx(WH_MSGFILTER, h1, 0, 0);
    second = SetWindowsHookEx(WH_MSGFILTER, h2, 0, 0);
    MSG msg{};
    EXPECT_FALSE(CallMsgFilter(&msg, MSGF_DIALOGBOX));
    EXPECT_EQ(calls, (std::vector<int>{2, 1}));
    EXPECT_TRUE(UnhookWindowsHookEx(second));
    EXPECT_FALSE(UnhookWindowsHookEx(second));
    calls.clear();
    CallMsgFilter(&msg, MSGF_DIALOGBOX);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    UnhookWindowsHookEx(first);
    EXPECT_EQ(kernel::liveHandleCount(kernel::HandleKind::Hook), 0u);
}

TEST_F(UserFixture, TranslateMessagePairsCharactersWithTheirKeys) {
    HWND hwnd = create("w", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10);
    pump();
    // Keys go to the focus window, so without focus the rest of the test would prove nothing.
    ASSERT_EQ(GetFocus(), hwnd);
    rec.log.clear();
    press('A', "a");
    press(VK_RETURN);
    key(VK_CONTROL, true);
    press('C');
    key(VK_CONTROL, false);
    key(VK_MENU, true);
    press('X', "x");
    key(VK_MENU, false);
    pump();
    std::vector<std::pair<UINT, WPARAM>> seen;
    for (const Recorded& r : rec.log)
        if (r.message == WM_KEYDOWN || r.message == WM_CHAR || r.message == WM_SYSCHAR || r.message == WM_SYSKEYDOWN)
            seen.push_back({r.message, r.wParam});
    // Each character directly follows its own key although all the keys were queued beforehand.
    // Enter gives '\r' without any typed text, Ctrl+C gives 3 ('C' is 0x43, less 0x40), and keys
    // under Alt use the WM_SYS forms.
    const std::vector<std::pair<UINT, WPARAM>> expected = {
        {WM_KEYDOWN, 'A'}, {WM_CHAR, 'a'}, {WM_KEYDOWN, VK_RETURN},  {WM_CHAR, '\r'},      {WM_KEYDOWN, VK_CONTROL},
        {WM_KEYDOWN, 'C'}, {WM_CHAR, 3},   {WM_SYSKEYDOWN, VK_MENU}, {WM_SYSKEYDOWN, 'X'}, {WM_SYSCHAR, 'x'}};
    EXPECT_EQ(seen, expected);

    // Without TranslateMessage the typed text makes no characters.
    rec.log.clear();
    press('B', "b");
    MSG msg;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE))
        DispatchMessage(&msg);
    EXPECT_EQ(rec.count(hwnd, WM_CHAR), 0);
}

TEST_F(UserFixture, KeyMessagesCarryThePlatformsKeyData) {
    HWND hwnd = create("w", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10);
    pump();
    rec.log.clear();
    key('Q', true);
    // A second press with no release between them stands for auto-repeat: bit 30 gets set, while
    // the repeat count in the low word stays 1.
    key('Q', true);
    key('Q', false);
    key(VK_MENU, true);
    key(VK_LEFT, true);
    key(VK_LEFT, false);
    key(VK_MENU, false);
    pump();
    std::vector<DWORD> params;
    // WM_CHAR lies numerically between WM_KEYDOWN and WM_SYSKEYUP, so it has to be excluded by
    // name.
    for (const Recorded& r : rec.log)
        if (r.message >= WM_KEYDOWN && r.message <= WM_SYSKEYUP && r.message != WM_CHAR && r.message != WM_SYSCHAR)
            params.push_back(DWORD(r.lParam));
    // Bits 16 to 23 hold the scan code, bit 24 marks an extended key, bit 29 Alt held, bit 30
    // already down and bit 31 a release. Left up is thus 0x80000000 + 0x40000000 + 0x20000000 +
    // 0x01000000 + 0x004B0000 + 1 = 0xE14B0001.
    const std::vector<DWORD> expected = {
        0x00100001, // Q down: scan code 0x10
        0x40100001, // Q again: it was down
        0xC0100001, // Q up
        0x20380001, // Alt down, in the Alt context
        0x214B0001, // Left with Alt: extended key
        0xE14B0001, // Left up
        0xE0380001, // Alt up
    };
    EXPECT_EQ(params, expected);
    EXPECT_EQ(
        rec.messagesOf(hwnd, {WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP}),
        (std::vector<UINT>{WM_KEYDOWN, WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_SYSKEYUP}));
}

} // namespace
