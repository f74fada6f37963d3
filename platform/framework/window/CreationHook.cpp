// The creation hook: a CBT hook that attaches the framework object waiting in
// AfxHookWindowCreate to the window being created, before the window's first
// message, and gives dialogs made without a framework object the
// application's dialog colours.
#include "platform/framework/app/AfxAppState.h"
#include "platform/framework/window/AfxDialogColors.h"
#include "platform/framework/window/AfxWindowState.h"
#include "platform/framework/window/CWnd.h"

static LRESULT cbtFilterHook(INT code, WPARAM wParam, LPARAM lParam) {
    AfxWindowState& state = afxWindowState();
    if (code == HCBT_CREATEWND) {
        // The other hooks first: a window one of them refuses is never made
        // and never has a last message, so its object must stay unattached.
        if (const LRESULT lRefused = ::CallNextHookEx(state.hHookCbt, code, wParam, lParam))
            return lRefused;
        const HWND hWnd = (HWND)wParam;
        if (CWnd* pWndInit = state.pWndInit) {
            state.pWndInit = nullptr;
            if (pWndInit->Attach(hWnd))
                afxTakeOverWindowProc(pWndInit, hWnd);
        } else if (afxAppState().hDlgBkBrush && afxIsDialogClass(hWnd)) {
            // Message boxes and other dialogs made without a framework object
            // still get the application's dialog colours.
            afxColorDialogWithoutObject(hWnd);
        }
        return 0;
    }
    return ::CallNextHookEx(state.hHookCbt, code, wParam, lParam);
}

void afxEnsureCbtHook() {
    AfxWindowState& state = afxWindowState();
    if (!state.hHookCbt)
        state.hHookCbt = ::SetWindowsHookEx(WH_CBT, cbtFilterHook, 0, 0);
}

void AfxHookWindowCreate(CWnd* pWnd) {
    afxEnsureCbtHook();
    afxEnsureMessageFilterHook();
    afxWindowState().pWndInit = pWnd;
}

BOOL AfxUnhookWindowCreate() {
    AfxWindowState& state = afxWindowState();
    const bool attached = state.pWndInit == nullptr;
    state.pWndInit = nullptr;
    return attached;
}
