// Maximised and minimised document windows: a maximised child covers the
// client with its caption outside, lends the frame's menu bar its system
// box and restore button and its title to the frame's, and every child the
// user turns to is maximised while one is; a minimised child is an icon
// with its title at the client's bottom.
#include "MdiFixture.h"

#include <functional>

namespace {

using MdiStateTest = MdiFixture;

TEST_F(MdiStateTest, AMaximisedChildCoversTheClientAndLendsTheFrameItsBoxesAndTitle) {
    HWND a = newChild("A");
    HWND b = newChild("B");
    const int itemsBefore = GetMenuItemCount(menuBar);
    SendMessage(client, WM_MDIMAXIMIZE, b, 0);
    ASSERT_TRUE(IsZoomed(b));
    EXPECT_TRUE(activeIsMaximized());

    // Its client area is the client's; its caption and frame lie outside.
    RECT area{}, inChild{};
    GetClientRect(client, &area);
    GetClientRect(b, &inChild);
    EXPECT_EQ(inChild, area);
    POINT origin{0, 0}, clientOrigin{0, 0};
    ClientToScreen(b, &origin);
    ClientToScreen(client, &clientOrigin);
    EXPECT_EQ(origin.x, clientOrigin.x);
    EXPECT_EQ(origin.y, clientOrigin.y);

    // The bar: the child's system menu first, its restore button last and at the right.
    ASSERT_EQ(GetMenuItemCount(menuBar), itemsBefore + 2);
    EXPECT_EQ(GetSubMenu(menuBar, 0), GetSystemMenu(b, FALSE));
    EXPECT_TRUE(GetMenuState(menuBar, 0, MF_BYPOSITION) & MF_BITMAP);
    const UINT last = UINT(itemsBefore + 1);
    EXPECT_EQ(GetMenuItemID(menuBar, INT(last)), UINT(SC_RESTORE));
    EXPECT_EQ(GetMenuState(menuBar, last, MF_BYPOSITION) & (MF_BITMAP | MF_HELP), UINT(MF_BITMAP | MF_HELP));
    EXPECT_EQ(text(frame), "Frame - [B]");

    // The program's own title keeps the child's part; so does the child's.
    SetWindowText(frame, "Renamed");
    EXPECT_EQ(text(frame), "Renamed - [B]");
    SetWindowText(b, "B2");
    EXPECT_EQ(text(frame), "Renamed - [B2]");

    // Turning to another child maximises it and restores the one behind.
    SendMessage(client, WM_MDIACTIVATE, a, 0);
    EXPECT_TRUE(IsZoomed(a));
    EXPECT_FALSE(IsZoomed(b));
    EXPECT_EQ(GetMenuItemCount(menuBar), itemsBefore + 2);
    EXPECT_EQ(GetSubMenu(menuBar, 0), GetSystemMenu(a, FALSE));
    EXPECT_EQ(text(frame), "Renamed - [A]");
    // And so is a new child.
    HWND c = newChild("C");
    EXPECT_TRUE(IsZoomed(c));
    EXPECT_FALSE(IsZoomed(a));
    EXPECT_EQ(text(frame), "Renamed - [C]");

    // The restore button reaches the child as its system command.
    SendMessage(frame, WM_COMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsZoomed(c));
    EXPECT_EQ(GetMenuItemCount(menuBar), itemsBefore);
    EXPECT_EQ(menuText(menuBar, 0), "&File");
    EXPECT_EQ(text(frame), "Renamed");
}

TEST_F(MdiStateTest, TheLastMaximisedChildGoingGivesTheFrameBackItsBarAndTitle) {
    HWND a = newChild("A");
    HWND b = newChild("B");
    const int itemsBefore = GetMenuItemCount(menuBar);
    SendMessage(client, WM_MDIMAXIMIZE, b, 0);
    SendMessage(client, WM_MDIDESTROY, b, 0);
    EXPECT_TRUE(IsZoomed(a)) << "the next child takes over maximised";
    EXPECT_EQ(text(frame), "Frame - [A]");
    EXPECT_EQ(GetSubMenu(menuBar, 0), GetSystemMenu(a, FALSE));
    SendMessage(a, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(active(), HWND(0));
    EXPECT_EQ(GetMenuItemCount(menuBar), itemsBefore);
    EXPECT_EQ(text(frame), "Frame");
    EXPECT_GE(GetMenuItemCount(GetSystemMenu(frame, FALSE)), 0) << "the frame's menus are whole";
}

TEST_F(MdiStateTest, AltMinusOpensTheMaximisedChildsSystemMenuInTheBar) {
    HWND a = newChild("A");
    // A child that is not maximised opens its own menu once the frame's has closed.
    EXPECT_EQ(SendMessage(frame, WM_MENUCHAR, '-', MAKELPARAM(0, menuBar)), MAKELRESULT(0, 1));
    MSG posted{};
    ASSERT_TRUE(PeekMessage(&posted, a, WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE));
    EXPECT_EQ(posted.wParam, SC_KEYMENU);
    EXPECT_EQ(posted.lParam, '-');
    SendMessage(client, WM_MDIMAXIMIZE, a, 0);
    EXPECT_EQ(SendMessage(frame, WM_MENUCHAR, '-', MAKELPARAM(0, menuBar)), MAKELRESULT(0, 2));
    EXPECT_EQ(SendMessage(frame, WM_MENUCHAR, 'q', MAKELPARAM(0, menuBar)), 0);
    // WM_GETMINMAXINFO of a maximised child puts it where it covers the client.
    MINMAXINFO info{};
    SendMessage(a, WM_GETMINMAXINFO, 0, user::paramFromPointer(&info));
    int b = GetSystemMetrics(SM_CXFRAME), caption = GetSystemMetrics(SM_CYCAPTION);
    EXPECT_EQ(info.ptMaxPosition.x, -b);
    EXPECT_EQ(info.ptMaxPosition.y, -b - caption);
    EXPECT_EQ(info.ptMaxSize.x, 600 + 2 * b);
    EXPECT_EQ(info.ptMaxSize.y, 400 + 2 * b + caption);
}

// The maximised child's system menu in the bar shows the child's state, as
// a top-level window's menu shows its own, before it ever opens and in the
// dump, where its box reads as drawn like the restore button.
TEST_F(MdiStateTest, TheSystemMenuInTheBarFollowsTheMaximisedChild) {
    HWND a = newChild("A");
    HWND b = newChild("B");
    struct Way {
        const char* name;
        HWND child;
        std::function<void()> maximize;
    };
    const Way ways[] = {
        {"maximised", b, [&] { SendMessage(client, WM_MDIMAXIMIZE, b, 0); }},
        {"turned to while one is", a, [&] { SendMessage(client, WM_MDIACTIVATE, a, 0); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        way.maximize();
        ASSERT_TRUE(IsZoomed(way.child));
        HMENU popup = GetSubMenu(menuBar, 0);
        ASSERT_EQ(popup, GetSystemMenu(way.child, FALSE));
        struct Item {
            UINT command;
            bool grayed;
        };
        for (const Item& item : {Item{SC_RESTORE, false}, Item{SC_MOVE, true}, Item{SC_SIZE, true},
                                 Item{SC_MINIMIZE, false}, Item{SC_MAXIMIZE, true}})
            EXPECT_EQ((GetMenuState(popup, item.command, MF_BYCOMMAND) & MF_GRAYED) != 0, item.grayed)
                << std::hex << item.command;

        const std::string dump = host_->desktop()->dump();
        const size_t bar = dump.find("  [menu bar]\n");
        ASSERT_NE(bar, std::string::npos) << dump;
        EXPECT_EQ(dump.find("    popup (drawn)\n"
                            "      item 61728 \"&Restore\"\n"
                            "      item 61456 \"&Move\" grayed\n"
                            "      item 61440 \"&Size\" grayed\n"
                            "      item 61472 \"Mi&nimize\"\n"
                            "      item 61488 \"Ma&ximize\" grayed\n"),
                  bar + 13)
            << dump;
        EXPECT_NE(dump.find("    item 61728 (drawn)\n", bar), std::string::npos) << "the restore button";
    }
}

TEST_F(MdiStateTest, AMaximisedChildFollowsTheClientsSize) {
    HWND a = newChild("A");
    SendMessage(client, WM_MDIMAXIMIZE, a, 0);
    SetWindowPos(frame, 0, 0, 0, 500, 350, SWP_NOMOVE | SWP_NOZORDER);
    RECT area{}, inChild{};
    GetClientRect(client, &area);
    GetClientRect(a, &inChild);
    EXPECT_EQ(inChild, area);
    SendMessage(client, WM_MDIRESTORE, a, 0);
    EXPECT_EQ(rectInClient(a), (RECT{0, 0, 450, 300})) << "its normal place";
}

TEST_F(MdiStateTest, MinimisedChildrenAreIconsWithTitlesAlongTheClientsBottom) {
    HWND a = newChild("A", 0, 0, 0, 200, 150);
    HWND b = newChild("Bee", 0, 220, 0, 200, 150);
    SendMessage(b, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(IsIconic(b));
    EXPECT_EQ(active(), a) << "the activation goes to a child that is not an icon";
    const int spacing = GetSystemMetrics(SM_CXICONSPACING), icon = GetSystemMetrics(SM_CXICON);
    EXPECT_EQ(rectInClient(b), (RECT{INT((spacing - icon) / 2), INT(400 - spacing + 4), INT((spacing + icon) / 2),
                                     INT(400 - spacing + 4 + icon)}));
    SendMessage(a, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_EQ(rectInClient(a).left, rectInClient(b).left + spacing) << "the next slot to the right";

    // The titles are drawn below the icons in the window-text colour.
    pumpMdi();
    RECT r = rectInClient(b);
    bool titleDrawn = false;
    for (int y = r.bottom + 2; y < r.bottom + 18 && !titleDrawn; ++y)
        for (int x = r.left - 10; x < r.right + 10 && !titleDrawn; ++x) {
            POINT p{INT(x), INT(y)};
            ClientToScreen(client, &p);
            titleDrawn = pixel(p.x, p.y) == rgb(GetSysColor(COLOR_WINDOWTEXT));
        }
    EXPECT_TRUE(titleDrawn);

    // Arrange Icons closes up the row after an icon was moved away.
    SetWindowPos(b, 0, 300, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SendMessage(client, WM_MDIICONARRANGE, 0, 0);
    EXPECT_EQ(rectInClient(a).left, (spacing - icon) / 2);
    EXPECT_EQ(rectInClient(b).left, (spacing - icon) / 2 + spacing);
    EXPECT_EQ(rectInClient(b).top, rectInClient(a).top);

    // Growing the client keeps the icons at its bottom; restoring brings a child back.
    SetWindowPos(frame, 0, 0, 0, 608, 500, SWP_NOMOVE | SWP_NOZORDER);
    RECT area{};
    GetClientRect(client, &area);
    EXPECT_EQ(rectInClient(a).top, area.bottom - spacing + 4);
    SendMessage(client, WM_MDIRESTORE, b, 0);
    EXPECT_FALSE(IsIconic(b));
    EXPECT_EQ(rectInClient(b), (RECT{220, 0, 420, 150}));
}

} // namespace
