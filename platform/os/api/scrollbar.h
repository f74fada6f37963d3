// Scroll bars: the "scrollbar" control class and the scroll bars of windows
// with WS_HSCROLL or WS_VSCROLL.
#pragma once

#include "platform/os/api/messages.h"

// Which bar: the window's horizontal or vertical one, a scroll-bar control
// itself, or both of the window's.
#define SB_HORZ 0
#define SB_VERT 1
#define SB_CTL 2
#define SB_BOTH 3

// The request of WM_HSCROLL and WM_VSCROLL (wParam).
#define SB_LINEUP 0
#define SB_LINELEFT 0
#define SB_LINEDOWN 1
#define SB_LINERIGHT 1
#define SB_PAGEUP 2
#define SB_PAGELEFT 2
#define SB_PAGEDOWN 3
#define SB_PAGERIGHT 3
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#define SB_TOP 6
#define SB_LEFT 6
#define SB_BOTTOM 7
#define SB_RIGHT 7
#define SB_ENDSCROLL 8

// Styles of the scroll-bar control.
#define SBS_HORZ 0x0000L
#define SBS_VERT 0x0001L
#define SBS_TOPALIGN 0x0002L
#define SBS_LEFTALIGN 0x0002L
#define SBS_BOTTOMALIGN 0x0004L
#define SBS_RIGHTALIGN 0x0004L
#define SBS_SIZEBOXTOPLEFTALIGN 0x0002L
#define SBS_SIZEBOXBOTTOMRIGHTALIGN 0x0004L
#define SBS_SIZEBOX 0x0008L

// EnableScrollBar.
#define ESB_ENABLE_BOTH 0x0000
#define ESB_DISABLE_BOTH 0x0003
#define ESB_DISABLE_LEFT 0x0001
#define ESB_DISABLE_RIGHT 0x0002
#define ESB_DISABLE_UP 0x0001
#define ESB_DISABLE_DOWN 0x0002
#define ESB_DISABLE_LTUP ESB_DISABLE_LEFT
#define ESB_DISABLE_RTDN ESB_DISABLE_RIGHT

// The position and range of a bar. SetScrollPos returns the previous
// position; a position is kept inside the range. A range of 0 to 0 hides a
// window's bar.
INT SetScrollPos(HWND hwnd, INT fnBar, INT nPos, BOOL fRedraw);
INT GetScrollPos(HWND hwnd, INT fnBar);
void SetScrollRange(HWND hwnd, INT fnBar, INT nMin, INT nMax, BOOL fRedraw);
void GetScrollRange(HWND hwnd, INT fnBar, INT* lpnMinPos, INT* lpnMaxPos);
void ShowScrollBar(HWND hwnd, INT fnBar, BOOL fShow);
BOOL EnableScrollBar(HWND hwnd, INT fnBar, UINT fuArrowFlags);
