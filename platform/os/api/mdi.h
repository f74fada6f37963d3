// The multiple-document interface: the MDI client window class
// ("MDICLIENT"), which fills a frame window's client area and holds the
// frame's document windows (MDI children), the default procedures of the
// frame and of the children, and the children's keys.
//
// A frame creates its client with CreateWindow("MDICLIENT", ...) as a child
// and a CLIENTCREATESTRUCT as the creation parameter: the frame's Window
// menu, where the client lists its children, and the id of the first
// child. The frame passes what it does not handle to DefFrameProc, each
// child to DefMDIChildProc, and the program's message loop gives every
// message to TranslateMDISysAccel before TranslateMessage.
//
// The client's messages (numbers in messages.h):
//   WM_MDICREATE       lParam a MDICREATESTRUCT; the new child, or 0
//   WM_MDIDESTROY      wParam the child
//   WM_MDIACTIVATE     wParam the child to activate. The child losing the
//                      activation and then the child gaining it hear it too:
//                      wParam TRUE for the one activated, lParam
//                      MAKELPARAM(activated, deactivated)
//   WM_MDIGETACTIVE    MAKELRESULT(active child, TRUE when it is maximised)
//   WM_MDINEXT         wParam a child (0: the active one); lParam 0 activates
//                      the child after it, nonzero the one before
//   WM_MDIMAXIMIZE     wParam the child
//   WM_MDIRESTORE      wParam the child
//   WM_MDICASCADE      wParam 0 or MDITILE_SKIPDISABLED
//   WM_MDITILE         wParam MDITILE_VERTICAL or MDITILE_HORIZONTAL, with
//                      MDITILE_SKIPDISABLED
//   WM_MDIICONARRANGE  the minimised children in a row along the bottom
//   WM_MDISETMENU      wParam TRUE: only rebuild the Window menu's list;
//                      FALSE: lParam MAKELPARAM(frame menu, Window menu),
//                      either 0 to keep it; answers the previous frame menu
#pragma once

#include "platform/os/api/messages.h"
#include "platform/os/types.h"

// The creation parameter of an MDI client window.
struct CLIENTCREATESTRUCT {
    HMENU hWindowMenu; // where the children are listed; 0 for none
    UINT idFirstChild; // the children's ids run from here
};
using LPCLIENTCREATESTRUCT = CLIENTCREATESTRUCT*;

// WM_MDICREATE's lParam. CW_USEDEFAULT in x or cx lets the client choose
// the place or the size. The new child's CREATESTRUCT carries this
// structure as lpCreateParams.
struct MDICREATESTRUCT {
    LPCSTR szClass;
    LPCSTR szTitle;
    HINSTANCE hOwner;
    INT x;
    INT y;
    INT cx;
    INT cy;
    DWORD style; // WS_MINIMIZE, WS_MAXIMIZE, WS_HSCROLL and WS_VSCROLL are taken
    LPARAM lParam;
};
using LPMDICREATESTRUCT = MDICREATESTRUCT*;

// A client style: the children keep every style of their MDICREATESTRUCT
// instead of the standard child frame.
#define MDIS_ALLCHILDSTYLES 0x0001

// WM_MDITILE and WM_MDICASCADE.
#define MDITILE_VERTICAL 0x0000     // side by side
#define MDITILE_HORIZONTAL 0x0001   // one above the other
#define MDITILE_SKIPDISABLED 0x0002 // disabled children stay where they are

// The frame's default handling; hwndMDIClient may be 0 while the client
// does not exist yet.
LRESULT DefFrameProc(HWND hwnd, HWND hwndMDIClient, UINT msg, WPARAM wParam, LPARAM lParam);
// An MDI child's default handling.
LRESULT DefMDIChildProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Ctrl+F4 (close), Ctrl+F6 and Ctrl+Shift+F6 (next and previous child)
// become the active child's system commands; TRUE when the key was one of
// them.
BOOL TranslateMDISysAccel(HWND hwndClient, MSG* lpmsg);
