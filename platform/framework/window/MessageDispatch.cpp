// The dispatch of a window's messages through its message map: commands and
// control notifications by id and code, every other message by its number to
// the handler of the nearest class that maps it.
#include "platform/framework/cmdtarget/HandlerCall.h"
#include "platform/framework/window/AfxWindowState.h"
#include "platform/framework/window/CWnd.h"

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 1;
        return TRUE;
    }
    // Message 0 and 0xFFFF name commands and update requests in the maps.
    if (message == WM_NULL || message == CN_UPDATE_COMMAND_UI)
        return FALSE;
    const AFX_MSGMAP_ENTRY* entry = AfxFindMessageEntry(GetMessageMap(), message, 0);
    if (!entry)
        return FALSE;
    const AfxHandlerResult called = afxCallHandler(*entry, this, AfxHandlerArgs{wParam, lParam});
    if (!called.handled)
        return FALSE;
    *pResult = called.result;
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT nID = wParam;
    const HWND hWndCtrl = LOWORD(lParam);
    int nCode = HIWORD(lParam);
    if (!hWndCtrl) {
        // Menus and accelerators: both are plain commands.
        nCode = CN_COMMAND;
    } else if (afxWindowState().hWndLockout && afxWindowState().hWndLockout == m_hWnd) {
        // UpdateData is filling the controls: their notifications are its own doing.
        return TRUE;
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}
