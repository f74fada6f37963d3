// The menu bar: where its items go at each width, the pixels it paints
// against that layout, and the room it takes from the client area.
#include <gtest/gtest.h>

#include "../dialog/PlatformFixture.h"
#include "platform/os/user/menu/MenuBar.h"
#include "platform/os/user/menu/MenuBarLayout.h"
#include "platform/os/user/menu/SystemMenuTracker.h"

namespace {

// Checks the menu bar at three depths: the arrangement as plain arithmetic on widths and flags,
// the painted screen pixel by pixel against that arrangement, and the top of the client area as a
// bar is attached, edited and detached. The window tests share one path: make a top-level window,
// attach a bar with SetMenu, call pump() so the change takes effect, then compare the screen with
// menuBarRect and menuBarLayout. The layout is requested for the bar's real width, because the
// number of rows depends on it.
class MenuBarTest : public dlgtest::PlatformFixture {
protected:
    // The bar's rectangle on the screen.
    RECT barOnScreen(HWND hwnd) {
        // menuBarRect answers relative to the window's top left corner, frame included, so adding
        // the window's position gives screen coordinates.
        RECT window, bar = user::menuBarRect(hwnd);
        GetWindowRect(hwnd, &window);
        OffsetRect(&bar, window.left, window.top);
        return bar;
    }
};

// An item of a bar in a test: its text (or a bitmap of this width) and flags.
struct BarItem {
    const char* text;
    UINT flags = MF_STRING;
};

// Commands all get id 100, since the tests tell items apart by position. An MF_POPUP item gets a
// new empty popup, whose handle is passed as the id and which the bar then owns.
HMENU makeBar(const std::vector<BarItem>& items, HBITMAP bitmap = 0) {
    HMENU bar = CreateMenu();
    for (const BarItem& item : items) {
        UINT id = (item.flags & MF_POPUP) ? UINT(CreatePopupMenu()) : UINT(100);
        // A bitmap item carries its bitmap handle in the text parameter, so BarItem::text is
        // ignored here.
        if (item.flags & MF_BITMAP)
            AppendMenu(bar, item.flags, id, LPCSTR(uintptr_t(bitmap)));
        else if (item.flags & MF_SEPARATOR)
            AppendMenu(bar, MF_SEPARATOR, 0, nullptr);
        else
            AppendMenu(bar, item.flags, id, item.text);
    }
    return bar;
}

} // namespace

TEST(MenuBarLayout, WrapsBreaksAndMovesHelpItemsToTheRightEnd) {
    const int h = user::menuBarRowHeight();
    struct Expected {
        int left, row, right; // row -1: not shown
    };
    struct Case {
        const char* name;
        int width;
        std::vector<user::MenuBarBox> boxes;
        int rows;
        std::vector<Expected> items;
    };
    // Boxes are {width, flags}. From the first MF_HELP item on, the rest of the row is pushed
    // right: at width 200, boxes of 50 and 30 start at 200 - 50 - 30 = 120. When wrapped at width
    // 100, 40 + 50 leaves 10, so the help item of 30 opens row 1 and starts at 100 - 30 - 20 = 50.
    const Case cases[] = {
        {"one row", 200, {{40}, {50}, {30}}, 1, {{0, 0, 40}, {40, 0, 90}, {90, 0, 120}}},
        {"an exact fit stays on the row", 120, {{40}, {50}, {30}}, 1, {{0, 0, 40}, {40, 0, 90}, {90, 0, 120}}},
        {"one pixel short wraps the last", 119, {{40}, {50}, {30}}, 2, {{0, 0, 40}, {40, 0, 90}, {0, 1, 30}}},
        {"narrow: a row each", 45, {{40}, {50}, {30}}, 3, {{0, 0, 40}, {0, 1, 50}, {0, 2, 30}}},
        {"a break starts a row", 200, {{40}, {50, MF_MENUBREAK}, {30}}, 2, {{0, 0, 40}, {0, 1, 50}, {50, 1, 80}}},
        {"a bar break too", 200, {{40, MF_MENUBARBREAK}, {50, MF_MENUBARBREAK}}, 2, {{0, 0, 40}, {0, 1, 50}}},
        {"separators take no room", 200, {{40}, {0, MF_SEPARATOR}, {30}}, 1, {{0, 0, 40}, {0, -1, 0}, {40, 0, 70}}},
        {"help items at the right end",
         200,
         {{40}, {50, MF_HELP}, {30}},
         1,
         {{0, 0, 40}, {120, 0, 170}, {170, 0, 200}}},
        {"help items wrapped keep to the right",
         100,
         {{40}, {50}, {30, MF_HELP}, {20}},
         2,
         {{0, 0, 40}, {40, 0, 90}, {50, 1, 80}, {80, 1, 100}}},
        {"a system box first, a restore box last",
         150,
         {{18, MF_BITMAP | MF_POPUP}, {40}, {18, MF_BITMAP | MF_HELP}},
         1,
         {{0, 0, 18}, {18, 0, 58}, {132, 0, 150}}},
        {"no items: one empty row", 200, {}, 1, {}},
    };
    for (const Case& c : cases) {
        user::MenuBarLayout layout = user::arrangeMenuBar(c.boxes, c.width);
        EXPECT_EQ(layout.rows, c.rows) << c.name;
        // The extra pixel is the line under the last row, so two rows of 17 make 35.
        EXPECT_EQ(layout.height, c.rows * h + 1) << c.name;
        // A separator keeps its place in the list with an empty rectangle, so layout indexes stay
        // equal to menu positions.
        ASSERT_EQ(layout.items.size(), c.items.size()) << c.name;
        for (size_t i = 0; i < c.items.size(); ++i) {
            const Expected& e = c.items[i];
            RECT want = e.row < 0 ? RECT{} : RECT{INT(e.left), INT(e.row * h), INT(e.right), INT((e.row + 1) * h)};
            EXPECT_TRUE(EqualRect(&layout.items[i], &want)) << c.name << " item " << i;
        }
    }
    EXPECT_EQ(user::menuBarRowHeight() + 1, 18); // one row is SM_CYMENU high
}

TEST_F(MenuBarTest, PaintsEveryItemInsideItsPlaceAndNothingElse) {
    // A bitmap of this colour stands for the boxes of a maximised document
    // window at the bar's ends.
    const COLORREF bitmapColour = RGB(0, 128, 0);
    HDC screen = GetDC(0);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 18, 12);
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(memory, bitmap);
    HBRUSH green = CreateSolidBrush(bitmapColour);
    RECT all{0, 0, 18, 12};
    FillRect(memory, &all, green);
    // The bitmap has to leave the memory DC before the DC goes, because the menu bars draw from it
    // later.
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(green);
    ReleaseDC(0, screen);

    struct Case {
        const char* name;
        int windowWidth;
        std::vector<BarItem> items;
        int rows;
    };
    const Case cases[] = {
        {"wide", 400, {{"&File"}, {"&Edit"}, {"&View"}, {"&Help"}}, 1},
        {"wrapped", 150, {{"&File"}, {"&Edit"}, {"&View"}, {"&Window"}, {"&Help"}}, 2},
        {"grayed and a break",
         400,
         {{"&File"}, {"&Gone", MF_STRING | MF_GRAYED}, {"&Next", MF_STRING | MF_MENUBREAK}},
         2},
        {"document boxes at the ends", 300, {{"", MF_BITMAP | MF_POPUP}, {"&File"}, {"", MF_BITMAP | MF_HELP}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND hwnd = makeTopLevel();
        HMENU bar = makeBar(c.items, bitmap);
        ASSERT_EQ(GetMenuItemCount(bar), INT(c.items.size()));
        ASSERT_TRUE(SetMenu(hwnd, bar));
        // The width is the whole window's, so the bar gets less than this; the layout below uses
        // the measured width instead.
        SetWindowPos(hwnd, 0, 0, 0, INT(c.windowWidth), 200, SWP_NOMOVE | SWP_NOZORDER);
        pump();
        RECT r = barOnScreen(hwnd);
        const user::MenuBarLayout& layout = user::menuBarLayout(hwnd, r.right - r.left);
        EXPECT_EQ(layout.rows, c.rows);
        EXPECT_EQ(r.bottom - r.top, layout.height);
        // The client area begins just below the bar.
        POINT origin{0, 0};
        ClientToScreen(hwnd, &origin);
        EXPECT_EQ(origin.y, r.bottom);

        // Counts the pixels of ink found in each item, by menu position.
        std::vector<int> inkOf(c.items.size(), 0);
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                uint32_t p = pixel(x, y);
                if (y == r.bottom - 1) {
                    EXPECT_EQ(p, dlgtest::sysColor(COLOR_WINDOWFRAME)) << "the line below, at " << x;
                    continue;
                }
                // The layout counts from the bar's own top left corner, not the screen's.
                POINT inBar{INT(x - r.left), INT(y - r.top)};
                int item = layout.itemAt(inBar);
                // Background is accepted anywhere, inside an item or between items. Blank items
                // are caught by the ink count afterwards.
                if (p == dlgtest::sysColor(COLOR_MENU))
                    continue;
                // This must stop the test, since a negative item would be used as an index next.
                ASSERT_GE(item, 0) << "paint outside every item at " << x << "," << y;
                const BarItem& it = c.items[size_t(item)];
                // One colour is allowed per item besides the background, so blended edges on the
                // text would fail. The bitmap flag is looked at first because such an item has no
                // text colour.
                uint32_t ink = (it.flags & MF_BITMAP)   ? dlgtest::screenColor(bitmapColour)
                               : (it.flags & MF_GRAYED) ? dlgtest::sysColor(COLOR_GRAYTEXT)
                                                        : dlgtest::sysColor(COLOR_MENUTEXT);
                EXPECT_EQ(p, ink) << "item " << item << " at " << x << "," << y;
                ++inkOf[size_t(item)];
            }
        }
        for (size_t i = 0; i < c.items.size(); ++i)
            EXPECT_GT(inkOf[i], 0) << "item " << i << " shows nothing";
        DestroyWindow(hwnd);
    }
    DeleteObject(bitmap);
}

TEST_F(MenuBarTest, TheBarTakesItsRoomFromTheClientAreaAndFollowsEdits) {
    HWND hwnd = makeTopLevel();
    auto clientTop = [&] {
        POINT origin{0, 0};
        ClientToScreen(hwnd, &origin);
        return int(origin.y);
    };
    // All later positions are measured from this one, so the caption and frame sizes drop out of
    // the sums.
    int bare = clientTop();
    HMENU bar = makeBar({{"&File"}, {"&Edit"}});
    ASSERT_TRUE(SetMenu(hwnd, bar));
    pump();
    // SM_CYMENU already includes the line below: a row of 17 plus 1 is 18.
    EXPECT_EQ(clientTop(), bare + GetSystemMetrics(SM_CYMENU));

    // Items that no longer fit wrap once DrawMenuBar says the bar changed.
    for (int i = 0; i < 6; ++i)
        AppendMenu(bar, MF_STRING, UINT(200 + i), "&Another");
    DrawMenuBar(hwnd);
    pump();
    int rows = user::menuBarLayout(hwnd, user::menuBarRect(hwnd).right - user::menuBarRect(hwnd).left).rows;
    EXPECT_GT(rows, 1);
    // The line is counted once however many rows there are, so two rows move the client area down
    // by 2 * 17 + 1 = 35.
    EXPECT_EQ(clientTop(), bare + rows * user::menuBarRowHeight() + 1);

    // Without a bar the room goes back; the bar is the program's again.
    ASSERT_TRUE(SetMenu(hwnd, 0));
    pump();
    EXPECT_EQ(clientTop(), bare);
    // The 2 first items and the 6 appended ones are still there, so detaching did not destroy the
    // menu. The window no longer owns it, which is why the test destroys it below.
    EXPECT_EQ(GetMenuItemCount(bar), 8);
    DestroyMenu(bar);
    DestroyWindow(hwnd);
}
