// A window's menu bar as the menu tracker sees it: its layout where the
// window shows it, and the marks of menu mode (the selected bar item, the
// selected system-menu box), which go with the window and survive a repaint
// of its frame.
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"
#include "platform/os/user/menu/MenuBarLayout.h"

namespace user {

// The bar's rectangle in window coordinates (0, 0 the window's top left),
// empty for a window without a menu bar.
RECT menuBarRect(HWND hwnd);
// The layout of the window's bar at its present width; the layout is kept
// on the window until the menu or the width changes.
const MenuBarLayout& menuBarLayout(HWND hwnd, int width);

// The bar item drawn selected (-1 for none); repaints the bar.
void selectMenuBarItem(HWND hwnd, int index);
int selectedMenuBarItem(HWND hwnd);
// The system-menu box drawn selected (inverted); repaints the box.
void selectSystemMenuBox(HWND hwnd, bool selected);

} // namespace user
