// Where the items of a window's menu bar go.
//
// Items run left to right in rows as wide as the bar. An item starts a new
// row when it would not fit on the current one, or when it carries
// MF_MENUBREAK or MF_MENUBARBREAK; an item wider than the whole bar gets a
// row of its own. From the first item with MF_HELP on, the items of each
// row are moved to the right end of that row: the place where a maximised
// document window's restore box goes, as its system-menu box goes first.
// Separators take no room and are not shown.
//
// A text item is its label (the '&' not counted) with one average character
// of the menu font on each side; a bitmap item is as wide as its bitmap.
// Rows are SM_CYMENU - 1 high and a line ends the bar, so that a bar of one
// row is SM_CYMENU high, as AdjustWindowRect reckons.
#pragma once

#include "platform/os/private.h"

#include <vector>

#include "platform/os/types.h"

namespace user {

struct MenuBarLayout {
    int rows = 1;
    int height = 0; // every row and the line below them
    // One per item of the menu, in bar coordinates (0, 0 the bar's top
    // left); empty for the items the bar does not show.
    std::vector<RECT> items;

    // The item under a point in bar coordinates, -1 for none.
    int itemAt(POINT inBar) const;
};

// What the layout needs to know of an item.
struct MenuBarBox {
    int width = 0;  // 0 for an item that is not shown
    UINT flags = 0; // its MF_ flags (breaks and MF_HELP count here)
};

int menuBarRowHeight();
// The room on each side of a text item's label.
int menuBarPadding();

// Arranges boxes already measured into a bar of this width.
MenuBarLayout arrangeMenuBar(const std::vector<MenuBarBox>& boxes, int width);
// Measures the menu's items with the menu font and arranges them.
MenuBarLayout layoutMenuBar(HMENU menu, int width);

} // namespace user
