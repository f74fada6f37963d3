/*
 * Turns a menu into bar rectangles in two steps: layoutMenuBar measures the items with the menu
 * font, and arrangeMenuBar places the measured widths in rows, which needs no menu and no font.
 * The help items are moved only after the rows are settled, since the move depends on the room
 * left in a finished row. Rectangles keep the index of their item throughout, with an empty one
 * for an item not shown.
 */
#include "platform/os/user/menu/MenuBarLayout.h"

#include <algorithm>

#include "platform/os/user/menu/Menu.h"
#include "platform/os/user/menu/MenuText.h"
#include "platform/os/windows.h"

namespace user {

namespace {

constexpr UINT kBreaks = MF_MENUBREAK | MF_MENUBARBREAK;

RECT makeRect(int l, int t, int r, int b) { return RECT{INT(l), INT(t), INT(r), INT(b)}; }

// Moves the items of each row from the first MF_HELP item on to the row's
// right end.
void alignHelpItemsRight(const std::vector<MenuBarBox>& boxes, int width, MenuBarLayout& layout) {
    // Without a help item this stays at the end, and the loop that moves items doesn't run.
    size_t first = boxes.size();
    for (size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i].width > 0 && (boxes[i].flags & MF_HELP)) {
            first = i;
            break;
        }
    for (size_t i = first; i < boxes.size();) {
        if (IsRectEmpty(&layout.items[i])) {
            ++i;
            continue;
        }
        // Items of one row share their top, so a different top marks the start of the next row.
        INT top = layout.items[i].top;
        size_t end = i, last = i;
        for (; end < boxes.size(); ++end) {
            const RECT& r = layout.items[end];
            if (IsRectEmpty(&r))
                continue;
            if (r.top != top)
                break;
            last = end;
        }
        // With a bar of 300 and the last item ending at 220, the items from i on move 80 to the
        // right; those before the first help item stay.
        int shift = width - layout.items[last].right;
        if (shift > 0)
            for (size_t k = i; k < end; ++k)
                if (!IsRectEmpty(&layout.items[k]))
                    OffsetRect(&layout.items[k], INT(shift), 0);
        // The item at i has the row's own top, so end is past i and the loop advances.
        i = end;
    }
}

int bitmapWidth(HBITMAP bitmap) {
    BITMAP bm{};
    return GetObject(bitmap, sizeof bm, &bm) ? bm.bmWidth : 0;
}

} // namespace

// PtInRect leaves out the right and bottom edges, so neighbours share no point and an empty
// rectangle is never hit.
int MenuBarLayout::itemAt(POINT inBar) const {
    for (size_t i = 0; i < items.size(); ++i)
        if (PtInRect(&items[i], inBar))
            return int(i);
    return -1;
}

int menuBarRowHeight() { return GetSystemMetrics(SM_CYMENU) - 1; }

int menuBarPadding() {
    HDC dc = GetDC(0);
    HGDIOBJ old = SelectObject(dc, menuFont());
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(0, dc);
    return tm.tmAveCharWidth;
}

MenuBarLayout arrangeMenuBar(const std::vector<MenuBarBox>& boxes, int width) {
    MenuBarLayout layout;
    int rowHeight = menuBarRowHeight();
    int x = 0, row = 0;
    layout.items.resize(boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        const MenuBarBox& box = boxes[i];
        if (box.width <= 0)
            continue;
        bool breaksHere = (box.flags & kBreaks) != 0;
        // The test of x keeps an item that opens a row from breaking again. In a bar of 100,
        // widths 60, 50 and 120 land in rows 0, 1 and 2, the last one reaching past the edge.
        if (x > 0 && (breaksHere || x + box.width > width)) {
            ++row;
            x = 0;
        }
        layout.items[i] = makeRect(x, row * rowHeight, x + box.width, (row + 1) * rowHeight);
        x += box.width;
    }
    layout.rows = row + 1;
    // The extra pixel is the line under the bar: one row of 19 gives a height of 20.
    layout.height = layout.rows * rowHeight + 1;
    alignHelpItemsRight(boxes, width, layout);
    return layout;
}

MenuBarLayout layoutMenuBar(HMENU hmenu, int width) {
    Menu* menu = menuFromHandle(hmenu);
    if (!menu)
        return arrangeMenuBar({}, width);
    std::vector<MenuBarBox> boxes;
    boxes.reserve(menu->items().size());
    HDC dc = GetDC(0);
    HGDIOBJ old = SelectObject(dc, menuFont());
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    for (const MenuItem& item : menu->items()) {
        MenuBarBox box;
        box.flags = item.flags;
        // Owner-drawn items are not drawn in a bar: they take no room.
        if (item.isSeparator() || (item.flags & MF_OWNERDRAW))
            box.width = 0;
        else if (item.flags & MF_BITMAP)
            box.width = bitmapWidth(HBITMAP(item.data));
        else
            box.width = menuTextWidth(dc, item.text) + 2 * tm.tmAveCharWidth;
        boxes.push_back(box);
    }
    SelectObject(dc, old);
    ReleaseDC(0, dc);
    return arrangeMenuBar(boxes, width);
}

} // namespace user
