// Mouse routing, capture, WM_SETCURSOR, double clicks, focus, activation,
// disabled owners and the key state.
#include "UserFixture.h"

namespace {

TEST_F(UserFixture, MouseGoesToTheWindowUnderItOrToTheCapture) {
    HWND left = create("left", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    HWND right = create("right", WS_POPUP | WS_VISIBLE, 200, 0, 100, 100);
    // The pump lets the messages of creation run out, so that the cleared log holds nothing but
    // what the click causes.
    pump();
    rec.log.clear();
    click(50, 60);
    pump();
    const Recorded* down = rec.last(left, WM_LBUTTONDOWN);
    ASSERT_TRUE(down);
    // The window sits at the screen's origin and has no border, so client and screen coordinates
    // are the same here.
    EXPECT_EQ(down->lParam, MAKELPARAM(50, 60));
    EXPECT_EQ(down->wParam, MK_LBUTTON);
    EXPECT_EQ(GetActiveWindow(), left) << "a click activates";
    const Recorded* activate = rec.last(left, WM_ACTIVATE);
    ASSERT_TRUE(activate);
    EXPECT_EQ(activate->wParam, WA_CLICKACTIVE);

    // The point (250,10) lies over the right window, so without the capture that window would get
    // the move. While the capture is held, no WM_SETCURSOR is sent to its holder either.
    SetCapture(left);
    rec.log.clear();
    mouse(host::Event::Kind::MouseMove, 250, 10);
    pump();
    const Recorded* move = rec.last(left, WM_MOUSEMOVE);
    ASSERT_TRUE(move) << "the capture gets moves outside it";
    EXPECT_EQ(INT(LOWORD(move->lParam)), 250);
    EXPECT_EQ(rec.count(right, WM_MOUSEMOVE), 0);
    EXPECT_EQ(rec.count(left, WM_SETCURSOR), 0);
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), 0);
    rec.log.clear();
    // With the capture released, nearly the same point goes to the right window again.
    mouse(host::Event::Kind::MouseMove, 251, 10);
    pump();
    EXPECT_EQ(rec.count(right, WM_MOUSEMOVE), 1);
}

TEST_F(UserFixture, SetCursorAsksTheParentFirst) {
    HWND parent = create("parent", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
    HWND child = create("child", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, parent, 1);
    pump();
    rec.log.clear();
    mouse(host::Event::Kind::MouseMove, 20, 20);
    pump();
    // Collects each window asked together with the wParam it was given, in the order of the calls.
    std::vector<std::pair<HWND, UINT>> cursorAsks;
    for (const Recorded& r : rec.log)
        if (r.message == WM_SETCURSOR)
            cursorAsks.push_back({r.hwnd, r.wParam});
    ASSERT_EQ(cursorAsks.size(), 2u);
    // The child is called first, and its default handling passes the question to the parent before
    // it sets a cursor of its own. The wParam stays the child on the way up.
    EXPECT_EQ(cursorAsks[0], (std::pair<HWND, UINT>{child, child}));
    EXPECT_EQ(cursorAsks[1], (std::pair<HWND, UINT>{parent, child})) << "wParam names the window under the mouse";
    const Recorded* ask = rec.last(parent, WM_SETCURSOR);
    // The low word of lParam is the hit test code and the high word is the mouse message that led
    // to the question.
    EXPECT_EQ(LOWORD(ask->lParam), HTCLIENT);
    EXPECT_EQ(HIWORD(ask->lParam), WM_MOUSEMOVE);

    // A parent that answers TRUE keeps the child's class cursor away.
    SetCursor(0);
    rec.answers[WM_SETCURSOR] = [parent](HWND h, WPARAM w, LPARAM l) -> LRESULT {
        return h == parent ? TRUE : DefWindowProc(h, WM_SETCURSOR, w, l);
    };
    mouse(host::Event::Kind::MouseMove, 21, 21);
    pump();
    EXPECT_EQ(GetCursor(), 0);
    // With the answers gone, the parent no longer returns TRUE and the child's default handling
    // gets to set its class cursor.
    rec.answers.clear();
    mouse(host::Event::Kind::MouseMove, 22, 21);
    pump();
    EXPECT_EQ(GetCursor(), LoadCursor(0, IDC_ARROW)) << "the class cursor";

    // A transparent child lets the hit test through to its parent.
    rec.answers[WM_NCHITTEST] = [child](HWND h, WPARAM w, LPARAM l) -> LRESULT {
        return h == child ? HTTRANSPARENT : DefWindowProc(h, WM_NCHITTEST, w, l);
    };
    rec.log.clear();
    // The point (30,30) is inside the child, which spans 10 to 60 both ways, so the parent can get
    // this click only through the child's HTTRANSPARENT.
    click(30, 30);
    pump();
    EXPECT_EQ(rec.count(child, WM_LBUTTONDOWN), 0);
    EXPECT_EQ(rec.count(parent, WM_LBUTTONDOWN), 1);
}

TEST_F(UserFixture, TheCursorOverAChildIsItsClassCursorNotItsParents) {
    HWND parent = create("parent", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
    create("", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 80, 24, parent, 1, "edit");
    pump();
    // The edit control spans x 10 to 90 and y 10 to 34, so the first and third points are over it
    // and the second is over the parent alone. Coming back to the control shows that the I-beam is
    // set anew after the arrow.
    const struct {
        int x, y;
        LPCSTR cursor;
    } places[] = {{40, 20, IDC_IBEAM}, {150, 150, IDC_ARROW}, {41, 21, IDC_IBEAM}};
    for (const auto& place : places) {
        mouse(host::Event::Kind::MouseMove, place.x, place.y);
        pump();
        EXPECT_EQ(GetCursor(), LoadCursor(0, place.cursor)) << place.x << "," << place.y;
    }
}

TEST_F(UserFixture, HitTestsThatCreateOrDestroyWindowsRouteSafely) {
    // The top child answers its hit test transparent after creating or
    // destroying siblings; the click goes to what is under it then.
    struct Case {
        const char* name;
        bool destroyNext;
        bool toNext; // else to the parent
    };
    // Creating siblings leaves "next" in place under the point, so it gets the click; destroying
    // it leaves the parent as the window underneath.
    const Case cases[] = {{"creates siblings", false, true}, {"destroys the next sibling", true, false}};
    for (const Case& c : cases) {
        HWND parent = create("parent", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
        HWND top = create("top", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, parent, 1);
        HWND next = create("next", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, parent, 2);
        pump();
        bool done = false;
        // The answer holds references to the locals of this round, so it has to be cleared before
        // the round ends.
        rec.answers[WM_NCHITTEST] = [&](HWND h, WPARAM w, LPARAM l) -> LRESULT {
            if (h != top)
                return DefWindowProc(h, WM_NCHITTEST, w, l);
            // The flag limits the change to the first hit test, as further ones may follow while
            // the click is routed.
            if (!done && c.destroyNext)
                DestroyWindow(next);
            else if (!done)
                for (WORD id = 10; id < 42; ++id)
                    create("more", WS_CHILD | WS_VISIBLE, 150, 150, 10, 10, parent, id);
            done = true;
            return HTTRANSPARENT;
        };
        rec.log.clear();
        click(30, 30);
        pump();
        rec.answers.clear();
        EXPECT_TRUE(done) << c.name;
        EXPECT_EQ(rec.count(next, WM_LBUTTONDOWN), c.toNext ? 1 : 0) << c.name;
        EXPECT_EQ(rec.count(parent, WM_LBUTTONDOWN), c.toNext ? 0 : 1) << c.name;
        DestroyWindow(parent);
    }
}

TEST_F(UserFixture, DoubleClicksFollowThePlatformsRule) {
    struct Case {
        const char* name;
        const char* cls;
        uint32_t delay;
        int dx, dy;
        UINT second;
    };
    // The time limit itself still counts: 500 is a double click and 501 is not. A shift of one
    // pixel is close enough and a shift of three in either direction is too far.
    const std::vector<Case> cases = {
        {"quick and close", "rec", 200, 1, 1, WM_LBUTTONDBLCLK},
        {"at the time limit", "rec", 500, 0, 0, WM_LBUTTONDBLCLK},
        {"too slow", "rec", 501, 0, 0, WM_LBUTTONDOWN},
        {"too far across", "rec", 100, 3, 0, WM_LBUTTONDOWN},
        {"too far down", "rec", 100, 0, 3, WM_LBUTTONDOWN},
        {"class without CS_DBLCLKS", "plain", 100, 0, 0, WM_LBUTTONDOWN},
    };
    for (const Case& c : cases) {
        HWND hwnd = create(c.name, WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, 0, 0, c.cls);
        pump();
        // This pause is twice the limit, so the first click of a case cannot pair with the last
        // click of the case before.
        host_->advanceClock(1000);
        click(50, 50);
        pump();
        host_->advanceClock(c.delay);
        click(50 + c.dx, 50 + c.dy);
        pump();
        std::vector<UINT> presses = rec.messagesOf(hwnd, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK});
        ASSERT_EQ(presses.size(), 2u) << c.name;
        // The double click message takes the place of the second button-down message, so there are
        // two presses in either case and only the kind of the second differs.
        EXPECT_EQ(presses[1], c.second) << c.name;
        DestroyWindow(hwnd);
        // Entries are looked up by handle, and a later window may get the value of a destroyed
        // one, so old entries must not stay in the log.
        rec.log.clear();
    }
    // A third quick click starts again.
    HWND hwnd = create("triple", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    pump();
    host_->advanceClock(1000);
    // The clock is not advanced between these clicks, so each is within the limit of the one
    // before. The third is still a plain press, because a double click uses up the pair.
    click(10, 10);
    click(10, 10);
    click(10, 10);
    pump();
    EXPECT_EQ(rec.messagesOf(hwnd, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}),
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN}));
}

TEST_F(UserFixture, FocusMovesWithKillFocusThenSetFocus) {
    HWND top = create("top", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
    HWND a = create("a", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, top, 1);
    HWND b = create("b", WS_CHILD | WS_VISIBLE, 60, 0, 50, 50, top, 2);
    SetFocus(a);
    rec.log.clear();
    // SetFocus returns the window that had the focus before. Both messages are in the log without
    // a pump, so they are sent within the call.
    EXPECT_EQ(SetFocus(b), a);
    ASSERT_EQ(rec.log.size(), 2u);
    EXPECT_EQ(rec.log[0].hwnd, a);
    EXPECT_EQ(rec.log[0].message, WM_KILLFOCUS);
    // Each message names the other window in wParam: the one that gains the focus for
    // WM_KILLFOCUS, the one that loses it for WM_SETFOCUS.
    EXPECT_EQ(rec.log[0].wParam, b);
    EXPECT_EQ(rec.log[1].hwnd, b);
    EXPECT_EQ(rec.log[1].message, WM_SETFOCUS);
    EXPECT_EQ(rec.log[1].wParam, a);
    rec.log.clear();
    press('K');
    pump();
    EXPECT_EQ(rec.count(b, WM_KEYDOWN), 1) << "keys go to the focus";
    SetFocus(0);
    rec.log.clear();
    press('K');
    pump();
    EXPECT_EQ(rec.count(top, WM_SYSKEYDOWN), 1) << "without a focus, to the active window as system keys";
    EnableWindow(b, FALSE);
    EXPECT_FALSE(IsWindowEnabled(b));
    EXPECT_EQ(rec.count(b, WM_ENABLE), 1);
}

TEST_F(UserFixture, ActivationMessagesWhenAnotherWindowActivates) {
    HWND first = create("first", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    HWND second = create("second", WS_POPUP | WS_VISIBLE, 200, 0, 100, 100);
    pump();
    // A visible popup becomes active when it is created, so the later of the two is active at the
    // start.
    EXPECT_EQ(GetActiveWindow(), second);
    rec.log.clear();
    SetActiveWindow(first);
    std::vector<std::pair<HWND, UINT>> seen;
    for (const Recorded& r : rec.log)
        if (r.message == WM_NCACTIVATE || r.message == WM_ACTIVATE || r.message == WM_KILLFOCUS ||
            r.message == WM_SETFOCUS)
            seen.push_back({r.hwnd, r.message});
    // The old window is deactivated completely before the new one is activated, frame first each
    // time, and the focus moves last. Other messages may come between, which is why the log is
    // filtered.
    const std::vector<std::pair<HWND, UINT>> expected = {{second, WM_NCACTIVATE}, {second, WM_ACTIVATE},
                                                         {first, WM_NCACTIVATE},  {first, WM_ACTIVATE},
                                                         {second, WM_KILLFOCUS},  {first, WM_SETFOCUS}};
    EXPECT_EQ(seen, expected);
    // Activation also raises the window to the top of the order.
    EXPECT_EQ(GetTopWindow(0), first);
}

TEST_F(UserFixture, ClickOnADisabledOwnerActivatesItsPopup) {
    HWND owner = create("owner", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300);
    HWND popup = create("popup", WS_POPUP | WS_VISIBLE, 350, 0, 100, 100, owner);
    EnableWindow(owner, FALSE);
    SetActiveWindow(owner);
    EXPECT_EQ(GetActiveWindow(), owner) << "SetActiveWindow itself is not refused";
    // Activating the popup makes it the last active popup of its owner, which is what the click on
    // the owner must bring back. The next window then takes the activation away, so that the
    // change can be seen.
    SetActiveWindow(popup);
    HWND other = create("other", WS_POPUP | WS_VISIBLE, 500, 300, 50, 50);
    pump();
    EXPECT_EQ(GetActiveWindow(), other);
    // Earlier steps may have beeped, so the test compares with the count before the click.
    size_t beeps = host_->beeps().size();
    rec.log.clear();
    // The point (100,100) is in the disabled owner and in neither of the other two windows.
    click(100, 100);
    pump();
    EXPECT_EQ(GetActiveWindow(), popup);
    EXPECT_EQ(rec.count(owner, WM_LBUTTONDOWN), 0) << "the disabled owner gets no click";
    EXPECT_EQ(host_->beeps().size(), beeps + 1);
}

TEST_F(UserFixture, KeyStateAndLockToggles) {
    HWND hwnd = create("w", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10);
    pump();
    // The lowest bit of the key state is the toggle and the sign bit means held down. A released
    // key with its lock on is therefore 1, which is not negative.
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 0);
    press(VK_CAPITAL);
    pump();
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1);
    EXPECT_GE(GetKeyState(VK_CAPITAL), 0) << "released";
    press(VK_CAPITAL);
    pump();
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 0);
    key(VK_SHIFT, true);
    pump();
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    EXPECT_NE(GetAsyncKeyState(VK_SHIFT) & 0x8000, 0);
    // The button goes down without coming up, while Shift is still held, so wParam must carry both
    // marks.
    mouse(host::Event::Kind::MouseDown, 5, 5);
    pump();
    const Recorded* down = rec.last(hwnd, WM_LBUTTONDOWN);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->wParam, MK_LBUTTON | MK_SHIFT);
    key(VK_SHIFT, false);
    pump();
    // The whole value is compared, so Shift must be up and must leave no toggle bit behind either.
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
}

} // namespace

namespace {

// The platform moving the mouse moves the host's pointer too: a real
// window's next motion then starts where the platform put the mouse.
TEST_F(UserFixture, SetCursorPosMovesTheHostsPointer) {
    struct Case {
        INT x, y;
        int hostX, hostY;
    };
    // The positions are kept on a screen of 640 by 480: -5 becomes 0, 900 becomes 479, 700 becomes
    // 639 and -1 becomes 0. The host's pointer has to get the position after this limiting.
    const Case cases[] = {{120, 80, 120, 80}, {-5, 900, 0, 479}, {700, -1, 639, 0}};
    for (const Case& c : cases) {
        int warps = host_->warps();
        SetCursorPos(c.x, c.y);
        POINT p{};
        GetCursorPos(&p);
        EXPECT_EQ(p.x, c.hostX);
        EXPECT_EQ(p.y, c.hostY);
        // The start values are outside the screen, so a call that fills in nothing cannot pass for
        // one that answered 0.
        int x = -1, y = -1;
        host_->mousePosition(x, y);
        EXPECT_EQ(x, c.hostX);
        EXPECT_EQ(y, c.hostY);
        // One call moves the host's pointer exactly once, even where the position was limited.
        EXPECT_EQ(host_->warps(), warps + 1);
    }
}

} // namespace

namespace {

// An owner remembers its last active popup; once that popup is gone, a new
// window that happens to get the popup's handle value is not it.
TEST_F(UserFixture, TheLastActivePopupIsNeverANewWindowOfTheSameHandle) {
    HWND first = create("first owner", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    HWND second = create("second owner", WS_POPUP | WS_VISIBLE, 200, 0, 100, 100);
    HWND popup = create("popup", WS_POPUP | WS_VISIBLE, 50, 50, 100, 100, first);
    // Activating the popup is what writes it into the memory of its owner.
    SetActiveWindow(popup);
    EXPECT_EQ(GetLastActivePopup(first), popup);
    // The popup changes owner before it goes, so the first owner's memory of
    // it is not what its destruction clears.
    SetWindowWord(popup, GWW_HWNDPARENT, second);
    DestroyWindow(popup);
    // With no live popup remembered, the answer is the owner itself.
    EXPECT_EQ(GetLastActivePopup(first), first);
    HWND stranger = 0;
    {
        // The helper lives for this one create, which it is meant to make hand out the popup's old
        // value.
        HandleValueComingRound round(popup);
        stranger = create("stranger", WS_POPUP | WS_VISIBLE, 300, 300, 50, 50);
    }
    // This has to hold for the last check to mean something: with a different handle value, a
    // stale memory could not be mistaken for the new window.
    ASSERT_EQ(stranger, popup) << "the value came round";
    EXPECT_EQ(GetLastActivePopup(first), first);
}

} // namespace

namespace {

// Ctrl+Esc belongs to the system: the active window gets the task-list
// command, and neither the key nor its release reaches a program.
TEST_F(UserFixture, CtrlEscapeIsTheSystemsAndNeverReachesTheProgram) {
    HWND top = create("top", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
    HWND child = create("child", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, top, 1);
    SetFocus(child);
    pump();
    rec.log.clear();
    key(VK_CONTROL, true);
    key(VK_ESCAPE, true);
    key(VK_ESCAPE, true); // the key repeats while held
    // Ctrl comes up before Escape, so the release of Escape arrives without Ctrl held. It must be
    // kept from the program all the same, because its press was.
    key(VK_CONTROL, false);
    key(VK_ESCAPE, false);
    pump();
    // The range covers key-down, key-up and character messages, the system ones included, for
    // whichever window they went to.
    for (const Recorded& r : rec.log) {
        if (r.message >= WM_KEYFIRST && r.message <= WM_KEYLAST) {
            EXPECT_NE(r.wParam, VK_ESCAPE) << "message " << std::hex << r.message;
        }
    }
    EXPECT_EQ(rec.count(child, WM_KEYDOWN), 1) << "Ctrl itself still arrives";
    const Recorded* command = rec.last(top, WM_SYSCOMMAND);
    ASSERT_TRUE(command);
    EXPECT_EQ(command->wParam, SC_TASKLIST);
    // Escape went down twice, but the repeat must not ask for the task list again.
    EXPECT_EQ(rec.count(top, WM_SYSCOMMAND), 1);
    // The key state follows the release although no window was told of it.
    EXPECT_GE(GetKeyState(VK_ESCAPE), 0) << "released";

    // Escape alone is the program's again.
    rec.log.clear();
    press(VK_ESCAPE);
    pump();
    EXPECT_EQ(rec.count(child, WM_KEYDOWN), 1);
    EXPECT_EQ(rec.count(child, WM_CHAR), 1);
}

} // namespace
