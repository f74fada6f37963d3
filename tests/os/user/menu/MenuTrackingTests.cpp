// Tracking open menus through the message queue: the system menu from the
// keyboard and the mouse, TrackPopupMenu, and the messages the owner sees.
#include <gtest/gtest.h>

#include <algorithm>

#include "../dialog/PlatformFixture.h"
#include "platform/os/user/menu/PopupMenuWindow.h"
#include "platform/os/user/menu/SystemMenuTracker.h"
#include "platform/os/user/nonclient/Frame.h"

namespace {

// The low four bits are clear, so masking a system command with 0xFFF0, as some tests below do,
// leaves this one unchanged.
constexpr UINT kAbout = 0x10;

// Input is queued before a tracker is called, because the call does not return while the menu is
// open. Whatever must be looked at on an open menu therefore runs in a callback given to
// onNextIdle.
class MenuTrackingTest : public dlgtest::PlatformFixture {
protected:
    // GetSystemMenu with FALSE gives the window's own copy, so the additions touch no other
    // window. The added separator becomes item 9 and the About item, the last, item 10, an index
    // the mouse test relies on. The record is cleared at the end so that it holds nothing from
    // making the window.
    void SetUp() override {
        PlatformFixture::SetUp();
        hwnd = makeTopLevel();
        HMENU menu = GetSystemMenu(hwnd, FALSE);
        AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenu(menu, MF_STRING, kAbout, "&About test...");
        dlgtest::recorded().clear();
    }

    // The command the menu posted, 0 for none; the posted message is taken
    // from the queue without running it.
    UINT postedCommand(UINT message) {
        // Both ends of the filter are the same message, so other posted messages stay queued.
        // Taking the match out keeps one case's command from being read as the next one's.
        MSG msg;
        if (PeekMessage(&msg, hwnd, message, message, PM_REMOVE))
            return msg.wParam;
        return 0;
    }

    // The screen centre of an item of the system menu, where it opens.
    POINT systemItemCentre(int index) {
        // The box is relative to the window and the items to the menu, which opens with its top
        // left corner at the box's bottom left. With window.left 100, box.left 4 and an item from
        // 0 to 120, x is 100 + 4 + 60 = 164.
        RECT window;
        GetWindowRect(hwnd, &window);
        RECT box = user::systemMenuBoxRect(hwnd);
        user::PopupMenuLayout layout = user::layoutPopupMenu(GetSystemMenu(hwnd, FALSE));
        const RECT& item = layout.items[size_t(index)];
        return POINT{INT(window.left + box.left + (item.left + item.right) / 2),
                     INT(window.top + box.bottom + (item.top + item.bottom) / 2)};
    }

    HWND hwnd = 0;
};

} // namespace

TEST_F(MenuTrackingTest, KeyboardChoosesSkippingSeparatorsAndNotChoosingGrayedItems) {
    struct Case {
        const char* name;
        std::vector<uint16_t> keys;
        std::string typed; // characters after the keys
        UINT command;
    };
    // Opened by the keyboard, the menu starts on item 0, the grayed Restore. Two Downs therefore
    // reach item 2, Size, and five go 1, 2, 3, 4, 6, passing the separator at 5 to land on Close.
    // Enter on Restore does nothing, so that case still needs two Escapes: one back to the box,
    // one to leave.
    const Case cases[] = {
        {"down twice", {VK_DOWN, VK_DOWN, VK_RETURN}, "", SC_SIZE},
        {"up wraps to the last item", {VK_UP, VK_RETURN}, "", kAbout},
        {"separators are skipped", {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, "", SC_CLOSE},
        {"a grayed item is not chosen", {VK_RETURN, VK_ESCAPE, VK_ESCAPE}, "", 0},
        {"escape steps back to the box, then leaves", {VK_ESCAPE, VK_ESCAPE}, "", 0},
        {"down opens the menu again from the box", {VK_ESCAPE, VK_DOWN, VK_UP, VK_RETURN}, "", kAbout},
        {"alt leaves at once", {VK_DOWN, VK_MENU}, "", 0},
        {"mnemonic", {}, "c", SC_CLOSE},
        {"mnemonic of the added item", {VK_DOWN}, "a", kAbout},
    };
    for (const Case& c : cases) {
        // The whole sequence is queued before tracking starts; a case that did not end by its own
        // keys would run out of input inside the tracker.
        for (uint16_t k : c.keys)
            press(k);
        if (!c.typed.empty())
            type(c.typed);
        user::trackSystemMenu(hwnd, true);
        EXPECT_EQ(postedCommand(WM_SYSCOMMAND), c.command) << c.name;
        EXPECT_EQ(FindWindow(user::kPopupMenuClass, nullptr), 0) << c.name;
    }
}

TEST_F(MenuTrackingTest, OwnerSeesInitSelectAndCloseMessagesInOrder) {
    // Down moves from Restore to Move, the first Escape closes the popup and the second leaves the
    // box. The step back to the box adds no message of the three kinds collected here, which is
    // why six are expected and not seven.
    press(VK_DOWN);
    press(VK_ESCAPE);
    press(VK_ESCAPE);
    user::trackSystemMenu(hwnd, true);
    HMENU menu = GetSystemMenu(hwnd, FALSE);
    std::vector<dlgtest::RecordedMessage> seen;
    for (const auto& m : dlgtest::recorded())
        if (m.message == WM_INITMENU || m.message == WM_INITMENUPOPUP || m.message == WM_MENUSELECT)
            seen.push_back(m);
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0].message, WM_INITMENU);
    EXPECT_EQ(seen[0].wParam, menu);
    // The system box itself is selected first, as a popup of the system menu.
    EXPECT_EQ(seen[1].message, WM_MENUSELECT);
    EXPECT_EQ(seen[1].wParam, menu);
    // The low word carries the item's flags and the high word the menu it belongs to. For a popup,
    // wParam is the popup's handle instead of a command.
    EXPECT_EQ(seen[1].lParam, MAKELPARAM(MF_POPUP | MF_SYSMENU | MF_HILITE, menu));
    EXPECT_EQ(seen[2].message, WM_INITMENUPOPUP);
    EXPECT_EQ(seen[2].wParam, menu);
    EXPECT_EQ(HIWORD(seen[2].lParam), 1); // the system menu
    EXPECT_EQ(seen[3].wParam, SC_RESTORE);
    // A grayed item is still selected and reported to the owner; the gray flag only keeps it from
    // being chosen.
    EXPECT_EQ(LOWORD(seen[3].lParam), MF_SYSMENU | MF_HILITE | MF_GRAYED);
    EXPECT_EQ(HIWORD(seen[3].lParam), menu);
    EXPECT_EQ(seen[4].wParam, SC_MOVE);
    EXPECT_EQ(seen[5].wParam, 0);
    // Flags of 0xFFFF together with a null menu are the documented sign that the menu has closed,
    // so this must come last.
    EXPECT_EQ(seen[5].lParam, MAKELPARAM(0xFFFF, 0));
}

TEST_F(MenuTrackingTest, MouseClickChoosesAndAClickOutsideCloses) {
    POINT close = systemItemCentre(6);
    click(close.x, close.y);
    user::trackSystemMenu(hwnd, false);
    EXPECT_EQ(postedCommand(WM_SYSCOMMAND), SC_CLOSE);

    // This point is near the lower right corner of the 800 by 600 screen, well away from the open
    // menu.
    click(790, 590);
    user::trackSystemMenu(hwnd, false);
    EXPECT_EQ(postedCommand(WM_SYSCOMMAND), 0u);

    // A click on a grayed item leaves the menu open for the next one.
    POINT restore = systemItemCentre(0), about = systemItemCentre(10);
    // Both clicks are queued for a single tracking call: had the first one closed the menu, the
    // second would choose nothing and the posted command would be 0.
    click(restore.x, restore.y);
    click(about.x, about.y);
    user::trackSystemMenu(hwnd, false);
    EXPECT_EQ(postedCommand(WM_SYSCOMMAND), kAbout);
}

// Unlike the tests that call the tracker directly, this one starts from a plain button press on
// the box and lets message dispatch lead into the menu. The button stays down until it is released
// over Move, and that release makes the choice.
TEST_F(MenuTrackingTest, PressOnTheSystemBoxDragAndReleaseChooses) {
    RECT window;
    GetWindowRect(hwnd, &window);
    RECT box = user::systemMenuBoxRect(hwnd);
    int bx = window.left + (box.left + box.right) / 2, by = window.top + (box.top + box.bottom) / 2;
    POINT move = systemItemCentre(1);
    mouseMove(bx, by);
    mouseButton(bx, by, true);
    mouseMove(move.x, move.y - 2);
    mouseMove(move.x, move.y);
    mouseButton(move.x, move.y, false);
    MSG msg;
    bool found = false;
    // SC_MOVE is caught before it is dispatched, since default handling would begin moving the
    // window and wait for more input. Everything else is dispatched, as the press has to reach the
    // window to open the menu. The limit of 200 ends the loop if the command never comes.
    for (int i = 0; i < 200 && !found && PeekMessage(&msg, 0, 0, 0, PM_REMOVE); ++i) {
        if (msg.message == WM_SYSCOMMAND && msg.hwnd == hwnd && msg.wParam == SC_MOVE)
            found = true;
        else
            DispatchMessage(&msg);
    }
    EXPECT_TRUE(found);
}

TEST_F(MenuTrackingTest, TrackPopupMenuSendsTheChosenCommand) {
    HMENU popup = CreatePopupMenu();
    AppendMenu(popup, MF_STRING, 501, "&One");
    AppendMenu(popup, MF_STRING | MF_CHECKED, 502, "&Two");
    AppendMenu(popup, MF_STRING, 503, "Th&ree");
    // A popup opened this way starts with nothing selected, so the first Down lands on One and the
    // second on Two, giving 502. In the system menu opened by keyboard, the first Down already
    // leaves item 0.
    press(VK_DOWN);
    press(VK_DOWN);
    press(VK_RETURN);
    EXPECT_TRUE(TrackPopupMenu(popup, TPM_LEFTALIGN, 200, 150, 0, hwnd, nullptr));
    EXPECT_EQ(postedCommand(WM_COMMAND), 502);
    EXPECT_EQ(dlgtest::recordedOf(WM_INITMENUPOPUP).at(0).lParam, 0); // not a system menu

    user::PopupMenuLayout layout = user::layoutPopupMenu(popup);
    // Item rectangles are relative to the menu, whose corner is at the tracking point, so 200 and
    // 150 are added to reach the third item on the screen.
    click(200 + layout.width / 2, 150 + (layout.items[2].top + layout.items[2].bottom) / 2);
    EXPECT_TRUE(TrackPopupMenu(popup, TPM_LEFTALIGN, 200, 150, 0, hwnd, nullptr));
    EXPECT_EQ(postedCommand(WM_COMMAND), 503);
    // A handle that names no menu must be refused before any waiting starts; no input is queued
    // here that could end a tracking loop.
    EXPECT_FALSE(TrackPopupMenu(0x7777, 0, 0, 0, 0, hwnd, nullptr));
    DestroyMenu(popup);
}

TEST_F(MenuTrackingTest, InputEndingWhileTheMenuIsOpenReleasesCaptureAndCloses) {
    // No input is queued, so the tracker's wait ends in ScriptExit. The exception passes through
    // the open menu, which must still destroy its window and give up the mouse capture on the way
    // out.
    EXPECT_THROW(user::trackSystemMenu(hwnd, true), host::ScriptExit);
    EXPECT_EQ(FindWindow(user::kPopupMenuClass, nullptr), 0);
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(MenuTrackingTest, ADoubleClickOnTheSystemBoxClosesTheWindow) {
    RECT window;
    GetWindowRect(hwnd, &window);
    RECT box = user::systemMenuBoxRect(hwnd);
    int bx = window.left + (box.left + box.right) / 2, by = window.top + (box.top + box.bottom) / 2;
    // Two clicks at one point in direct succession make the double click. The first may send
    // system commands of its own, so only the last recorded one is compared, without its low four
    // bits, which the system keeps for itself.
    click(bx, by);
    click(bx, by);
    pump();
    EXPECT_FALSE(IsWindow(hwnd));
    auto system = dlgtest::recordedOf(WM_SYSCOMMAND);
    ASSERT_FALSE(system.empty());
    EXPECT_EQ(system.back().wParam & 0xFFF0, SC_CLOSE);
}

TEST_F(MenuTrackingTest, TheOpenMenuShowsTheSelectionAndGrayedItems) {
    HMENU popup = CreatePopupMenu();
    AppendMenu(popup, MF_STRING, 1, "&Enabled");
    AppendMenu(popup, MF_STRING | MF_GRAYED, 2, "&Grayed");
    user::PopupMenuLayout layout = user::layoutPopupMenu(popup);
    std::vector<uint32_t> firstRow, secondRow;
    const RECT& first = layout.items[0];
    const RECT& second = layout.items[1];
    // The callback runs inside TrackPopupMenu, once the queued Down has been handled and the menu
    // waits for input. It has to press Escape itself, as nothing else would close the menu.
    dlgtest::onNextIdle([&](HWND menuWindow) {
        char cls[16] = {};
        GetClassName(menuWindow, cls, sizeof cls);
        EXPECT_STREQ(cls, user::kPopupMenuClass);
        // One line of pixels through the middle of the row crosses both the text and its
        // background. The background should fill more than half of it, while the text colour need
        // only appear.
        for (int x = 300 + first.left; x < 300 + first.right; ++x)
            firstRow.push_back(pixel(x, 100 + (first.top + first.bottom) / 2));
        for (int x = 300 + second.left; x < 300 + second.right; ++x)
            secondRow.push_back(pixel(x, 100 + (second.top + second.bottom) / 2));
        press(VK_ESCAPE);
    });
    press(VK_DOWN);
    TrackPopupMenu(popup, 0, 300, 100, 0, hwnd, nullptr);
    DestroyMenu(popup);
    auto count = [](const std::vector<uint32_t>& row, uint32_t colour) {
        return std::count(row.begin(), row.end(), colour);
    };
    ASSERT_FALSE(firstRow.empty());
    EXPECT_GT(count(firstRow, dlgtest::sysColor(COLOR_HIGHLIGHT)), long(firstRow.size() / 2)); // selected
    EXPECT_GT(count(firstRow, dlgtest::sysColor(COLOR_HIGHLIGHTTEXT)), 0);
    EXPECT_GT(count(secondRow, dlgtest::sysColor(COLOR_MENU)), long(secondRow.size() / 2));
    EXPECT_GT(count(secondRow, dlgtest::sysColor(COLOR_GRAYTEXT)), 0);
    EXPECT_EQ(count(secondRow, dlgtest::sysColor(COLOR_MENUTEXT)), 0);
}

TEST_F(MenuTrackingTest, AcceleratorTextsStartInOneColumnAndColumnsBreak) {
    HMENU popup = CreatePopupMenu();
    AppendMenu(popup, MF_STRING, 1, "&New\tCtrl+N");
    AppendMenu(popup, MF_STRING, 2, "Save &As...\tCtrl+Shift+S");
    AppendMenu(popup, MF_STRING | MF_DISABLED, 3, "&Disabled\tCtrl+D");
    AppendMenu(popup, MF_STRING | MF_MENUBARBREAK, 4, "&Beside");
    user::PopupMenuLayout layout = user::layoutPopupMenu(popup);
    ASSERT_EQ(layout.columns.size(), 2u);
    const INT x0 = 300, y0 = 100;
    // The first ink of each row from the accelerator column on, and the
    // colours the disabled row shows.
    std::vector<int> firstInk;
    bool disabledInMenuText = false, disabledInGray = false;
    uint32_t line = 0;
    dlgtest::onNextIdle([&](HWND) {
        const user::PopupMenuColumn& column = layout.columns[0];
        for (int i = 0; i < 3; ++i) {
            const RECT& r = layout.items[size_t(i)];
            // Scanning column by column finds the leftmost ink. The scan starts four pixels early
            // so that text beginning before its column is noticed. A row without ink keeps -1 and
            // records -1 - 300 = -301, which fails the comparison with acceleratorLeft.
            int first = -1;
            for (int x = x0 + column.acceleratorLeft - 4; x < x0 + r.right && first < 0; ++x)
                for (int y = y0 + r.top; y < y0 + r.bottom && first < 0; ++y)
                    if (pixel(x, y) == dlgtest::sysColor(COLOR_MENUTEXT))
                        first = x;
            firstInk.push_back(first - x0);
        }
        // MF_DISABLED alone blocks choosing but does not change the look, so the row must show the
        // normal text colour and no gray, unlike an MF_GRAYED one.
        const RECT& disabled = layout.items[2];
        for (int x = x0 + disabled.left; x < x0 + disabled.right; ++x)
            for (int y = y0 + disabled.top; y < y0 + disabled.bottom; ++y) {
                disabledInMenuText |= pixel(x, y) == dlgtest::sysColor(COLOR_MENUTEXT);
                disabledInGray |= pixel(x, y) == dlgtest::sysColor(COLOR_GRAYTEXT);
            }
        // The pixel just left of the second column, halfway down, lies on the vertical line that
        // MF_MENUBARBREAK draws between columns.
        line = pixel(x0 + layout.columns[1].left - 1, y0 + layout.height / 2);
        // A disabled item cannot be chosen: Enter on it leaves the menu open.
        for (uint16_t k : {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN, VK_ESCAPE})
            press(k);
    });
    TrackPopupMenu(popup, 0, x0, y0, 0, hwnd, nullptr);
    EXPECT_EQ(postedCommand(WM_COMMAND), 0u);
    ASSERT_EQ(firstInk.size(), 3u);
    // Every text after a tab begins with "Ctrl", so the rows' first ink is
    // in one place exactly when the texts start in one column.
    EXPECT_GE(firstInk[0], layout.columns[0].acceleratorLeft);
    EXPECT_EQ(firstInk[1], firstInk[0]);
    EXPECT_EQ(firstInk[2], firstInk[0]);
    EXPECT_TRUE(disabledInMenuText);
    EXPECT_FALSE(disabledInGray);
    EXPECT_EQ(line, dlgtest::sysColor(COLOR_MENUTEXT));
    EXPECT_GE(layout.items[3].left, layout.items[0].right); // the next column
    EXPECT_EQ(layout.items[3].top, layout.items[0].top);
    DestroyMenu(popup);
}

TEST_F(MenuTrackingTest, TrackPopupMenuAlignsOnItsPointAndStaysOnTheScreen) {
    HMENU popup = CreatePopupMenu();
    AppendMenu(popup, MF_STRING, 1, "&One");
    AppendMenu(popup, MF_STRING, 2, "&Two");
    user::PopupMenuLayout layout = user::layoutPopupMenu(popup);
    const INT w = layout.width, h = layout.height;
    struct Case {
        const char* name;
        UINT flags;
        INT x, y;
        INT left, top;
    };
    // With w = 60 and h = 40, centring gives 200 - 30 = 170 and right alignment 140. At x 790 the
    // menu would end at 850, so it is pushed back to 740; at y 590 it would end at 630, so it
    // flips to 550, its bottom on the point. Right-aligned at 10 it would start at -50 and is held
    // at 0.
    const Case cases[] = {
        {"left", TPM_LEFTALIGN, 200, 150, 200, 150},
        {"centre", TPM_CENTERALIGN, 200, 150, INT(200 - w / 2), 150},
        {"right", TPM_RIGHTALIGN, 200, 150, INT(200 - w), 150},
        {"at the right edge", TPM_LEFTALIGN, 790, 150, INT(800 - w), 150},
        {"at the bottom: above the point", TPM_LEFTALIGN, 200, 590, 200, INT(590 - h)},
        {"right-aligned at the left edge", TPM_RIGHTALIGN, 10, 150, 0, 150},
    };
    for (const Case& c : cases) {
        RECT at{};
        dlgtest::onNextIdle([&](HWND menuWindow) {
            // The rectangle is read while the menu is open, because its window is gone once
            // TrackPopupMenu returns. The call returns TRUE even though Escape chose nothing.
            GetWindowRect(menuWindow, &at);
            press(VK_ESCAPE);
        });
        EXPECT_TRUE(TrackPopupMenu(popup, c.flags, c.x, c.y, 0, hwnd, nullptr));
        EXPECT_EQ(at.left, c.left) << c.name;
        EXPECT_EQ(at.top, c.top) << c.name;
        EXPECT_EQ(at.right - at.left, w) << c.name;
    }

    // With TPM_RIGHTBUTTON the right button chooses too.
    auto rightButton = [&](int x, int y, bool down) {
        host::Event e;
        e.kind = down ? host::Event::Kind::MouseDown : host::Event::Kind::MouseUp;
        e.button = host::MouseButton::Right;
        e.x = x;
        e.y = y;
        host().pushEvent(e);
    };
    int x = 200 + w / 2, y = 150 + (layout.items[1].top + layout.items[1].bottom) / 2;
    mouseMove(x, y);
    rightButton(x, y, true);
    rightButton(x, y, false);
    EXPECT_TRUE(TrackPopupMenu(popup, TPM_RIGHTBUTTON, 200, 150, 0, hwnd, nullptr));
    EXPECT_EQ(postedCommand(WM_COMMAND), 2u);
    DestroyMenu(popup);
}

TEST_F(MenuTrackingTest, AltAloneSelectsTheSystemBoxOfAWindowWithoutABar) {
    // A dialog-like window whose focus is on a button, as in a dialog box.
    HWND dialog = makeTopLevel(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, "Dialog");
    HWND button = CreateWindow("button", "OK", WS_CHILD | WS_VISIBLE, 10, 10, 60, 24, dialog, 0, 0, nullptr);
    HMENU menu = GetSystemMenu(dialog, FALSE);
    AppendMenu(menu, MF_STRING, kAbout, "&About test...");
    // The keys go to the button, so menu mode has to find its way up to the window that owns the
    // system box. Pumping first lets everything be painted before the normal pixels are taken.
    SetFocus(button);
    pump();
    RECT window, box = user::systemMenuBoxRect(dialog);
    GetWindowRect(dialog, &window);
    OffsetRect(&box, window.left, window.top);
    auto boxPixels = [&] {
        std::vector<uint32_t> out;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                out.push_back(pixel(x, y));
        return out;
    };
    const std::vector<uint32_t> normal = boxPixels();
    std::vector<uint32_t> inverted;
    // A selected box is drawn inverted: 0xC0C0C0 becomes 0x3F3F3F, and the mask clears the top
    // byte that the complement sets.
    for (uint32_t p : normal)
        inverted.push_back(~p & 0xFFFFFF);

    struct Case {
        const char* name;
        uint16_t entry;             // the key that begins menu mode
        std::vector<uint16_t> keys; // the keys in menu mode
        UINT command;
    };
    const Case cases[] = {
        {"Alt, then Enter opens the system menu", VK_MENU, {VK_RETURN, VK_UP, VK_RETURN}, kAbout},
        {"F10, then Down opens it too", VK_F10, {VK_DOWN, VK_UP, VK_RETURN}, kAbout},
        {"Escape leaves", VK_MENU, {VK_ESCAPE}, 0},
        {"Alt leaves", VK_MENU, {VK_MENU}, 0},
        {"Escape from the menu steps back to the box", VK_MENU, {VK_RETURN, VK_ESCAPE, VK_ESCAPE}, 0},
        {"Left and Right stay on the box", VK_MENU, {VK_LEFT, VK_RIGHT, VK_DOWN, VK_UP, VK_RETURN}, kAbout},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> selected;
        // The case's keys are pressed only when menu mode is already waiting, so the box is
        // sampled after the entry key alone and before any of them acts.
        dlgtest::onNextIdle([&](HWND) {
            selected = boxPixels();
            for (uint16_t k : c.keys)
                press(k);
        });
        dlgtest::recorded().clear();
        press(c.entry);
        pump();
        EXPECT_EQ(selected, inverted) << c.name; // the box shows selected while menu mode waits
        EXPECT_EQ(boxPixels(), normal) << c.name;
        UINT chosen = 0;
        // The pump dispatches the commands, so they are looked up in the record and not in the
        // queue. SC_KEYMENU is left out because it is how Alt or F10 enters menu mode, not a
        // choice from the menu.
        for (const auto& m : dlgtest::recorded())
            if (m.message == WM_SYSCOMMAND && m.hwnd == dialog && (m.wParam & 0xFFF0) != SC_KEYMENU)
                chosen = m.wParam;
        EXPECT_EQ(chosen, c.command) << c.name;
        EXPECT_EQ(FindWindow(user::kPopupMenuClass, nullptr), 0) << c.name;
        EXPECT_EQ(GetCapture(), 0) << c.name;
    }
    // Menu mode began on the dialog's box, its menu first.
    auto init = dlgtest::recordedOf(WM_INITMENU);
    // The record is cleared for each case, so these messages come from the last one.
    ASSERT_FALSE(init.empty());
    EXPECT_EQ(init[0].hwnd, dialog);
    EXPECT_EQ(init[0].wParam, menu);
    DestroyWindow(dialog);
}
