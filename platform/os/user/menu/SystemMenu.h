// The system menu: the standard one that every window shows until it asks
// for its own copy with GetSystemMenu(hwnd, FALSE).
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"

namespace user {

// The system menu of the window manager's state (UserState): the standard
// menu, made on first use, a menu of the menu table like any other.
struct SystemMenus {
    HMENU standard = 0;
};

// The menu that the window's system box opens: its own copy, else the
// standard menu; 0 for a window without WS_SYSMENU.
HMENU systemMenuOf(HWND hwnd);

// Enables and grays the standard items by the window's style and state, as
// they are when the menu opens.
void updateSystemMenuStates(HWND hwnd, HMENU menu);

} // namespace user
