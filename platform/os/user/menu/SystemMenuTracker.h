// What the window manager asks of the menu module: menu mode entered from
// the keyboard and the mouse, opening a window's system menu, forgetting a
// destroyed window's menus, printing a menu in the window dump, and the menu
// bar's place and look in the non-client area.
#pragma once

#include "platform/os/private.h"

#include <string>

#include "platform/os/types.h"

namespace user {

// WM_SYSCOMMAND's SC_KEYMENU: menu mode from the keyboard. key 0 (Alt or F10
// pressed alone) selects the first item of the menu bar, or the system-menu
// box of a window without one; ' ' opens the system menu; a letter opens
// the bar's item with that mnemonic (WM_MENUCHAR when none has it). A window
// without a system menu of its own hands the request on to its parent, so
// that a control's key reaches the window that shows the menus.
void trackMenuByKey(HWND hwnd, char key);
// WM_SYSCOMMAND's SC_MOUSEMENU: a press on the system-menu box (HTSYSMENU)
// or on the menu bar (HTMENU) at a screen point, the button still held.
void trackMenuByMouse(HWND hwnd, INT hit, POINT screen);

// Opens the window's system menu below its system box and tracks it with the
// mouse and the keyboard until it closes. fromKeyboard opens it with the first
// item selected (Alt+Space); from the mouse, the button is held while it opens.
// Sends WM_INITMENU, WM_INITMENUPOPUP, WM_MENUSELECT and finally the chosen
// WM_SYSCOMMAND to the window.
void trackSystemMenu(HWND hwnd, bool fromKeyboard);

// Frees the window's menu bar; called by the window manager when the window
// is destroyed (its system menu copy goes with the window's states).
void destroyWindowMenus(HWND hwnd);

// The menu as text for the window dump: one line per item, indented by depth
// (two spaces a level), with its id, text and state, submenus below their item.
std::string dumpMenu(HMENU menu, int depth);
// The window's system menu for the dump, with its items enabled and grayed
// as they would show if it opened now; "" for a window without one. Unlike
// GetSystemMenu it makes no copy of the standard menu.
std::string dumpSystemMenu(HWND hwnd, int depth);

// The menu bar of a window as the non-client code needs it (the handle
// itself is kept by the window manager: user::windowMenu). menuBarHeight is 0
// for a window without a menu bar; paintMenuBar draws the bar into barRect
// of the window DC.
int menuBarHeight(HWND hwnd, int barWidth);
void paintMenuBar(HWND hwnd, HDC windowDC, const RECT& barRect);
// Drawn after the system-menu box (box in window coordinates): the box
// shows inverted while menu mode has it selected.
void paintSystemMenuBoxMark(HWND hwnd, HDC windowDC, const RECT& box);

} // namespace user
