// Menus and accelerators: menu objects, the menu bar of a window, the system
// menu, popup menus tracked with the mouse and the keyboard, and accelerator
// tables that turn keys into commands.
#pragma once

#include "platform/os/api/messages.h"
#include "platform/os/types.h"

// Flags of AppendMenu, InsertMenu, ModifyMenu and the menu queries.
#define MF_INSERT 0x0000
#define MF_CHANGE 0x0080
#define MF_APPEND 0x0100
#define MF_DELETE 0x0200
#define MF_REMOVE 0x1000

#define MF_BYCOMMAND 0x0000
#define MF_BYPOSITION 0x0400

#define MF_SEPARATOR 0x0800

#define MF_ENABLED 0x0000
#define MF_GRAYED 0x0001
#define MF_DISABLED 0x0002

#define MF_UNCHECKED 0x0000
#define MF_CHECKED 0x0008
#define MF_USECHECKBITMAPS 0x0200

#define MF_STRING 0x0000
#define MF_BITMAP 0x0004
#define MF_OWNERDRAW 0x0100

#define MF_POPUP 0x0010
#define MF_MENUBARBREAK 0x0020
#define MF_MENUBREAK 0x0040

#define MF_UNHILITE 0x0000
#define MF_HILITE 0x0080

#define MF_SYSMENU 0x2000
#define MF_HELP 0x4000
#define MF_MOUSESELECT 0x8000

// Marks the last item of a level in a menu resource.
#define MF_END 0x0080

// Flags of TrackPopupMenu.
#define TPM_LEFTBUTTON 0x0000
#define TPM_RIGHTBUTTON 0x0002
#define TPM_LEFTALIGN 0x0000
#define TPM_CENTERALIGN 0x0004
#define TPM_RIGHTALIGN 0x0008

// Flags of an accelerator entry.
#define FVIRTKEY 0x01
#define FNOINVERT 0x02
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10

// Menu objects.
HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU hMenu);
HMENU LoadMenu(HINSTANCE hInstance, LPCSTR lpszMenuName);
// The template must lie in a global memory block or a locked resource (its
// length is known only there); anything else, or a damaged template, gives 0.
HMENU LoadMenuIndirect(const void* lpMenuTemplate);

BOOL AppendMenu(HMENU hMenu, UINT fuFlags, UINT idNewItem, LPCSTR lpszNewItem);
BOOL InsertMenu(HMENU hMenu, UINT idItem, UINT fuFlags, UINT idNewItem, LPCSTR lpszNewItem);
BOOL ModifyMenu(HMENU hMenu, UINT idItem, UINT fuFlags, UINT idNewItem, LPCSTR lpszNewItem);
BOOL DeleteMenu(HMENU hMenu, UINT idItem, UINT fuFlags);
BOOL RemoveMenu(HMENU hMenu, UINT idItem, UINT fuFlags);

// Both return the item's previous state flags, or -1 when there is no such item.
BOOL EnableMenuItem(HMENU hMenu, UINT idItem, UINT uEnable);
BOOL CheckMenuItem(HMENU hMenu, UINT idItem, UINT fuCheck);

INT GetMenuItemCount(HMENU hMenu);
UINT GetMenuItemID(HMENU hMenu, INT pos);
UINT GetMenuState(HMENU hMenu, UINT idItem, UINT fuFlags);
INT GetMenuString(HMENU hMenu, UINT idItem, LPSTR lpsz, INT cbMax, UINT fuFlags);
HMENU GetSubMenu(HMENU hMenu, INT pos);

// The system menu: FALSE gives the window's own copy (made on first use),
// TRUE drops the copy and returns to the standard menu (result NULL).
HMENU GetSystemMenu(HWND hwnd, BOOL fRevert);

// The menu bar of a top-level window.
BOOL SetMenu(HWND hwnd, HMENU hMenu);
HMENU GetMenu(HWND hwnd);
void DrawMenuBar(HWND hwnd);

BOOL TrackPopupMenu(HMENU hMenu, UINT fuFlags, INT x, INT y, INT nReserved, HWND hwnd, const RECT* lprc);

// Accelerators.
HACCEL LoadAccelerators(HINSTANCE hInstance, LPCSTR lpszTableName);
INT TranslateAccelerator(HWND hwnd, HACCEL haccl, MSG* lpmsg);
