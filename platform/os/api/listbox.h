// The "listbox" class: a list of lines to choose from, drawn by the box or
// by its owner (ownerdraw.h).
#pragma once

#include "platform/os/api/messages.h"
#include "platform/os/api/ownerdraw.h"
#include "platform/os/api/styles.h"

// Styles.
#define LBS_NOTIFY 0x0001L
#define LBS_SORT 0x0002L
#define LBS_NOREDRAW 0x0004L
#define LBS_MULTIPLESEL 0x0008L
#define LBS_OWNERDRAWFIXED 0x0010L
#define LBS_OWNERDRAWVARIABLE 0x0020L
#define LBS_HASSTRINGS 0x0040L
#define LBS_USETABSTOPS 0x0080L
#define LBS_NOINTEGRALHEIGHT 0x0100L
#define LBS_MULTICOLUMN 0x0200L
#define LBS_WANTKEYBOARDINPUT 0x0400L
#define LBS_EXTENDEDSEL 0x0800L
#define LBS_DISABLENOSCROLL 0x1000L
#define LBS_STANDARD (LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER)

// Results.
#define LB_OKAY 0
#define LB_ERR (-1)
#define LB_ERRSPACE (-2)

// Notifications (WM_COMMAND: wParam the box's id, lParam
// MAKELPARAM(box, code)). LBN_SELCHANGE, LBN_DBLCLK and LBN_SELCANCEL only
// with LBS_NOTIFY.
#define LBN_ERRSPACE (-2)
#define LBN_SELCHANGE 1
#define LBN_DBLCLK 2
#define LBN_SELCANCEL 3
#define LBN_SETFOCUS 4
#define LBN_KILLFOCUS 5

// Messages. Indexes are 16-bit: wParam, or the low word of lParam. Texts
// and buffers travel in lParam as pointer tokens. A box without strings
// (drawn by its owner, without LBS_HASSTRINGS) keeps the lParam of
// LB_ADDSTRING and LB_INSERTSTRING as the line's item data.
#define LB_ADDSTRING (WM_USER + 1)    // lParam text; the new line's index
#define LB_INSERTSTRING (WM_USER + 2) // wParam index (-1 at the end), lParam text
#define LB_DELETESTRING (WM_USER + 3) // wParam index; the lines left
#define LB_RESETCONTENT (WM_USER + 5)
#define LB_SETSEL (WM_USER + 6)    // wParam select, LOWORD(lParam) index or -1 for all
#define LB_SETCURSEL (WM_USER + 7) // wParam index, -1 for none (answers LB_ERR)
#define LB_GETSEL (WM_USER + 8)
#define LB_GETCURSEL (WM_USER + 9)
#define LB_GETTEXT (WM_USER + 10) // wParam index, lParam buffer of LB_GETTEXTLEN + 1
#define LB_GETTEXTLEN (WM_USER + 11)
#define LB_GETCOUNT (WM_USER + 12)
#define LB_SELECTSTRING (WM_USER + 13) // wParam index to search after (-1 all), lParam prefix
#define LB_DIR (WM_USER + 14)          // wParam DDL_ attributes, lParam a path whose name may hold wildcards
#define LB_GETTOPINDEX (WM_USER + 15)
#define LB_FINDSTRING (WM_USER + 16) // as LB_SELECTSTRING, without selecting
#define LB_GETSELCOUNT (WM_USER + 17)
#define LB_GETSELITEMS (WM_USER + 18) // wParam room, lParam INT array
#define LB_SETTABSTOPS (WM_USER + 19) // wParam count, lParam INT array of dialog units
#define LB_GETHORIZONTALEXTENT (WM_USER + 20)
#define LB_SETHORIZONTALEXTENT (WM_USER + 21) // wParam pixels
#define LB_SETCOLUMNWIDTH (WM_USER + 22)
#define LB_SETTOPINDEX (WM_USER + 24)
#define LB_GETITEMRECT (WM_USER + 25) // wParam index, lParam RECT
#define LB_GETITEMDATA (WM_USER + 26)
#define LB_SETITEMDATA (WM_USER + 27)   // wParam index, lParam data
#define LB_SELITEMRANGE (WM_USER + 28)  // wParam select, lParam MAKELPARAM(first, last)
#define LB_SETCARETINDEX (WM_USER + 31) // wParam index
#define LB_GETCARETINDEX (WM_USER + 32)
#define LB_SETITEMHEIGHT (WM_USER + 33) // wParam index, LOWORD(lParam) height up to 255
#define LB_GETITEMHEIGHT (WM_USER + 34)
#define LB_FINDSTRINGEXACT (WM_USER + 35)

// The attributes of LB_DIR and CB_DIR. Without DDL_EXCLUSIVE, files of
// the kinds asked for come beside the plain read-write files.
// Directories show as "[name]", the parent as "[..]". A file whose name
// begins with a dot is hidden, one the user may not write is read-only;
// the machine's file system has no drives to list, nor archive and system
// flags.
#define DDL_READWRITE 0x0000
#define DDL_READONLY 0x0001
#define DDL_HIDDEN 0x0002
#define DDL_SYSTEM 0x0004
#define DDL_DIRECTORY 0x0010
#define DDL_ARCHIVE 0x0020
#define DDL_POSTMSGS 0x2000
#define DDL_DRIVES 0x4000
#define DDL_EXCLUSIVE 0x8000
