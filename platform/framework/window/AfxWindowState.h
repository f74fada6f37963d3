// The framework's per-run window state: the handle map of windows, the
// creation hook and the message being handled. AfxWinTerm resets it, so a
// program can run again in the same process.
#pragma once

#include "platform/framework/window/CHandleMap.h"
#include "platform/framework/window/CWnd.h"

struct AfxWindowState {
    CHandleMap<CWnd, &CWnd::m_hWnd> windows;

    // The object that the next created window belongs to.
    CWnd* pWndInit = nullptr;
    HHOOK hHookCbt = 0;
    HHOOK hHookMsgFilter = 0; // the help key in modal loops (HelpKeyFilter.cpp)

    // The message being handled, for CWnd::Default.
    MSG current{};

    // UpdateData runs with this window's control notifications held back.
    HWND hWndLockout = 0;
};

AfxWindowState& afxWindowState();

// Installs the creation hook when it is not yet installed.
void afxEnsureCbtHook();
// The same for the message-filter hook that turns F1 into ID_HELP in modal
// loops; afxTranslateHelpKey does it for a message of the application's loop.
void afxEnsureMessageFilterHook();
BOOL afxTranslateHelpKey(const MSG* pMsg);
// Removes the hook and forgets every window, at the end of a run.
void afxResetWindowState();

// The window procedure of hWnd becomes AfxWndProc; the one it replaces is
// kept where pWnd's GetSuperWndProcAddr says.
void afxTakeOverWindowProc(CWnd* pWnd, HWND hWnd);
