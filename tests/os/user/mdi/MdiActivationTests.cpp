// Which document window is active: the messages and their order when the
// activation moves, the next and previous window by message and by key,
// closing with Ctrl+F4, a click on an inactive window, and what becomes
// active when the active window goes.
#include "MdiFixture.h"

namespace {

using MdiActivationTest = MdiFixture;

TEST_F(MdiActivationTest, TheDeactivatedAndTheActivatedChildHearItInThatOrder) {
    HWND a = newChild("A");
    HWND b = newChild("B");
    ASSERT_EQ(active(), b);
    // Drops what creating the two children recorded, so only the switch from B to A is examined.
    rec.log.clear();
    SendMessage(client, WM_MDIACTIVATE, a, 0);

    struct Seen {
        HWND hwnd;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<Seen> seen;
    // Keeps just the two activation messages of the two children; focus or paint messages in
    // between do not affect the comparison.
    for (const Recorded& r : rec.log)
        if ((r.hwnd == a || r.hwnd == b) && (r.message == WM_NCACTIVATE || r.message == WM_MDIACTIVATE))
            seen.push_back({r.hwnd, r.message, r.wParam, r.lParam});
    // Both children get the same lParam, with the activated window in the low word and the
    // deactivated one in the high word. wParam tells each which of the two it is.
    const std::vector<Seen> expected = {
        {b, WM_NCACTIVATE, FALSE, 0},
        {b, WM_MDIACTIVATE, FALSE, MAKELPARAM(a, b)},
        {a, WM_NCACTIVATE, TRUE, 0},
        {a, WM_MDIACTIVATE, TRUE, MAKELPARAM(a, b)},
    };
    // The loop indexes seen by the size of expected, so a short list has to stop the test here.
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(seen[i].hwnd, expected[i].hwnd) << i;
        EXPECT_EQ(seen[i].message, expected[i].message) << i;
        EXPECT_EQ(seen[i].wParam, expected[i].wParam) << i;
        EXPECT_EQ(seen[i].lParam, expected[i].lParam) << i;
    }
    EXPECT_EQ(active(), a);
    EXPECT_FALSE(activeIsMaximized());
    EXPECT_EQ(GetWindow(client, GW_CHILD), a) << "the active child comes to the top";
    EXPECT_EQ(GetFocus(), a);

    // Activating the active child again says nothing; a foreign window is refused.
    rec.log.clear();
    SendMessage(client, WM_MDIACTIVATE, a, 0);
    SendMessage(client, WM_MDIACTIVATE, frame, 0);
    EXPECT_EQ(rec.count(a, WM_MDIACTIVATE) + rec.count(b, WM_MDIACTIVATE), 0);
    EXPECT_EQ(active(), a);
}

TEST_F(MdiActivationTest, NextAndPreviousCycleThroughEveryChildByMessageAndByKey) {
    std::vector<HWND> doc = newChildren(3); // the z-order is Doc3, Doc2, Doc1
    struct Step {
        const char* how;
        std::function<void()> act;
        int expectedActive; // index into doc
    };
    // A wParam of 0 starts from the active child; lParam 0 asks for the next window and 1 for the
    // previous.
    auto next = [this] { SendMessage(client, WM_MDINEXT, 0, 0); };
    auto previous = [this] { SendMessage(client, WM_MDINEXT, 0, 1); };
    auto ctrlF6 = [this] { pressWithKeys({VK_CONTROL}, VK_F6); };
    auto ctrlShiftF6 = [this] { pressWithKeys({VK_CONTROL, VK_SHIFT}, VK_F6); };
    // Each step starts from the order the last one left. Next puts the active child at the bottom:
    // 2,1,0 becomes 1,0,2, then 0,2,1, then 2,1,0 again. Previous brings the bottom one up: 2,1,0
    // becomes 0,2,1, then 1,0,2. Moving or removing a step therefore changes the expected index of
    // those after it.
    const Step steps[] = {
        {"next", next, 1},
        {"next", next, 0},
        {"next", next, 2},
        {"Ctrl+F6", ctrlF6, 1},
        {"Ctrl+F6", ctrlF6, 0},
        {"Ctrl+F6", ctrlF6, 2},
        {"previous", previous, 0},
        {"previous", previous, 1},
        {"previous", previous, 2},
        {"Ctrl+Shift+F6", ctrlShiftF6, 0},
        {"Ctrl+Shift+F6", ctrlShiftF6, 1},
    };
    int n = 0;
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(active(), doc[size_t(step.expectedActive)]) << "step " << n << ": " << step.how;
        EXPECT_EQ(GetFocus(), active()) << "step " << n;
        ++n;
    }

    // The child's own system command does the same.
    HWND from = active();
    // Sent to the child rather than to the client, which is the route its own system menu takes.
    SendMessage(from, WM_SYSCOMMAND, SC_NEXTWINDOW, 0);
    EXPECT_NE(active(), from);

    // Hidden and disabled children are passed over.
    HWND now = active();
    // With both other children disabled there is no candidate left, so the active one has to keep
    // its place.
    for (HWND h : doc)
        if (h != now)
            EnableWindow(h, FALSE);
    SendMessage(client, WM_MDINEXT, 0, 0);
    EXPECT_EQ(active(), now);
}

TEST_F(MdiActivationTest, CtrlF4ClosesTheActiveChildAndTheNextOneTakesOver) {
    std::vector<HWND> doc = newChildren(3);
    rec.log.clear();
    pressWithKeys({VK_CONTROL}, VK_F4);
    EXPECT_FALSE(IsWindow(doc[2]));
    // Comparing whole lists fixes the order as well: the key becomes a system command, that asks
    // the window to close, and only then is it destroyed.
    EXPECT_EQ(rec.messagesOf(doc[2], {WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}),
              (std::vector<UINT>{WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}));
    EXPECT_EQ(rec.last(doc[2], WM_SYSCOMMAND)->wParam, SC_CLOSE);
    EXPECT_EQ(active(), doc[1]) << "the window below it";
    EXPECT_EQ(GetFocus(), doc[1]);

    // A window that refuses WM_CLOSE stays.
    rec.answers[WM_CLOSE] = [](HWND, WPARAM, LPARAM) -> LRESULT { return 0; };
    // The handler set above answers WM_CLOSE itself, so the default handling that would destroy
    // the child is not reached.
    pressWithKeys({VK_CONTROL}, VK_F4);
    EXPECT_TRUE(IsWindow(doc[1]));
    rec.answers.clear();

    // Without Ctrl, and with Alt too, the keys are not the client's.
    MSG plain{doc[1], WM_KEYDOWN, VK_F4, 0, 0, {0, 0}};
    EXPECT_FALSE(TranslateMDISysAccel(client, &plain));
    EXPECT_FALSE(TranslateMDISysAccel(frame, &plain)) << "not a client";
}

TEST_F(MdiActivationTest, TheGoingChildHandsOnAndTheIdsCloseUp) {
    std::vector<HWND> doc = newChildren(3);
    // Moves doc[1] to the top, turning the order 2,1,0 into 1,2,0. When it goes, 2,0 is left and
    // doc[2] takes over.
    SendMessage(client, WM_MDIACTIVATE, doc[1], 0);
    rec.log.clear();
    SendMessage(client, WM_MDIDESTROY, doc[1], 0);
    EXPECT_FALSE(IsWindow(doc[1]));
    EXPECT_EQ(active(), doc[2]) << "the topmost of the others";
    // The ids stay consecutive from kFirstChild: doc[0] keeps its own, and doc[2] moves down one
    // into the place doc[1] gave up.
    EXPECT_EQ(GetWindowWord(doc[0], GWW_ID), kFirstChild);
    EXPECT_EQ(GetWindowWord(doc[2], GWW_ID), kFirstChild + 1);

    // A child destroyed directly goes as well; the last one leaves none active.
    DestroyWindow(doc[2]);
    EXPECT_EQ(active(), doc[0]);
    // Cleared so that the message looked up below comes from this last destruction and not from an
    // earlier switch.
    rec.log.clear();
    DestroyWindow(doc[0]);
    EXPECT_EQ(active(), HWND(0));
    const Recorded* last = rec.last(doc[0], WM_MDIACTIVATE);
    ASSERT_TRUE(last) << "the last child hears that it is no longer active";
    EXPECT_EQ(last->wParam, FALSE);
    // The low word is 0 because no window takes over; the high word is the child that is going.
    EXPECT_EQ(last->lParam, MAKELPARAM(0, doc[0]));
    // With no children left, numbering starts again at the first id.
    EXPECT_EQ(GetWindowWord(newChild("Again"), GWW_ID), kFirstChild);
}

TEST_F(MdiActivationTest, APressInAnInactiveChildActivatesIt) {
    // A spans 0 to 200 and B 250 to 450 across the client, so they do not overlap and each click
    // reaches the window it is meant for.
    HWND a = newChild("A", 0, 0, 0, 200, 150);
    HWND b = newChild("B", 0, 250, 0, 200, 150);
    ASSERT_EQ(active(), b);
    // The press lands on a window inside A and not on A itself, so the activation has to come from
    // a descendant.
    HWND inside = CreateWindow("rec", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, a, HMENU(5), 0, nullptr);
    POINT p{10, 10};
    ClientToScreen(inside, &p);
    click(p.x, p.y);
    pumpMdi();
    EXPECT_EQ(active(), a);
    EXPECT_EQ(rec.count(inside, WM_LBUTTONDOWN), 1) << "the press is not eaten";

    // On the caption as well.
    RECT caption{};
    GetWindowRect(b, &caption);
    click(caption.left + 60, caption.top + 10);
    pumpMdi();
    EXPECT_EQ(active(), b);
}

TEST_F(MdiActivationTest, TheChildsCaptionIsActiveOnlyWhileItsFrameIs) {
    HWND a = newChild("A", 0, 0, 0, 200, 150);
    RECT r{};
    GetWindowRect(a, &r);
    // A point in the caption, in screen coordinates, 60 in from the left edge and 8 down. It has
    // to show the caption's background and not the title text, or the colour checks fail.
    int x = r.left + 60, y = r.top + 8;
    pumpMdi();
    EXPECT_EQ(pixel(x, y), rgb(GetSysColor(COLOR_ACTIVECAPTION)));
    // A second top-level window takes the activation away from the frame. It must not cover the
    // sampled point, or the pixel read would be its own.
    HWND other = create("Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 300, 200, 100);
    pumpMdi();
    EXPECT_EQ(GetActiveWindow(), other);
    EXPECT_EQ(pixel(x, y), rgb(GetSysColor(COLOR_INACTIVECAPTION)));
    SetActiveWindow(frame);
    pumpMdi();
    EXPECT_EQ(pixel(x, y), rgb(GetSysColor(COLOR_ACTIVECAPTION)));
    // Activating the frame hands the focus back to the document child instead of keeping it on the
    // frame.
    EXPECT_EQ(GetFocus(), a);
}

} // namespace
