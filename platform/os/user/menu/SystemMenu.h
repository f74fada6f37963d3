// The system menu: the standard one that every window shows until it asks
// for its own copy with GetSystemMenu(hwnd, FALSE).
#pragma once

#include "platform/os/types.h"

namespace user {

// The menu that the window's system box opens: its own copy, else the
// standard menu; 0 for a window without WS_SYSMENU.
HMENU systemMenuOf(HWND hwnd);

// Enables and grays the standard items by the window's style and state, as
// they are when the menu opens.
void updateSystemMenuStates(HWND hwnd, HMENU menu);

// Frees the standard menu at shutdown; a window's copy goes with the window.
void destroySystemMenus();

} // namespace user
