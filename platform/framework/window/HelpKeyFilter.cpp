// F1 is the framework's help key: in its windows and dialogs it becomes the
// command ID_HELP, sent to the top-level window the key was meant for, whose
// command routing takes it to the application's OnHelp unless something
// before handles it (while a menu is open too, the keys go to the focus).
// Modal loops (dialogs, menus) offer their messages to the message-filter
// hook; the application's own loop asks directly.
#include "platform/framework/afxres.h"
#include "platform/framework/window/AfxWindowState.h"
#include "platform/framework/window/CWnd.h"

BOOL afxTranslateHelpKey(const MSG* pMsg) {
    if (!pMsg || pMsg->message != WM_KEYDOWN || pMsg->wParam != VK_F1)
        return FALSE;
    // Shift+F1 and Ctrl+F1 are other commands, which nothing here has.
    if (::GetKeyState(VK_SHIFT) < 0 || ::GetKeyState(VK_CONTROL) < 0)
        return FALSE;
    HWND hWnd = pMsg->hwnd;
    while (hWnd && (::GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD))
        hWnd = ::GetParent(hWnd);
    // Only the framework's own windows know the command; a message box does not.
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (!pWnd || !::IsWindowEnabled(hWnd))
        return FALSE;
    pWnd->SendMessage(WM_COMMAND, ID_HELP, 0);
    return TRUE;
}

static LRESULT messageFilterHook(INT code, WPARAM wParam, LPARAM lParam) {
    if ((code == MSGF_DIALOGBOX || code == MSGF_MENU) && afxTranslateHelpKey(user::pointerFromParam<MSG>(lParam)))
        return TRUE;
    return ::CallNextHookEx(afxWindowState().hHookMsgFilter, code, wParam, lParam);
}

void afxEnsureMessageFilterHook() {
    AfxWindowState& state = afxWindowState();
    if (!state.hHookMsgFilter)
        state.hHookMsgFilter = ::SetWindowsHookEx(WH_MSGFILTER, messageFilterHook, 0, 0);
}
