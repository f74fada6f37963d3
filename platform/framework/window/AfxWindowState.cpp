#include "platform/framework/window/AfxWindowState.h"

AfxWindowState& afxWindowState() {
    static AfxWindowState state;
    return state;
}

void afxResetWindowState() {
    AfxWindowState& state = afxWindowState();
    if (state.hHookCbt)
        ::UnhookWindowsHookEx(state.hHookCbt);
    state.hHookCbt = 0;
    if (state.hHookMsgFilter)
        ::UnhookWindowsHookEx(state.hHookMsgFilter);
    state.hHookMsgFilter = 0;
    state.pWndInit = nullptr;
    state.current = MSG{};
    state.hWndLockout = 0;
    // Windows that outlive the run get their own procedures back, and their
    // objects let go of them, so nothing of the framework is reached later.
    state.windows.ForEachPermanent([](HWND hWnd, CWnd* pWnd) {
        WNDPROC* lplpfn = pWnd->GetSuperWndProcAddr();
        if (*lplpfn && ::IsWindow(hWnd) && ::GetWindowProc(hWnd) == AfxWndProc)
            ::SetWindowProc(hWnd, *lplpfn);
    });
    state.windows.Reset();
}
