// The window that shows one open popup menu (class "#32768"): its layout,
// its painting in the platform's look, and which item lies under a point.
//
// Items stand in columns: an item with MF_MENUBREAK starts a new column,
// one with MF_MENUBARBREAK a new column behind a vertical line. In each
// column the labels start after the check-mark column, and the accelerator
// texts (after a tab) start together in one column of their own, left-
// aligned, behind the longest label.
#pragma once

#include "platform/os/private.h"

#include <vector>

#include "platform/os/types.h"

namespace user {

inline constexpr const char* kPopupMenuClass = "#32768";

struct PopupMenuColumn {
    INT left = 0, right = 0;
    INT textLeft = 0;        // where the labels start
    INT acceleratorLeft = 0; // where the accelerator texts start
    bool line = false;       // a vertical line at left - 1 (MF_MENUBARBREAK)
};

struct PopupMenuLayout {
    INT width = 0, height = 0;
    std::vector<RECT> items;   // client coordinates, one per item
    std::vector<int> columnOf; // one per item
    std::vector<PopupMenuColumn> columns;
};

// Measures the menu with the menu font.
PopupMenuLayout layoutPopupMenu(HMENU menu);

// Creates the (hidden) window for the menu, owned by owner.
HWND createPopupMenuWindow(HMENU menu, HWND owner, const PopupMenuLayout& layout);
// Shows the popup without activating it and paints it at once.
void showPopupMenuWindow(HWND popup, INT x, INT y);
// The selected item (-1 for none); repaints the two items that change.
void setPopupSelection(HWND popup, int index);
int popupSelection(HWND popup);
// The item under a screen point, -1 outside the items; inside is set when
// the point lies in the window at all.
int popupItemAt(HWND popup, POINT screen, bool* inside = nullptr);
// The item's rectangle on the screen, empty for a bad index.
RECT popupItemOnScreen(HWND popup, int index);

LRESULT popupMenuWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

} // namespace user
