// The "combobox" class: a selection field, an edit control or a plain
// field, with a list of lines below it, always shown (CBS_SIMPLE) or
// dropped down on request.
#pragma once

#include "platform/os/api/listbox.h"
#include "platform/os/api/messages.h"
#include "platform/os/api/ownerdraw.h"

// Styles. The height given at creation of a drop-down combo box is its
// height with the list dropped.
#define CBS_SIMPLE 0x0001L
#define CBS_DROPDOWN 0x0002L
#define CBS_DROPDOWNLIST 0x0003L
#define CBS_OWNERDRAWFIXED 0x0010L
#define CBS_OWNERDRAWVARIABLE 0x0020L
#define CBS_AUTOHSCROLL 0x0040L
#define CBS_OEMCONVERT 0x0080L
#define CBS_SORT 0x0100L
#define CBS_HASSTRINGS 0x0200L
#define CBS_NOINTEGRALHEIGHT 0x0400L
#define CBS_DISABLENOSCROLL 0x0800L

// Results.
#define CB_OKAY 0
#define CB_ERR (-1)
#define CB_ERRSPACE (-2)

// Notifications (WM_COMMAND, packed as a list box's).
#define CBN_ERRSPACE (-1)
#define CBN_SELCHANGE 1
#define CBN_DBLCLK 2
#define CBN_SETFOCUS 3
#define CBN_KILLFOCUS 4
#define CBN_EDITCHANGE 5
#define CBN_EDITUPDATE 6
#define CBN_DROPDOWN 7
#define CBN_CLOSEUP 8
#define CBN_SELENDOK 9
#define CBN_SELENDCANCEL 10

// Messages, with the parameters of the list box's counterparts.
#define CB_GETEDITSEL (WM_USER + 0) // MAKELRESULT(start, end)
#define CB_LIMITTEXT (WM_USER + 1)  // wParam characters, 0 for no limit
#define CB_SETEDITSEL (WM_USER + 2) // lParam MAKELPARAM(start, end)
#define CB_ADDSTRING (WM_USER + 3)  // 0x0403, which dialog-initialisation data names
#define CB_DELETESTRING (WM_USER + 4)
#define CB_DIR (WM_USER + 5)
#define CB_GETCOUNT (WM_USER + 6)
#define CB_GETCURSEL (WM_USER + 7)
#define CB_GETLBTEXT (WM_USER + 8)
#define CB_GETLBTEXTLEN (WM_USER + 9)
#define CB_INSERTSTRING (WM_USER + 10)
#define CB_RESETCONTENT (WM_USER + 11)
#define CB_FINDSTRING (WM_USER + 12)
#define CB_SELECTSTRING (WM_USER + 13)
#define CB_SETCURSEL (WM_USER + 14)
#define CB_SHOWDROPDOWN (WM_USER + 15) // wParam TRUE drops, FALSE closes
#define CB_GETITEMDATA (WM_USER + 16)
#define CB_SETITEMDATA (WM_USER + 17)
#define CB_GETDROPPEDCONTROLRECT (WM_USER + 18) // lParam RECT, in screen coordinates
#define CB_SETITEMHEIGHT (WM_USER + 19)         // wParam -1 for the selection field
#define CB_GETITEMHEIGHT (WM_USER + 20)
#define CB_GETDROPPEDSTATE (WM_USER + 23)
#define CB_FINDSTRINGEXACT (WM_USER + 24)
