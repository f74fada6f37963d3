// The window that shows one open popup menu (class "#32768"): its layout,
// its painting in the platform's look, and which item lies under a point.
#pragma once

#include "platform/os/private.h"

#include <vector>

#include "platform/os/types.h"

namespace user {

inline constexpr const char* kPopupMenuClass = "#32768";

struct PopupMenuLayout {
    INT width = 0, height = 0;
    std::vector<RECT> items; // client coordinates, one per item
    INT textLeft = 0;        // where item texts start
    INT tabRight = 0;        // where the text after a tab ends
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

LRESULT popupMenuWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

} // namespace user
