// The Window menu's list of the document windows: its items and marks as
// children come, change and go, More Windows past nine, choosing an item,
// and WM_MDISETMENU moving the list and the maximised child's boxes to
// another menu.
#include "MdiFixture.h"

namespace {

using MdiWindowMenuTest = MdiFixture;

// The Window menu as text: one entry per item, "-" for a separator, a
// leading "*" for a checked item, and the item's id.
std::vector<std::string> itemsOf(HMENU menu) {
    std::vector<std::string> items;
    for (INT i = 0; i < GetMenuItemCount(menu); ++i) {
        UINT state = GetMenuState(menu, UINT(i), MF_BYPOSITION);
        if (state & MF_SEPARATOR) {
            items.push_back("-");
            continue;
        }
        char text[64] = {};
        GetMenuString(menu, UINT(i), text, INT(sizeof text), MF_BYPOSITION);
        items.push_back(std::string((state & MF_CHECKED) ? "*" : "") + text + " " +
                        std::to_string(GetMenuItemID(menu, i)));
    }
    return items;
}

using Items = std::vector<std::string>;

TEST_F(MdiWindowMenuTest, ListsTheChildrenByIdWithTheActiveOneChecked) {
    EXPECT_EQ(itemsOf(windowMenu), (Items{"&Cascade 7"})) << "no list while there is no child";
    HWND one = newChild("One");
    HWND two = newChild("Two");
    EXPECT_EQ(itemsOf(windowMenu), (Items{"&Cascade 7", "-", "&1 One 100", "*&2 Two 101"}));
    SendMessage(client, WM_MDIACTIVATE, one, 0);
    SetWindowText(two, "Second");
    EXPECT_EQ(itemsOf(windowMenu), (Items{"&Cascade 7", "-", "*&1 One 100", "&2 Second 101"}));

    // Choosing an item activates its child, and restores it from an icon.
    ShowWindow(two, SW_SHOWMINNOACTIVE);
    SendMessage(frame, WM_COMMAND, kFirstChild + 1, 0);
    EXPECT_EQ(active(), two);
    EXPECT_FALSE(IsIconic(two));

    DestroyWindow(one);
    EXPECT_EQ(itemsOf(windowMenu), (Items{"&Cascade 7", "-", "*&1 Second 100"}));
    DestroyWindow(two);
    EXPECT_EQ(itemsOf(windowMenu), (Items{"&Cascade 7"}));
}

TEST_F(MdiWindowMenuTest, PastNineChildrenTheRestAreOfferedAsMoreWindows) {
    newChildren(10);
    Items items = itemsOf(windowMenu);
    ASSERT_EQ(items.size(), 2u + 9u + 1u);
    EXPECT_EQ(items[2], "&1 Doc1 100");
    EXPECT_EQ(items[10], "&9 Doc9 108");
    EXPECT_EQ(items[11], "&More Windows... 109");
    // The tenth is active but only reachable through More Windows.
    EXPECT_EQ(GetWindowWord(active(), GWW_ID), 109);
    for (const std::string& item : items)
        EXPECT_NE(item.front(), '*') << item;
}

TEST_F(MdiWindowMenuTest, MoreWindowsOffersEveryChildAndActivatesTheOneChosen) {
    std::vector<HWND> doc = newChildren(11);
    ShowWindow(doc[9], SW_SHOWMINNOACTIVE);
    // The list starts on the active window, the eleventh; one line up is the tenth.
    press(VK_UP);
    press(VK_RETURN);
    SendMessage(frame, WM_COMMAND, kFirstChild + 9, 0);
    EXPECT_EQ(active(), doc[9]);
    EXPECT_FALSE(IsIconic(doc[9])) << "restored from its icon";
    EXPECT_EQ(FindWindow(nullptr, "Select Window"), 0);

    press(VK_HOME);
    press(VK_ESCAPE);
    SendMessage(frame, WM_COMMAND, kFirstChild + 9, 0);
    EXPECT_EQ(active(), doc[9]) << "cancelled";
}

TEST_F(MdiWindowMenuTest, SetMenuMovesTheListAndTheBoxesToAnotherMenu) {
    HMENU otherBar = CreateMenu();
    HMENU otherWindow = CreatePopupMenu();
    AppendMenu(otherWindow, MF_STRING, 8, "&Tile");
    AppendMenu(otherBar, MF_POPUP, UINT(CreatePopupMenu()), "&Edit");
    AppendMenu(otherBar, MF_POPUP, UINT(otherWindow), "&Window");
    HWND one = newChild("One");
    SendMessage(client, WM_MDIMAXIMIZE, one, 0);

    LRESULT previous = SendMessage(client, WM_MDISETMENU, FALSE, MAKELPARAM(otherBar, otherWindow));
    EXPECT_EQ(HMENU(previous), menuBar);
    EXPECT_EQ(GetMenu(frame), otherBar);
    EXPECT_EQ(itemsOf(windowMenu), (Items{"&Cascade 7"}));
    EXPECT_EQ(itemsOf(otherWindow), (Items{"&Tile 8", "-", "*&1 One 100"}));
    EXPECT_EQ(GetMenuItemCount(menuBar), 2) << "the boxes left the old bar";
    EXPECT_EQ(GetSubMenu(otherBar, 0), GetSystemMenu(one, FALSE));
    EXPECT_EQ(GetMenuItemID(otherBar, 3), UINT(SC_RESTORE));

    // 0 keeps the frame's menu; a refresh only rebuilds the list.
    SendMessage(client, WM_MDISETMENU, FALSE, MAKELPARAM(0, windowMenu));
    EXPECT_EQ(GetMenu(frame), otherBar);
    EXPECT_EQ(itemsOf(otherWindow), (Items{"&Tile 8"}));
    EXPECT_EQ(itemsOf(windowMenu), (Items{"&Cascade 7", "-", "*&1 One 100"}));
    EXPECT_EQ(HMENU(SendMessage(client, WM_MDISETMENU, TRUE, 0)), otherBar);
    EXPECT_EQ(SendMessage(client, WM_MDISETMENU, FALSE, MAKELPARAM(0x7777, 0)), 0) << "not a menu";

    // The old bar is the program's again: destroying it leaves the child's menu whole.
    SendMessage(client, WM_MDISETMENU, FALSE, MAKELPARAM(menuBar, windowMenu));
    DestroyMenu(otherBar);
    EXPECT_GT(GetMenuItemCount(GetSystemMenu(one, FALSE)), 0);
    EXPECT_EQ(GetSubMenu(menuBar, 0), GetSystemMenu(one, FALSE));
}

TEST_F(MdiWindowMenuTest, MenusThatOutliveTheFrameGetBackWhatTheClientPutInThem) {
    // A menu the program keeps, as a document type keeps its menu.
    HMENU kept = CreateMenu();
    HMENU keptWindow = CreatePopupMenu();
    AppendMenu(keptWindow, MF_STRING, 8, "&Tile");
    AppendMenu(kept, MF_POPUP, UINT(keptWindow), "&Window");
    SendMessage(client, WM_MDISETMENU, FALSE, MAKELPARAM(kept, keptWindow));
    HWND one = newChild("One");
    SendMessage(client, WM_MDIMAXIMIZE, one, 0);
    ASSERT_EQ(GetMenuItemCount(kept), 3);
    // The frame gives its own bar back before it goes, as frames do.
    SetMenu(frame, menuBar);
    DestroyWindow(frame);
    EXPECT_EQ(GetMenuItemCount(kept), 1) << "the boxes left";
    EXPECT_EQ(itemsOf(keptWindow), (Items{"&Tile 8"})) << "the list left";
    DestroyMenu(kept);
}

} // namespace
