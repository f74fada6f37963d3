// Window classes and windows: creation and destruction, the default window
// procedure, window and class data, the window tree, showing, placing and
// sizing, coordinates, and window properties.
#pragma once

#include "platform/os/types.h"

// Position and size that the window manager chooses.
#define CW_USEDEFAULT ((INT)0x8000)

// ShowWindow.
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9

// SetWindowPos.
#define SWP_NOSIZE 0x0001
// The SWP_ values are separate bits to be joined with |. A NO bit makes the matching arguments of
// SetWindowPos ignored, so a caller that passes SWP_NOSIZE may give 0 for cx and cy.
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
#define SWP_FRAMECHANGED 0x0020
#define SWP_DRAWFRAME SWP_FRAMECHANGED
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define SWP_NOCOPYBITS 0x0100
#define SWP_NOOWNERZORDER 0x0200
#define SWP_NOREPOSITION SWP_NOOWNERZORDER

// These are marker values, not windows, and what one means depends on the parameter it is passed
// to: HWND_TOP and HWND_DESKTOP are both 0, and HWND_TOPMOST has the same 0xFFFF as
// HWND_BROADCAST.
#define HWND_TOP ((HWND)0)
#define HWND_BOTTOM ((HWND)1)
#define HWND_TOPMOST ((HWND)0xFFFF)
#define HWND_NOTOPMOST ((HWND)0xFFFE)
#define HWND_DESKTOP ((HWND)0)
// SendMessage/PostMessage to every top-level window.
#define HWND_BROADCAST ((HWND)0xFFFF)

// GetWindow.
#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5

// Get/SetWindowWord and Get/SetWindowLong offsets.
#define GWL_WNDPROC (-4)
// The negative offsets name the system's own fields; offsets from 0 up address the cbWndExtra
// bytes of the window's class.
#define GWW_HINSTANCE (-6)
#define GWW_HWNDPARENT (-8)
#define GWW_ID (-12)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)

// Get/SetClassWord and Get/SetClassLong offsets.
#define GCL_MENUNAME (-8)
// An offset means something only together with its function: -16 is GCW_HMODULE for class data but
// GWL_STYLE for window data, so the two sets must not be mixed.
#define GCW_HBRBACKGROUND (-10)
#define GCW_HCURSOR (-12)
#define GCW_HICON (-14)
#define GCW_HMODULE (-16)
#define GCW_CBWNDEXTRA (-18)
#define GCW_CBCLSEXTRA (-20)
#define GCL_WNDPROC (-24)
#define GCW_STYLE (-26)
#define GCW_ATOM (-32)

// System commands (WM_SYSCOMMAND); the low four bits are the system's own.
#define SC_SIZE 0xF000
// Mask wParam with 0xFFF0 before comparing it with these values: 0xF012 & 0xFFF0 gives 0xF010,
// which is SC_MOVE, while a plain comparison would miss it.
#define SC_MOVE 0xF010
#define SC_MINIMIZE 0xF020
#define SC_MAXIMIZE 0xF030
#define SC_NEXTWINDOW 0xF040
#define SC_PREVWINDOW 0xF050
#define SC_CLOSE 0xF060
#define SC_VSCROLL 0xF070
#define SC_HSCROLL 0xF080
#define SC_MOUSEMENU 0xF090
#define SC_KEYMENU 0xF100
#define SC_ARRANGE 0xF110
#define SC_RESTORE 0xF120
#define SC_TASKLIST 0xF130
#define SC_SCREENSAVE 0xF140
#define SC_HOTKEY 0xF150
#define SC_ICON SC_MINIMIZE
#define SC_ZOOM SC_MAXIMIZE

// Hit-test codes of WM_NCHITTEST.
#define HTERROR (-2)
// The two negative codes need a signed reading of the result; taken as an unsigned word, -1
// becomes 0xFFFF and matches nothing here.
#define HTTRANSPARENT (-1)
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2
#define HTSYSMENU 3
#define HTGROWBOX 4
#define HTSIZE HTGROWBOX
#define HTMENU 5
#define HTHSCROLL 6
#define HTVSCROLL 7
#define HTMINBUTTON 8
#define HTREDUCE HTMINBUTTON
#define HTMAXBUTTON 9
#define HTZOOM HTMAXBUTTON
#define HTLEFT 10
#define HTRIGHT 11
#define HTTOP 12
#define HTTOPLEFT 13
#define HTTOPRIGHT 14
#define HTBOTTOM 15
#define HTBOTTOMLEFT 16
#define HTBOTTOMRIGHT 17
// The eight sizing edges and corners run without a gap from 10 to 17, so one range check from
// HTSIZEFIRST to HTSIZELAST covers them. A new code must not be put between them; HTBORDER, 18,
// lies outside.
#define HTSIZEFIRST HTLEFT
#define HTSIZELAST HTBOTTOMRIGHT
#define HTBORDER 18

using WNDENUMPROC = BOOL (*)(HWND hwnd, LPARAM lParam);

struct WNDCLASS {
    UINT style;
    WNDPROC lpfnWndProc;
    INT cbClsExtra;
    INT cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};
using LPWNDCLASS = WNDCLASS*;

// The fields are the parameters of CreateWindowEx in reverse order, from lpvParam first to
// dwExStyle last, which is why cy comes before cx and y before x.
struct CREATESTRUCT {
    void* lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    INT cy;
    INT cx;
    INT y;
    INT x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
};
using LPCREATESTRUCT = CREATESTRUCT*;

// Each pair is held in a POINT even where it is a size: in ptMaxSize and the two track sizes x is
// a width and y a height.
struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};
using LPMINMAXINFO = MINMAXINFO*;

// The fields follow the parameters of SetWindowPos one for one, with flags holding the SWP_ bits.
struct WINDOWPOS {
    HWND hwnd;
    HWND hwndInsertAfter;
    INT x;
    INT y;
    INT cx;
    INT cy;
    UINT flags;
};
using LPWINDOWPOS = WINDOWPOS*;

struct NCCALCSIZE_PARAMS {
    RECT rgrc[3];
    WINDOWPOS* lppos;
};
using LPNCCALCSIZE_PARAMS = NCCALCSIZE_PARAMS*;

ATOM RegisterClass(const WNDCLASS* lpWndClass);
BOOL UnregisterClass(LPCSTR lpszClassName, HINSTANCE hInstance);
BOOL GetClassInfo(HINSTANCE hInstance, LPCSTR lpszClassName, WNDCLASS* lpWndClass);
INT GetClassName(HWND hwnd, LPSTR lpszClassName, INT cchClassName);
WORD GetClassWord(HWND hwnd, INT offset);
WORD SetClassWord(HWND hwnd, INT offset, WORD value);
LONG GetClassLong(HWND hwnd, INT offset);
LONG SetClassLong(HWND hwnd, INT offset, LONG value);

HWND CreateWindow(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, INT x, INT y, INT nWidth, INT nHeight,
                  HWND hwndParent, HMENU hMenu, HINSTANCE hInstance, void* lpvParam);
HWND CreateWindowEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, INT x, INT y,
                    INT nWidth, INT nHeight, HWND hwndParent, HMENU hMenu, HINSTANCE hInstance, void* lpvParam);
BOOL DestroyWindow(HWND hwnd);

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// A procedure that replaced another through SetWindowProc passes on what it doesn't handle with
// this call, giving the previous procedure that SetWindowProc returned.
LRESULT CallWindowProc(WNDPROC lpPrevWndFunc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

WORD GetWindowWord(HWND hwnd, INT offset);
WORD SetWindowWord(HWND hwnd, INT offset, WORD value);
// GWL_WNDPROC is a host pointer: the LONG forms carry it as a pointer
// parameter (user::paramFromPointer below). GetWindowProc/SetWindowProc
// give it without the detour.
LONG GetWindowLong(HWND hwnd, INT offset);
LONG SetWindowLong(HWND hwnd, INT offset, LONG value);
WNDPROC GetWindowProc(HWND hwnd);
// Subclassing: installs proc and returns the previous procedure.
WNDPROC SetWindowProc(HWND hwnd, WNDPROC proc);
// The class's procedure, as GetClassLong(GCL_WNDPROC) gives it on the platform.
WNDPROC GetClassWindowProc(HWND hwnd);

// cbMax counts the terminating zero, so a buffer for the whole text needs GetWindowTextLength plus
// one byte.
INT GetWindowText(HWND hwnd, LPSTR lpsz, INT cbMax);
BOOL SetWindowText(HWND hwnd, LPCSTR lpsz);
INT GetWindowTextLength(HWND hwnd);

BOOL IsWindow(HWND hwnd);
BOOL IsWindowVisible(HWND hwnd);
BOOL IsWindowEnabled(HWND hwnd);
BOOL IsChild(HWND hwndParent, HWND hwnd);
BOOL IsIconic(HWND hwnd);
BOOL IsZoomed(HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL fEnable);

HWND GetParent(HWND hwnd);
HWND SetParent(HWND hwndChild, HWND hwndNewParent);
HWND GetWindow(HWND hwnd, UINT cmd);
HWND GetTopWindow(HWND hwnd);
HWND GetNextWindow(HWND hwnd, UINT cmd);
HWND GetDesktopWindow();
HWND GetLastActivePopup(HWND hwndOwner);
HWND FindWindow(LPCSTR lpszClassName, LPCSTR lpszWindowName);
HWND WindowFromPoint(POINT pt);
HWND ChildWindowFromPoint(HWND hwndParent, POINT pt);
// The enumeration goes on while the callback returns nonzero and stops at the first FALSE.
BOOL EnumChildWindows(HWND hwndParent, WNDENUMPROC lpEnumFunc, LPARAM lParam);
BOOL EnumWindows(WNDENUMPROC lpEnumFunc, LPARAM lParam);

BOOL ShowWindow(HWND hwnd, INT nCmdShow);
BOOL SetWindowPos(HWND hwnd, HWND hwndInsertAfter, INT x, INT y, INT cx, INT cy, UINT fuFlags);
BOOL MoveWindow(HWND hwnd, INT x, INT y, INT cx, INT cy, BOOL fRepaint);
BOOL BringWindowToTop(HWND hwnd);
HDWP BeginDeferWindowPos(INT cWindows);
// Use the handle returned here for the next call and for EndDeferWindowPos, since it may differ
// from the one passed in. The moves take effect at EndDeferWindowPos.
HDWP DeferWindowPos(HDWP hdwp, HWND hwnd, HWND hwndInsertAfter, INT x, INT y, INT cx, INT cy, UINT fuFlags);
BOOL EndDeferWindowPos(HDWP hdwp);
BOOL OpenIcon(HWND hwnd);
void CloseWindow(HWND hwnd);

// The rectangle is in screen coordinates, and right and bottom lie just outside it, so the width
// is right - left with nothing added.
void GetWindowRect(HWND hwnd, RECT* lprc);
// The client area's own origin is 0,0, so right and bottom are its width and height;
// ClientToScreen is needed before comparing it with GetWindowRect.
void GetClientRect(HWND hwnd, RECT* lprc);
void ClientToScreen(HWND hwnd, POINT* lppt);
void ScreenToClient(HWND hwnd, POINT* lppt);
void MapWindowPoints(HWND hwndFrom, HWND hwndTo, POINT* lppt, UINT cPoints);
// Turns a wanted client rectangle, in place, into the window rectangle that surrounds it for the
// given style and menu.
void AdjustWindowRect(RECT* lprc, DWORD dwStyle, BOOL fMenu);
void AdjustWindowRectEx(RECT* lprc, DWORD dwStyle, BOOL fMenu, DWORD dwExStyle);

// Window properties.
BOOL SetProp(HWND hwnd, LPCSTR lpsz, HANDLE hData);
HANDLE GetProp(HWND hwnd, LPCSTR lpsz);
HANDLE RemoveProp(HWND hwnd, LPCSTR lpsz);
