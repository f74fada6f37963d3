#include "platform/framework/window/AfxDialogColors.h"

#include "platform/framework/app/AfxAppState.h"
#include "platform/framework/window/AfxWindowState.h"
#include "platform/framework/window/CWnd.h"

bool afxIsDialogClass(HWND hWnd) {
    char className[16] = {};
    ::GetClassName(hWnd, className, (INT)sizeof(className));
    return lstrcmpi(className, "#32770") == 0;
}

static LRESULT coloredDialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    AfxWindowState& state = afxWindowState();
    auto found = state.coloredDialogs.find(hWnd);
    WNDPROC super = found == state.coloredDialogs.end() ? nullptr : found->second;
    if (message == WM_CTLCOLOR) {
        if (HBRUSH brush = AfxDialogCtlColor((HDC)wParam, hWnd, HIWORD(lParam)))
            return (LRESULT)brush;
    }
    LRESULT result =
        super ? ::CallWindowProc(super, hWnd, message, wParam, lParam) : ::DefWindowProc(hWnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        if (super && ::GetWindowProc(hWnd) == coloredDialogProc)
            ::SetWindowProc(hWnd, super);
        state.coloredDialogs.erase(hWnd);
    }
    return result;
}

void afxColorDialogWithoutObject(HWND hWnd) {
    afxWindowState().coloredDialogs[hWnd] = ::SetWindowProc(hWnd, coloredDialogProc);
}

HBRUSH AfxDialogCtlColor(HDC hDC, HWND hWnd, UINT nCtlColor) {
    const AfxAppState& app = afxAppState();
    if (!app.hDlgBkBrush || !hDC)
        return 0;
    switch (nCtlColor) {
    case CTLCOLOR_DLG:
    case CTLCOLOR_MSGBOX:
    case CTLCOLOR_STATIC:
    case CTLCOLOR_BTN:
        break;
    default:
        // Edits, list boxes and scroll bars keep the system's colours.
        return 0;
    }
    if (!afxIsDialogClass(hWnd))
        return 0;
    ::SetTextColor(hDC, app.clrDlgText);
    ::SetBkColor(hDC, app.clrDlgBk);
    ::SetBkMode(hDC, TRANSPARENT);
    return app.hDlgBkBrush;
}
