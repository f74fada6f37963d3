// Menu objects: building, queries by command and position, resources,
// the system menu and its states, and the dump.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "../dialog/PlatformFixture.h"
#include "platform/os/kernel/internal.h"
#include "platform/os/user/menu/SystemMenu.h"
#include "platform/os/user/menu/SystemMenuTracker.h"

using dlgtest::Bytes;

namespace {

// Exercises menus as objects, without opening them: building and editing, finding items by
// position or by command, loading from resource bytes, and the system menu a window hands out.
// Ownership is the thread through the tests: a menu owns the popups attached to it, and a window
// owns its bar and its system menu copy. A count of -1 from GetMenuItemCount serves as the sign
// that a handle is dead, and many tests end by checking that no menu handle is still live.
class MenuTest : public dlgtest::PlatformFixture {};

// The buffer starts zeroed, so an item that isn't found gives an empty string. Text longer than 63
// characters would not fit.
std::string itemText(HMENU menu, UINT item, UINT flags) {
    char buffer[64] = {};
    GetMenuString(menu, item, buffer, sizeof buffer, flags);
    return buffer;
}

// File (New 100, separator, Exit 101 checked) and a grayed Help (About 200).
Bytes menuResource() {
    Bytes m;
    m.w(0).w(0);
    m.w(MF_POPUP).s("&File");
    m.w(0).w(100).s("&New\tCtrl+N");
    m.w(0).w(0).s("");
    m.w(MF_END | MF_CHECKED).w(101).s("E&xit");
    m.w(MF_POPUP | MF_END | MF_GRAYED).s("&Help");
    m.w(MF_END).w(200).s("&About...");
    return m;
}

} // namespace

TEST_F(MenuTest, QueriesFindItemsByPositionAndByCommandInSubmenus) {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    ASSERT_TRUE(AppendMenu(file, MF_STRING, 10, "&Open"));
    ASSERT_TRUE(AppendMenu(file, MF_SEPARATOR, 0, nullptr));
    ASSERT_TRUE(AppendMenu(file, MF_STRING | MF_GRAYED, 11, "&Save"));
    ASSERT_TRUE(AppendMenu(bar, MF_POPUP, file, "&File"));
    // This pushes File from position 0 to position 1, where the later queries look for it.
    ASSERT_TRUE(InsertMenu(bar, 0, MF_BYPOSITION | MF_STRING, 5, "&First"));
    // The search by command goes down into submenus, so the item lands in File, just before Save,
    // and not on the bar. File is then Open, separator, Save As, Save.
    ASSERT_TRUE(InsertMenu(bar, 11, MF_BYCOMMAND | MF_STRING, 12, "Save &As"));

    EXPECT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(GetMenuItemCount(file), 4);
    EXPECT_EQ(GetSubMenu(bar, 1), file);
    EXPECT_EQ(GetSubMenu(bar, 0), 0);
    EXPECT_EQ(GetMenuItemID(bar, 1), 0xFFFF); // a popup has no command
    EXPECT_EQ(GetMenuItemID(file, 1), 0);     // a separator's id is 0
    EXPECT_EQ(GetMenuItemID(file, 2), 12);
    EXPECT_EQ(itemText(bar, 12, MF_BYCOMMAND), "Save &As");
    EXPECT_EQ(itemText(bar, 1, MF_BYPOSITION), "&File");
    EXPECT_EQ(GetMenuState(bar, 11, MF_BYCOMMAND), UINT(MF_GRAYED));
    EXPECT_EQ(GetMenuState(file, 1, MF_BYPOSITION), UINT(MF_SEPARATOR));
    EXPECT_EQ(GetMenuState(bar, 1, MF_BYPOSITION), UINT((4 << 8) | MF_POPUP)); // item count in the high byte
    EXPECT_EQ(GetMenuState(bar, 99, MF_BYCOMMAND), 0xFFFF);

    // The answer is the state before the call, here grayed from when the item was appended.
    EXPECT_EQ(EnableMenuItem(bar, 11, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(CheckMenuItem(bar, 10, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(GetMenuState(file, 0, MF_BYPOSITION), UINT(MF_CHECKED));
    // Here -1 means that there is no such item, which no earlier state could be mistaken for.
    EXPECT_EQ(EnableMenuItem(bar, 99, MF_BYCOMMAND | MF_GRAYED), -1);

    // Replaces the command as well as the text, so from here the item answers to 13 and not to 10.
    EXPECT_TRUE(ModifyMenu(bar, 10, MF_BYCOMMAND | MF_STRING, 13, "&Reopen"));
    EXPECT_EQ(itemText(file, 0, MF_BYPOSITION), "&Reopen");
    EXPECT_TRUE(DeleteMenu(bar, 13, MF_BYCOMMAND));
    EXPECT_EQ(GetMenuItemCount(file), 3);
    EXPECT_FALSE(AppendMenu(bar, MF_POPUP, 0x7777, "bad popup"));

    EXPECT_TRUE(DestroyMenu(bar));
    EXPECT_EQ(GetMenuItemCount(file), -1); // the submenu went with it
    // Destroying a dead handle is refused, not repeated.
    EXPECT_FALSE(DestroyMenu(bar));
    EXPECT_EQ(kernel::liveHandleCount(kernel::HandleKind::Menu), 0u);
}

TEST_F(MenuTest, RemoveKeepsTheSubmenuAndDeleteDestroysIt) {
    HMENU bar = CreateMenu();
    HMENU kept = CreatePopupMenu(), gone = CreatePopupMenu();
    AppendMenu(bar, MF_POPUP, kept, "A");
    AppendMenu(bar, MF_POPUP, gone, "B");
    EXPECT_TRUE(RemoveMenu(bar, 0, MF_BYPOSITION));
    // Position 0 again, because removing the first item moved the second one up.
    EXPECT_TRUE(DeleteMenu(bar, 0, MF_BYPOSITION));
    // A count of 0 means alive and empty, while -1 on the next line means destroyed.
    EXPECT_EQ(GetMenuItemCount(kept), 0);
    EXPECT_EQ(GetMenuItemCount(gone), -1);
    // Once removed, this popup belongs to no menu, so destroying the bar would not free it.
    DestroyMenu(kept);
    DestroyMenu(bar);
}

TEST_F(MenuTest, LoadMenuReadsTheResourceAndRefusesTruncations) {
    Bytes resource = menuResource();
    HINSTANCE module = addModule({{4, 1, resource.data}});
    HMENU menu = LoadMenu(module, MAKEINTRESOURCE(1));
    ASSERT_NE(menu, 0);
    // The starting depth of 1 indents the dump by two spaces, and each level adds two more. A tab
    // in the text is written out as \t.
    EXPECT_EQ(user::dumpMenu(menu, 1), "  popup \"&File\"\n"
                                       "    item 100 \"&New\\tCtrl+N\"\n"
                                       "    separator\n"
                                       "    item 101 \"E&xit\" checked\n"
                                       "  popup \"&Help\" grayed\n"
                                       "    item 200 \"&About...\"\n");
    DestroyMenu(menu);

    // Tries each shorter length, from no bytes to one byte less than the whole. A cut may fall
    // after several items or a whole popup have been read, and the load must still answer 0.
    for (size_t n = 0; n < resource.data.size(); ++n) {
        std::vector<uint8_t> cut(resource.data.begin(), resource.data.begin() + long(n));
        HINSTANCE m = addModule({{4, 2, cut}});
        EXPECT_EQ(LoadMenu(m, MAKEINTRESOURCE(2)), 0) << n;
    }
    // The good menu was destroyed above, so anything counted here was left by a load that gave up
    // halfway.
    EXPECT_EQ(kernel::liveHandleCount(kernel::HandleKind::Menu), 0u);
}

TEST_F(MenuTest, GetSystemMenuGivesTheWindowItsOwnCopyUntilReverted) {
    HWND hwnd = makeTopLevel();
    HMENU copy = GetSystemMenu(hwnd, FALSE);
    ASSERT_NE(copy, 0);
    // Asking again must not make a second copy, or items the program added to the first would be
    // lost.
    EXPECT_EQ(GetSystemMenu(hwnd, FALSE), copy);
    EXPECT_EQ(user::dumpMenu(copy, 0), "item 61728 \"&Restore\"\n"
                                       "item 61456 \"&Move\"\n"
                                       "item 61440 \"&Size\"\n"
                                       "item 61472 \"Mi&nimize\"\n"
                                       "item 61488 \"Ma&ximize\"\n"
                                       "separator\n"
                                       "item 61536 \"&Close\\tAlt+F4\"\n"
                                       "separator\n"
                                       "item 61744 \"S&witch To...\\tCtrl+Esc\"\n");
    AppendMenu(copy, MF_SEPARATOR, 0, nullptr);
    AppendMenu(copy, MF_STRING, 0x10, "&About test...");
    EXPECT_EQ(user::systemMenuOf(hwnd), copy);
    // The 9 standard entries, separators included, plus the 2 appended above.
    EXPECT_EQ(GetMenuItemCount(user::systemMenuOf(hwnd)), 11);

    // Reverting destroys the window's copy and answers 0, so a handle kept from before is dead
    // afterwards.
    EXPECT_EQ(GetSystemMenu(hwnd, TRUE), 0);
    EXPECT_EQ(GetMenuItemCount(copy), -1);
    EXPECT_EQ(GetMenuItemCount(user::systemMenuOf(hwnd)), 9); // the standard menu again

    HMENU second = GetSystemMenu(hwnd, FALSE);
    DestroyWindow(hwnd);
    EXPECT_EQ(GetMenuItemCount(second), -1); // freed with the window
    EXPECT_EQ(kernel::liveHandleCount(kernel::HandleKind::Menu), 0u);
}

TEST_F(MenuTest, SystemMenuItemsFollowTheWindowsStyleAndState) {
    struct Case {
        const char* name;
        DWORD style;
        int show;
        bool restore, move, size, minimize, maximize;
    };
    const DWORD dialogFrame = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;
    // The flags after the show command say which items should be enabled, in the order of the
    // struct. A maximised window can't be moved or sized, and a minimised one can be moved but not
    // sized. The dialog frame has neither boxes nor a sizing border, so just Move and Close
    // remain; adding the minimise box enables that one item more.
    const Case cases[] = {
        {"overlapped", WS_OVERLAPPEDWINDOW | WS_VISIBLE, SW_SHOWNORMAL, false, true, true, true, true},
        {"minimised", WS_OVERLAPPEDWINDOW | WS_VISIBLE, SW_MINIMIZE, true, true, false, false, true},
        {"maximised", WS_OVERLAPPEDWINDOW | WS_VISIBLE, SW_MAXIMIZE, true, false, false, true, false},
        {"dialog frame", dialogFrame, SW_SHOWNORMAL, false, true, false, false, false},
        {"minimise box only", dialogFrame | WS_MINIMIZEBOX, SW_SHOWNORMAL, false, true, false, true, false},
    };
    for (const Case& c : cases) {
        HWND hwnd = makeTopLevel(c.style, c.name);
        ShowWindow(hwnd, c.show);
        HMENU menu = GetSystemMenu(hwnd, FALSE);
        // The states are brought up to date for the window as it is now, so this has to come after
        // ShowWindow.
        user::updateSystemMenuStates(hwnd, menu);
        // A missing item answers 0xFFFF, which has the grayed bit set, so it counts as not
        // enabled.
        auto enabled = [&](UINT command) { return !(GetMenuState(menu, command, MF_BYCOMMAND) & MF_GRAYED); };
        EXPECT_EQ(enabled(SC_RESTORE), c.restore) << c.name;
        EXPECT_EQ(enabled(SC_MOVE), c.move) << c.name;
        EXPECT_EQ(enabled(SC_SIZE), c.size) << c.name;
        EXPECT_EQ(enabled(SC_MINIMIZE), c.minimize) << c.name;
        EXPECT_EQ(enabled(SC_MAXIMIZE), c.maximize) << c.name;
        EXPECT_TRUE(enabled(SC_CLOSE)) << c.name;
        // The dump shows the states as the menu would open with them.
        bool dumpGraysMove = user::dumpSystemMenu(hwnd, 0).find("\"&Move\" grayed") != std::string::npos;
        EXPECT_EQ(dumpGraysMove, !c.move) << c.name;
        DestroyWindow(hwnd);
    }
}

TEST_F(MenuTest, SetMenuAttachesTheBarAndTheWindowDestroysIt) {
    HWND hwnd = makeTopLevel();
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_STRING, 1, "&Go");
    EXPECT_TRUE(SetMenu(hwnd, bar));
    EXPECT_EQ(GetMenu(hwnd), bar);
    EXPECT_GT(user::menuBarHeight(hwnd, 300), 0);
    // A refused handle leaves the earlier bar attached, which is why the window still destroys it
    // below.
    EXPECT_FALSE(SetMenu(hwnd, 0x7777));
    DestroyWindow(hwnd);
    EXPECT_EQ(GetMenuItemCount(bar), -1);
}

TEST_F(MenuTest, SeededCorruptMenusLoadOrFailWithoutLeaking) {
    // The fixed seed gives the same damaged menus on each run, so a failing round can be repeated.
    std::mt19937 random(99);
    Bytes whole = menuResource();
    for (int round = 0; round < 300; ++round) {
        std::vector<uint8_t> bytes = whole.data;
        for (int i = 0; i < 3; ++i)
            bytes[random() % bytes.size()] = uint8_t(random());
        // The new length runs from 0 up to the full size, so some rounds are damaged but not cut,
        // and some may be empty.
        bytes.resize(random() % (bytes.size() + 1));
        // At least one byte is requested, because a movable block of size 0 has no memory to lock.
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, DWORD(bytes.size() ? bytes.size() : 1));
        auto* p = static_cast<uint8_t*>(GlobalLock(block));
        std::copy(bytes.begin(), bytes.end(), p);
        // Whether damaged bytes load is left open. A menu that does load is destroyed at once, so
        // the final count shows only handles that a load lost.
        if (HMENU menu = LoadMenuIndirect(p))
            DestroyMenu(menu);
        // The pointer is good only while the block is locked, so unlocking waits until the load is
        // done.
        GlobalUnlock(block);
        GlobalFree(block);
    }
    EXPECT_EQ(kernel::liveHandleCount(kernel::HandleKind::Menu), 0u);
}

TEST_F(MenuTest, EditsAndQueriesAnswerTheirErrorsAndLeaveTheMenuAsItWas) {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    HMENU inner = CreatePopupMenu();
    AppendMenu(inner, MF_STRING, 30, "&Deep");
    AppendMenu(file, MF_STRING, 10, "&Open");
    AppendMenu(file, MF_POPUP, inner, "&Inner");
    AppendMenu(bar, MF_POPUP, file, "&File");
    AppendMenu(bar, MF_STRING, 20, "&Go");
    const HMENU bad = 0x7777;
    char text[16];
    struct Case {
        const char* name;
        // Returning long lets calls that answer BOOL, int, UINT or a menu handle share one table.
        std::function<long()> call;
        long answer;
    };
    // Command 30 sits in Inner and command 10 in File, so an insert or change made by command on
    // the bar really takes place in those menus. Putting File beside 30, or the bar in place of
    // 10, would make a menu contain itself, and destroying or searching it would never end.
    // Missing items answer -1 from the calls that return an earlier state, but 0xFFFF from
    // GetMenuState and GetMenuItemID.
    const Case cases[] = {
        {"append to a bad handle", [&] { return AppendMenu(bad, MF_STRING, 1, "x"); }, FALSE},
        {"a popup of a bad handle", [&] { return AppendMenu(bar, MF_POPUP, bad, "x"); }, FALSE},
        {"a popup that is also a separator", [&] { return AppendMenu(bar, MF_POPUP | MF_SEPARATOR, inner, "x"); },
         FALSE},
        {"a menu inside itself", [&] { return AppendMenu(file, MF_POPUP, file, "x"); }, FALSE},
        {"a menu inside its own submenu", [&] { return AppendMenu(inner, MF_POPUP, bar, "x"); }, FALSE},
        {"inserted by command into its own submenu",
         [&] { return InsertMenu(bar, 30, MF_BYCOMMAND | MF_POPUP, file, "x"); }, FALSE},
        {"modified into holding its menu", [&] { return ModifyMenu(bar, 10, MF_BYCOMMAND | MF_POPUP, bar, "x"); },
         FALSE},
        {"insert before a command that is not there", [&] { return InsertMenu(bar, 99, MF_BYCOMMAND, 1, "x"); }, FALSE},
        {"modify past the end", [&] { return ModifyMenu(bar, 2, MF_BYPOSITION, 1, "x"); }, FALSE},
        {"delete past the end", [&] { return DeleteMenu(bar, 2, MF_BYPOSITION); }, FALSE},
        {"remove a command that is not there", [&] { return RemoveMenu(bar, 99, MF_BYCOMMAND); }, FALSE},
        {"enable a missing item", [&] { return EnableMenuItem(bar, 99, MF_BYCOMMAND); }, -1},
        {"check past the end", [&] { return CheckMenuItem(bar, 5, MF_BYPOSITION | MF_CHECKED); }, -1},
        {"state of a bad handle", [&] { return GetMenuState(bad, 0, MF_BYPOSITION); }, 0xFFFF},
        {"string of a missing item", [&] { return GetMenuString(bar, 99, text, sizeof text, MF_BYCOMMAND); }, 0},
        {"string into no room", [&] { return GetMenuString(bar, 20, text, 0, MF_BYCOMMAND); }, 0},
        {"count of a bad handle", [&] { return GetMenuItemCount(bad); }, -1},
        {"id at a negative position", [&] { return GetMenuItemID(bar, -1); }, 0xFFFF},
        {"id past the end", [&] { return GetMenuItemID(bar, 2); }, 0xFFFF},
        {"id of a popup", [&] { return GetMenuItemID(bar, 0); }, 0xFFFF},
        {"submenu of a command", [&] { return GetSubMenu(bar, 1); }, 0},
        {"submenu of a bad handle", [&] { return GetSubMenu(bad, 0); }, 0},
        {"destroy a bad handle", [&] { return DestroyMenu(bad); }, FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.call(), c.answer) << c.name;
    // Compared after all the refused calls have run, so a call that reported failure but still
    // changed something shows up here.
    EXPECT_EQ(user::dumpMenu(bar, 0), "popup \"&File\"\n"
                                      "  item 10 \"&Open\"\n"
                                      "  popup \"&Inner\"\n"
                                      "    item 30 \"&Deep\"\n"
                                      "item 20 \"&Go\"\n");
    DestroyMenu(bar);
    // Destroying the bar takes File and Inner with it, so a handle still live would come from one
    // of the refused calls.
    EXPECT_EQ(kernel::liveHandleCount(kernel::HandleKind::Menu), 0u);
}

TEST_F(MenuTest, APopupIsFoundByItsOwnHandleWhenNoCommandHasTheNumber) {
    HMENU bar = CreateMenu();
    HMENU edit = CreatePopupMenu();
    AppendMenu(edit, MF_STRING, 1, "&Undo");
    AppendMenu(edit, MF_STRING, 2, "Cu&t");
    AppendMenu(bar, MF_POPUP, edit, "&Edit");
    // A whole popup grays by its handle, and tells its item count.
    EXPECT_EQ(EnableMenuItem(bar, edit, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    // Two items in the high byte, with the popup and grayed bits in the low one.
    EXPECT_EQ(GetMenuState(bar, edit, MF_BYCOMMAND), UINT((2 << 8) | MF_POPUP | MF_GRAYED));
    // The item is given the same popup it already holds, so replacing it must not destroy that
    // popup; the lines below go on using it.
    EXPECT_TRUE(ModifyMenu(bar, edit, MF_BYCOMMAND | MF_POPUP, edit, "&Change"));
    char text[16] = {};
    // The length leaves out the terminating zero.
    EXPECT_EQ(GetMenuString(bar, 0, text, sizeof text, MF_BYPOSITION), 7);
    EXPECT_STREQ(text, "&Change");
    // A command of the same number wins over the popup's handle.
    AppendMenu(edit, MF_STRING, edit, "&Same number");
    // The bar's own popup item has this number as its handle, but the command inside the popup is
    // the one that gets checked.
    EXPECT_EQ(CheckMenuItem(bar, edit, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(GetMenuState(edit, 2, MF_BYPOSITION), UINT(MF_CHECKED));
    EXPECT_EQ(GetMenuState(bar, 0, MF_BYPOSITION) & MF_CHECKED, 0u);
    DestroyMenu(bar);
}
