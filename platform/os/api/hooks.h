// Hooks: procedures that see messages and window events before their
// windows do.
#pragma once

#include "platform/os/api/messages.h"
#include "platform/os/api/window.h"
#include "platform/os/types.h"

#define WH_MSGFILTER (-1)
#define WH_JOURNALRECORD 0
#define WH_JOURNALPLAYBACK 1
#define WH_KEYBOARD 2
#define WH_GETMESSAGE 3
#define WH_CALLWNDPROC 4
#define WH_CBT 5
#define WH_SYSMSGFILTER 6
#define WH_MOUSE 7
#define WH_HARDWARE 8
#define WH_DEBUG 9
#define WH_SHELL 10

#define HC_ACTION 0

#define HCBT_MOVESIZE 0
#define HCBT_MINMAX 1
#define HCBT_QS 2
#define HCBT_CREATEWND 3
#define HCBT_DESTROYWND 4
#define HCBT_ACTIVATE 5
#define HCBT_CLICKSKIPPED 6
#define HCBT_KEYSKIPPED 7
#define HCBT_SYSCOMMAND 8
#define HCBT_SETFOCUS 9

// The code of WH_MSGFILTER hooks: which modal loop asks.
#define MSGF_DIALOGBOX 0
#define MSGF_MESSAGEBOX 1
#define MSGF_MENU 2
#define MSGF_MOVE 3
#define MSGF_SIZE 4
#define MSGF_SCROLLBAR 5
#define MSGF_NEXTWINDOW 6
#define MSGF_MAINLOOP 8
#define MSGF_USER 4096

// A hook handle: the hook's table handle in the low word.
using HHOOK = DWORD;
using HOOKPROC = LRESULT (*)(INT code, WPARAM wParam, LPARAM lParam);

struct CBT_CREATEWND {
    CREATESTRUCT* lpcs;
    HWND hwndInsertAfter;
};
using LPCBT_CREATEWND = CBT_CREATEWND*;

struct CBTACTIVATESTRUCT {
    BOOL fMouse;
    HWND hWndActive;
};

// What a WH_CALLWNDPROC hook gets (lParam points at it).
struct CWPSTRUCT {
    LPARAM lParam;
    WPARAM wParam;
    UINT message;
    HWND hwnd;
};

HHOOK SetWindowsHookEx(INT idHook, HOOKPROC lpfn, HINSTANCE hInstance, HTASK hTask);
BOOL UnhookWindowsHookEx(HHOOK hhook);
LRESULT CallNextHookEx(HHOOK hhook, INT code, WPARAM wParam, LPARAM lParam);
// Modal loops call it with their MSGF_ code before they handle a message;
// TRUE means a WH_MSGFILTER hook handled it.
BOOL CallMsgFilter(MSG* lpmsg, INT nCode);
