// Menu mode on a window's menu bar: entered with Alt, F10, Alt+letter and
// the mouse, the ring of titles with the system box, popups and submenus,
// mnemonics, the messages the owner sees, and the marks it draws.
#include <gtest/gtest.h>

#include <functional>

#include "../dialog/PlatformFixture.h"
#include "platform/os/user/menu/MenuBar.h"
#include "platform/os/user/menu/PopupMenuWindow.h"
#include "platform/os/user/nonclient/Frame.h"

namespace {

// Drives menu mode with simulated keys and mouse on a real frame window and judges it by what the
// owner window received. SetUp builds the window and its menus; each table case then clears the
// record, gives its whole input, calls pump(), and compares chosen() with the expected command.
// Mouse targets are computed from the bar and popup layouts, so they can be named before a popup
// is open. The cases of a table share one window, so expectMenuModeOver also guards the next
// case's starting point.
enum : UINT {
    kNew = 100,
    kOpen = 101,
    kExit = 102,
    kA = 110,
    kB = 111,
    kUndo = 120,
    kCut = 121,
    kGo = 130,
    kAbout = 140,
    kSystemAbout = 0x10,
};

// A frame with the bar File (New, Open, separator, Sub > A B, Exit),
// Edit (Undo grayed, Cut), Go (a command on the bar) and Help (About), and
// an About item at the end of its system menu.
class MenuBarTrackingTest : public dlgtest::PlatformFixture {
public:
    // The cases below drive the input themselves.
    using PlatformFixture::click;
    using PlatformFixture::press;
    using PlatformFixture::pressWith;
    using PlatformFixture::type;

    // Positions in these menus matter to the tests: separators count, so in File the submenu is
    // item 3 and Exit is item 4. Undo is grayed and comes first in Edit, which lets the cases land
    // on an item that can't be chosen.
    void SetUp() override {
        PlatformFixture::SetUp();
        hwnd = makeTopLevel();
        SetWindowPos(hwnd, 0, 100, 100, 360, 200, SWP_NOZORDER);
        bar = CreateMenu();
        file = CreatePopupMenu();
        sub = CreatePopupMenu();
        edit = CreatePopupMenu();
        help = CreatePopupMenu();
        AppendMenu(sub, MF_STRING, kA, "&A");
        AppendMenu(sub, MF_STRING, kB, "&B");
        AppendMenu(file, MF_STRING, kNew, "&New\tCtrl+N");
        AppendMenu(file, MF_STRING, kOpen, "&Open...");
        AppendMenu(file, MF_SEPARATOR, 0, nullptr);
        AppendMenu(file, MF_POPUP, sub, "&Sub");
        AppendMenu(file, MF_STRING, kExit, "E&xit");
        AppendMenu(edit, MF_STRING | MF_GRAYED, kUndo, "&Undo");
        AppendMenu(edit, MF_STRING, kCut, "Cu&t");
        AppendMenu(help, MF_STRING, kAbout, "&About");
        AppendMenu(bar, MF_POPUP, file, "&File");
        AppendMenu(bar, MF_POPUP, edit, "&Edit");
        AppendMenu(bar, MF_STRING, kGo, "&Go");
        AppendMenu(bar, MF_POPUP, help, "&Help");
        SetMenu(hwnd, bar);
        // Asking with FALSE gives the window its own system menu, so the item appended here
        // belongs to this window alone.
        HMENU system = GetSystemMenu(hwnd, FALSE);
        AppendMenu(system, MF_SEPARATOR, 0, nullptr);
        AppendMenu(system, MF_STRING, kSystemAbout, "A&bout the system...");
        pump();
        // Creating and sizing the window sends messages too; the record starts empty for the test
        // body.
        dlgtest::recorded().clear();
    }

    // The bar item's rectangle on the screen.
    RECT title(int index) {
        RECT window, r = user::menuBarRect(hwnd);
        GetWindowRect(hwnd, &window);
        const user::MenuBarLayout& layout = user::menuBarLayout(hwnd, r.right - r.left);
        RECT item = layout.items[size_t(index)];
        OffsetRect(&item, INT(window.left + r.left), INT(window.top + r.top));
        return item;
    }
    static POINT centre(const RECT& r) { return POINT{INT((r.left + r.right) / 2), INT((r.top + r.bottom) / 2)}; }
    // The centre of an item of the popup that a title drops.
    POINT item(int titleIndex, int index) {
        RECT t = title(titleIndex);
        user::PopupMenuLayout layout = user::layoutPopupMenu(GetSubMenu(bar, INT(titleIndex)));
        RECT r = layout.items[size_t(index)];
        OffsetRect(&r, t.left, t.bottom);
        return centre(r);
    }
    // The centre of an item of File's Sub, which opens beside it.
    POINT subItem(int index) {
        RECT t = title(0);
        user::PopupMenuLayout fileLayout = user::layoutPopupMenu(file);
        user::PopupMenuLayout subLayout = user::layoutPopupMenu(sub);
        RECT r = subLayout.items[size_t(index)];
        OffsetRect(&r, INT(t.left + fileLayout.width - 3), INT(t.bottom + fileLayout.items[3].top));
        return centre(r);
    }
    void moveTo(POINT p) { mouseMove(p.x, p.y); }
    // The pointer moves first, so menu code that follows the pointer sees it arrive before the
    // button changes.
    void pressAt(POINT p) {
        mouseMove(p.x, p.y);
        mouseButton(p.x, p.y, true);
    }
    void releaseAt(POINT p) {
        mouseMove(p.x, p.y);
        mouseButton(p.x, p.y, false);
    }
    void clickAt(POINT p) { click(p.x, p.y); }

    // The command that menu mode sent, as {message, id}; {0, 0} for none.
    // (The system commands that begin menu mode are not counted.)
    std::pair<UINT, UINT> chosen() {
        for (const auto& m : dlgtest::recorded()) {
            bool entry = m.message == WM_SYSCOMMAND &&
                         ((m.wParam & 0xFFF0) == SC_KEYMENU || (m.wParam & 0xFFF0) == SC_MOUSEMENU);
            if ((m.message == WM_COMMAND || m.message == WM_SYSCOMMAND) && m.hwnd == hwnd && !entry)
                return {m.message, m.wParam};
        }
        return {0, 0};
    }
    // Menu mode left nothing behind.
    void expectMenuModeOver(const char* name) {
        EXPECT_EQ(FindWindow(user::kPopupMenuClass, nullptr), 0) << name;
        EXPECT_EQ(user::selectedMenuBarItem(hwnd), -1) << name;
        EXPECT_EQ(GetCapture(), 0) << name;
    }

    HWND hwnd = 0;
    HMENU bar = 0, file = 0, sub = 0, edit = 0, help = 0;
};

// The input takes the fixture as a parameter, so a table entry needs no captures. A message and id
// of 0 match what chosen() gives when nothing was sent.
struct InputCase {
    const char* name;
    std::function<void(MenuBarTrackingTest&)> input;
    UINT message; // WM_COMMAND, WM_SYSCOMMAND or 0 for none
    UINT id;
};

} // namespace

TEST_F(MenuBarTrackingTest, KeyboardGoesRoundTheTitlesAndThroughThePopups) {
    // The list is captured by value, because the returned function runs after this call's argument
    // is gone.
    auto keys = [](std::vector<uint16_t> list) {
        return [list](MenuBarTrackingTest& t) {
            for (uint16_t k : list)
                t.press(k);
        };
    };
    // Dropping a popup by keyboard marks its first item, and moving skips separators: in File,
    // Down twice from New passes Open and lands on Sub. Grayed items are not skipped: Edit opens
    // on Undo, so one more Down reaches Cut, and Enter on Undo leaves the popup open, which is why
    // that case needs two Escapes. The system menu stands left of File in the ring, so Left twice
    // from File arrives at Help. Up from a popup's first item wraps to its last.
    const InputCase cases[] = {
        {"Alt selects File, Enter drops it and chooses New", keys({VK_MENU, VK_RETURN, VK_RETURN}), WM_COMMAND, kNew},
        {"Down drops, then moves", keys({VK_MENU, VK_DOWN, VK_DOWN, VK_RETURN}), WM_COMMAND, kOpen},
        {"F10 as Alt", keys({VK_F10, VK_DOWN, VK_RETURN}), WM_COMMAND, kNew},
        {"Right from a popup item goes to the next title's popup",
         keys({VK_MENU, VK_DOWN, VK_RIGHT, VK_DOWN, VK_RETURN}), WM_COMMAND, kCut},
        {"Right opens a submenu first", keys({VK_MENU, VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT, VK_DOWN, VK_RETURN}),
         WM_COMMAND, kB},
        {"Left closes a submenu", keys({VK_MENU, VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT, VK_LEFT, VK_DOWN, VK_RETURN}),
         WM_COMMAND, kExit},
        {"Left from the first popup drops the system menu", keys({VK_MENU, VK_DOWN, VK_LEFT, VK_UP, VK_RETURN}),
         WM_SYSCOMMAND, kSystemAbout},
        {"Left goes round the ring without dropping", keys({VK_MENU, VK_LEFT, VK_LEFT, VK_RETURN, VK_RETURN}),
         WM_COMMAND, kAbout},
        {"Enter on a bar command chooses it", keys({VK_MENU, VK_RIGHT, VK_RIGHT, VK_RETURN}), WM_COMMAND, kGo},
        {"Escape steps back to the title", keys({VK_MENU, VK_DOWN, VK_ESCAPE, VK_RIGHT, VK_DOWN, VK_DOWN, VK_RETURN}),
         WM_COMMAND, kCut},
        {"a grayed item is not chosen", keys({VK_MENU, VK_RIGHT, VK_DOWN, VK_RETURN, VK_ESCAPE, VK_ESCAPE}), 0, 0},
        {"Escape twice leaves", keys({VK_MENU, VK_DOWN, VK_ESCAPE, VK_ESCAPE}), 0, 0},
        {"Alt leaves from an open popup", keys({VK_MENU, VK_DOWN, VK_MENU}), 0, 0},
        {"F10 leaves the titles", keys({VK_MENU, VK_F10}), 0, 0},
        {"the bar's mnemonic, then the popup's",
         [](MenuBarTrackingTest& t) {
             // Alt by itself only marks a title, so the letters are typed plainly: the first is
             // looked up on the bar, the second in the popup it dropped.
             t.press(VK_MENU);
             t.type("e");
             t.type("t");
         },
         WM_COMMAND, kCut},
        {"Alt+letter drops that popup",
         [](MenuBarTrackingTest& t) {
             t.pressWith(VK_MENU, 'F');
             t.type("x");
         },
         WM_COMMAND, kExit},
        {"Alt+letter of a bar command chooses it", [](MenuBarTrackingTest& t) { t.pressWith(VK_MENU, 'G'); },
         WM_COMMAND, kGo},
        {"a submenu's mnemonic opens it",
         [](MenuBarTrackingTest& t) {
             // S matches Sub, which opens instead of sending a command, so the next letter is
             // looked up among A and B.
             t.pressWith(VK_MENU, 'F');
             t.type("s");
             t.type("a");
         },
         WM_COMMAND, kA},
    };
    for (const InputCase& c : cases) {
        // Without this, chosen() would return the command of an earlier case.
        dlgtest::recorded().clear();
        c.input(*this);
        pump();
        EXPECT_EQ(chosen(), std::make_pair(c.message, c.id)) << c.name;
        expectMenuModeOver(c.name);
    }
}

TEST_F(MenuBarTrackingTest, MouseDragsAndClicksThroughTheBarAndItsPopups) {
    // Releasing the button on the title that was pressed leaves its popup down, while releasing it
    // on an item chooses that item. The cases cover both styles, with the button held or by
    // separate clicks.
    const InputCase cases[] = {
        {"press on File, drag to Open, release",
         [](MenuBarTrackingTest& t) {
             t.pressAt(centre(t.title(0)));
             t.releaseAt(t.item(0, 1));
         },
         WM_COMMAND, kOpen},
        {"click File, then Open",
         [](MenuBarTrackingTest& t) {
             t.clickAt(centre(t.title(0)));
             t.clickAt(t.item(0, 1));
         },
         WM_COMMAND, kOpen},
        {"drag across to Edit and down to Cut",
         [](MenuBarTrackingTest& t) {
             // The button stays down throughout, so crossing to Edit has to swap the popups before
             // the release can find Cut.
             t.pressAt(centre(t.title(0)));
             t.moveTo(centre(t.title(1)));
             t.releaseAt(t.item(1, 1));
         },
         WM_COMMAND, kCut},
        {"once a popup is down, the pointer takes it along the titles",
         [](MenuBarTrackingTest& t) {
             t.clickAt(centre(t.title(0)));
             // No button is held here; with a popup already down, moving is enough to switch to
             // Edit.
             t.moveTo(centre(t.title(1)));
             t.clickAt(t.item(1, 1));
         },
         WM_COMMAND, kCut},
        {"into a submenu by clicks",
         [](MenuBarTrackingTest& t) {
             t.clickAt(centre(t.title(0)));
             t.clickAt(t.item(0, 3));
             t.clickAt(t.subItem(1));
         },
         WM_COMMAND, kB},
        {"a click on a grayed item keeps the menu open",
         [](MenuBarTrackingTest& t) {
             t.clickAt(centre(t.title(1)));
             // Undo is grayed. Had this click closed the popup, the next one would find no Cut to
             // choose.
             t.clickAt(t.item(1, 0));
             t.clickAt(t.item(1, 1));
         },
         WM_COMMAND, kCut},
        {"a click on a bar command", [](MenuBarTrackingTest& t) { t.clickAt(centre(t.title(2))); }, WM_COMMAND, kGo},
        {"a click outside closes",
         [](MenuBarTrackingTest& t) {
             t.clickAt(centre(t.title(0)));
             // The frame covers 100 to 460 across and 100 to 300 down, so this point is still
             // within the window but off the bar and its popup.
             t.click(300, 250);
         },
         0, 0},
        {"a second click on the open title closes",
         [](MenuBarTrackingTest& t) {
             t.clickAt(centre(t.title(0)));
             t.clickAt(centre(t.title(0)));
         },
         0, 0},
        {"a drag over the items released outside closes",
         [](MenuBarTrackingTest& t) {
             t.pressAt(centre(t.title(0)));
             // Passing over New marks it, and the release elsewhere must not choose it.
             t.moveTo(t.item(0, 0));
             t.releaseAt(POINT{300, 250});
         },
         0, 0},
    };
    for (const InputCase& c : cases) {
        dlgtest::recorded().clear();
        c.input(*this);
        pump();
        EXPECT_EQ(chosen(), std::make_pair(c.message, c.id)) << c.name;
        expectMenuModeOver(c.name);
    }
}

TEST_F(MenuBarTrackingTest, OwnerSeesInitSelectCloseAndTheCommandInOrder) {
    using Seen = std::vector<dlgtest::RecordedMessage>;
    // The messages for choosing Open from File. For a popup title the selection carries the
    // popup's handle in place of an id, and the high word names the menu that holds the item. The
    // selection with flags 0xFFFF and no menu says that the menu has closed, and it comes before
    // the command. The mouse flag marks the real selections but not that closing one.
    auto sequence = [&](UINT mouse) {
        return Seen{
            {hwnd, WM_INITMENU, bar, 0},
            {hwnd, WM_MENUSELECT, file, MAKELPARAM(MF_POPUP | MF_HILITE | mouse, bar)},
            {hwnd, WM_INITMENUPOPUP, file, MAKELPARAM(0, 0)},
            {hwnd, WM_MENUSELECT, kOpen, MAKELPARAM(MF_HILITE | mouse, file)},
            {hwnd, WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0)},
            {hwnd, WM_COMMAND, kOpen, 0},
        };
    };
    Seen byKeyboard = sequence(0);
    // Down marks New when the popup drops, so the keyboard sends one selection more, after
    // WM_INITMENUPOPUP and before Open. The mouse goes straight from the title to Open and never
    // marks New.
    byKeyboard.insert(byKeyboard.begin() + 3, {hwnd, WM_MENUSELECT, kNew, MAKELPARAM(MF_HILITE, file)});
    struct Case {
        const char* name;
        std::function<void()> input;
        Seen expected;
    };
    const Case cases[] = {
        {"keyboard",
         [&] {
             for (uint16_t k : {VK_MENU, VK_DOWN, VK_DOWN, VK_RETURN})
                 press(k);
         },
         byKeyboard},
        {"mouse",
         [&] {
             pressAt(centre(title(0)));
             releaseAt(item(0, 1));
         },
         sequence(MF_MOUSESELECT)},
    };
    for (const Case& c : cases) {
        dlgtest::recorded().clear();
        c.input();
        pump();
        Seen seen;
        // Other messages are recorded as well, such as the system command that begins menu mode,
        // so the four kinds under test are picked out in order.
        for (const auto& m : dlgtest::recorded())
            if (m.message == WM_INITMENU || m.message == WM_INITMENUPOPUP || m.message == WM_MENUSELECT ||
                m.message == WM_COMMAND)
                seen.push_back(m);
        // The lists must be equally long before they are compared by index.
        ASSERT_EQ(seen.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].message, c.expected[i].message) << c.name << " " << i;
            EXPECT_EQ(seen[i].wParam, c.expected[i].wParam) << c.name << " " << i;
            EXPECT_EQ(seen[i].lParam, c.expected[i].lParam) << c.name << " " << i;
        }
    }
}

TEST_F(MenuBarTrackingTest, ALetterNoItemHasAsksTheOwnerAndBeeps) {
    pressWith(VK_MENU, 'Q');
    pump();
    auto asked = dlgtest::recordedOf(WM_MENUCHAR);
    ASSERT_EQ(asked.size(), 1u);
    // The letter arrives in lower case although the key was pressed as a capital.
    EXPECT_EQ(asked[0].wParam, 'q');
    // The low word is 0 because the letter was looked up on the bar itself, which is not a popup.
    EXPECT_EQ(asked[0].lParam, MAKELPARAM(0, bar));
    EXPECT_EQ(host().beeps().size(), 1u);
    EXPECT_TRUE(dlgtest::recordedOf(WM_INITMENU).empty()); // menu mode never began

    // Inside a popup the owner is asked with the popup.
    dlgtest::recorded().clear();
    press(VK_MENU);
    press(VK_DOWN);
    type("q");
    // The unmatched letter leaves the popup open, so Alt is needed to end menu mode.
    press(VK_MENU);
    pump();
    asked = dlgtest::recordedOf(WM_MENUCHAR);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].lParam, MAKELPARAM(MF_POPUP, file));
    // The host's beeps are not cleared along with the messages, so this counts the first beep as
    // well.
    EXPECT_EQ(host().beeps().size(), 2u);
    expectMenuModeOver("popup");
}

TEST_F(MenuBarTrackingTest, TheSelectedTitleShowsHighlightedUntilMenuModeEnds) {
    // The rectangle is taken once, before menu mode starts; it hides the fixture's menu of the
    // same name in this test.
    RECT file = title(0);
    auto highlighted = [&] {
        int n = 0;
        for (int y = file.top; y < file.bottom; ++y)
            for (int x = file.left; x < file.right; ++x)
                n += pixel(x, y) == dlgtest::sysColor(COLOR_HIGHLIGHT);
        return n;
    };
    int area = (file.right - file.left) * (file.bottom - file.top);
    // A hook that never ran leaves -1, which fails the comparisons with area / 2 below.
    int duringMenuMode = -1, afterRepaint = -1;
    // Menu mode runs inside pump(), so the screen can be examined during it only from an idle
    // hook. The hook must be set before the key is pressed. The second one is set from within the
    // first, so it runs at a later idle, after the new caption has been painted, and its Escape
    // ends menu mode and lets pump() return.
    dlgtest::onNextIdle([&](HWND) {
        duringMenuMode = highlighted();
        // A repaint of the frame while menu mode lasts keeps the mark.
        SetWindowText(hwnd, "Repainted");
        dlgtest::onNextIdle([&](HWND) {
            afterRepaint = highlighted();
            press(VK_ESCAPE);
        });
    });
    press(VK_MENU);
    pump();
    // The title's text is drawn over the highlight in another colour, so more than half of the
    // area is asked for, not all of it.
    EXPECT_GT(duringMenuMode, area / 2);
    EXPECT_GT(afterRepaint, area / 2);
    EXPECT_EQ(highlighted(), 0);
    expectMenuModeOver("after Escape");
}
