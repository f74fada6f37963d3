// The edit control: the "edit" class with its styles, messages and
// notifications. See platform/os/api/clipboard.h for the clipboard that its
// cut, copy and paste use, and caret.h for its caret.
//
// Indexes are character positions in the text, 0 to its length; a line
// break is CR LF. An index or line of -1 stands for the selection or the
// caret's line where a message says so; any other index past the text
// stands for its end, and a line past the last gives -1 or 0.
//
// The keys that have characters act when their WM_CHAR comes, so that a
// subclass filtering WM_CHAR sees them: Backspace, Enter and Tab, and
// Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z (0x03, 0x16, 0x18, 0x1A), which copy,
// paste, cut and undo. Text pasted does not pass WM_CHAR.
#pragma once

#include "platform/os/api/messages.h"
#include "platform/os/types.h"

// Styles.
#define ES_LEFT 0x0000L
#define ES_CENTER 0x0001L
#define ES_RIGHT 0x0002L
#define ES_MULTILINE 0x0004L
#define ES_UPPERCASE 0x0008L
#define ES_LOWERCASE 0x0010L
#define ES_PASSWORD 0x0020L
#define ES_AUTOVSCROLL 0x0040L
#define ES_AUTOHSCROLL 0x0080L
#define ES_NOHIDESEL 0x0100L
#define ES_OEMCONVERT 0x0400L
#define ES_READONLY 0x0800L
#define ES_WANTRETURN 0x1000L

// Notifications: the high word of WM_COMMAND's lParam, the low word being
// the edit's handle and wParam its id.
#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE 0x0300
#define EN_UPDATE 0x0400
#define EN_ERRSPACE 0x0500
#define EN_MAXTEXT 0x0501
#define EN_HSCROLL 0x0601
#define EN_VSCROLL 0x0602

// Messages.
#define EM_GETSEL (WM_USER + 0)     // -> MAKELONG(start, end)
#define EM_SETSEL (WM_USER + 1)     // wParam: nonzero keeps the caret's place unscrolled; lParam: MAKELONG(start, end)
#define EM_GETRECT (WM_USER + 2)    // lParam: RECT*
#define EM_SETRECT (WM_USER + 3)    // lParam: RECT*, NULL for the client area's
#define EM_SETRECTNP (WM_USER + 4)  // the same without drawing
#define EM_SCROLL (WM_USER + 5)     // wParam: SB_LINEUP ... SB_PAGEDOWN
#define EM_LINESCROLL (WM_USER + 6) // lParam: MAKELONG(lines, characters)
#define EM_GETMODIFY (WM_USER + 8)
#define EM_SETMODIFY (WM_USER + 9)
#define EM_GETLINECOUNT (WM_USER + 10)
#define EM_LINEINDEX (WM_USER + 11) // wParam: line -> its first index, -1
#define EM_SETHANDLE (WM_USER + 12) // wParam: the block of a multi-line edit's text
#define EM_GETHANDLE (WM_USER + 13)
#define EM_LINELENGTH (WM_USER + 17) // wParam: an index of the line
#define EM_REPLACESEL (WM_USER + 18) // lParam: the text
#define EM_GETLINE (WM_USER + 20)    // wParam: line; lParam: buffer, its first WORD the room -> characters copied
#define EM_LIMITTEXT (WM_USER + 21)  // wParam: most characters, 0 for the most there can be
#define EM_CANUNDO (WM_USER + 22)
#define EM_UNDO (WM_USER + 23)
#define EM_FMTLINES (WM_USER + 24) // wParam: wrapped lines end in CR CR LF in the text given out
#define EM_LINEFROMCHAR (WM_USER + 25)
#define EM_SETTABSTOPS (WM_USER + 27) // wParam: count; lParam: INT stops in dialog units
#define EM_SETPASSWORDCHAR (WM_USER + 28)
#define EM_EMPTYUNDOBUFFER (WM_USER + 29)
#define EM_GETFIRSTVISIBLELINE (WM_USER + 30)
#define EM_SETREADONLY (WM_USER + 31)
