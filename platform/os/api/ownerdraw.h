// Controls and menu items drawn by their owner: what WM_DRAWITEM carries.
#pragma once

#include "platform/os/types.h"

// The kind of control (CtlType).
#define ODT_MENU 1
#define ODT_LISTBOX 2
#define ODT_COMBOBOX 3
#define ODT_BUTTON 4

// What is to be drawn (itemAction): all of it, or the change of the
// selection or of the focus.
#define ODA_DRAWENTIRE 0x0001
#define ODA_SELECT 0x0002
#define ODA_FOCUS 0x0004

// The item's state after the action (itemState).
#define ODS_SELECTED 0x0001
#define ODS_GRAYED 0x0002
#define ODS_DISABLED 0x0004
#define ODS_CHECKED 0x0008
#define ODS_FOCUS 0x0010

// WM_DRAWITEM's lParam points at it; wParam holds the control's id.
struct DRAWITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;
    HDC hDC;
    RECT rcItem;
    DWORD itemData;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;
