// Controls and menu items drawn by their owner: the structures of
// WM_MEASUREITEM, WM_DRAWITEM, WM_DELETEITEM and WM_COMPAREITEM, which a
// list box, a combo box, a button or a menu sends to its owner. Each
// travels in the message's lParam as a pointer token (pointers.h), wParam
// holding the control's id; the 16-bit layouts are kept.
#pragma once

#include "platform/os/api/messages.h"
#include "platform/os/types.h"

// CtlType: what kind of control asks.
#define ODT_MENU 1
#define ODT_LISTBOX 2
#define ODT_COMBOBOX 3
#define ODT_BUTTON 4

// itemAction: what is to be drawn.
#define ODA_DRAWENTIRE 0x0001
#define ODA_SELECT 0x0002
#define ODA_FOCUS 0x0004

// itemState: how the item is to look once drawn.
#define ODS_SELECTED 0x0001
#define ODS_GRAYED 0x0002
#define ODS_DISABLED 0x0004
#define ODS_CHECKED 0x0008
#define ODS_FOCUS 0x0010
// The selection field of a drop-down combo box, not a line of its list.
#define ODS_COMBOBOXEDIT 0x1000

#pragma pack(push, 2)

struct MEASUREITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemWidth;
    UINT itemHeight;
    DWORD itemData;
};
static_assert(sizeof(MEASUREITEMSTRUCT) == 14);
using LPMEASUREITEMSTRUCT = MEASUREITEMSTRUCT*;

struct DRAWITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID; // (UINT)-1 for an empty list box that shows its focus
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;
    HDC hDC;
    RECT rcItem;
    DWORD itemData;
};
static_assert(sizeof(DRAWITEMSTRUCT) == 26);
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

struct DELETEITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    HWND hwndItem;
    DWORD itemData;
};
static_assert(sizeof(DELETEITEMSTRUCT) == 12);
using LPDELETEITEMSTRUCT = DELETEITEMSTRUCT*;

// The answer is -1 when item 1 sorts before item 2, 0 when they sort
// together and 1 when it sorts after. A list box asks with the new item as
// item 1 (itemID1 (UINT)-1) and a line of the list as item 2.
struct COMPAREITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    HWND hwndItem;
    UINT itemID1;
    DWORD itemData1;
    UINT itemID2;
    DWORD itemData2;
};
static_assert(sizeof(COMPAREITEMSTRUCT) == 18);
using LPCOMPAREITEMSTRUCT = COMPAREITEMSTRUCT*;

#pragma pack(pop)
