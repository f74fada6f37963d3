/*
 * Gives system dialogs the application's text colour and background brush. A dialog without a
 * framework object is subclassed: its former procedure is stored in window properties, WM_CTLCOLOR
 * is answered here, and other messages go on to that procedure. Windows with a framework object
 * reach the same AfxDialogCtlColor through CWnd::OnCtlColor.
 */
#include "platform/framework/window/AfxDialogColors.h"

#include "platform/framework/app/AfxAppState.h"
#include "platform/framework/window/CWnd.h"

bool afxIsDialogClass(HWND hWnd) {
    char className[16] = {};
    ::GetClassName(hWnd, className, (INT)sizeof(className));
    return lstrcmpi(className, WC_DIALOG) == 0;
}

// The procedure that a coloured dialog had before is kept on the window
// itself, so that it goes with the window: a property holds 16 bits and a
// procedure's token 32, so it takes two.
static constexpr LPCSTR kSuperLowProperty = "AfxColoredDialogSuperLow";
static constexpr LPCSTR kSuperHighProperty = "AfxColoredDialogSuperHigh";

static void keepSuper(HWND hWnd, WNDPROC super) {
    // A token of 0x12345678 is stored as 0x5678 and 0x1234; superOf joins the halves in the same
    // order.
    const LPARAM token = user::paramFromFunction(super);
    ::SetProp(hWnd, kSuperLowProperty, LOWORD(token));
    ::SetProp(hWnd, kSuperHighProperty, HIWORD(token));
}

static WNDPROC superOf(HWND hWnd) {
    const LPARAM token = MAKELPARAM(::GetProp(hWnd, kSuperLowProperty), ::GetProp(hWnd, kSuperHighProperty));
    return user::functionFromParam<WNDPROC>(token);
}

static void forgetSuper(HWND hWnd) {
    ::RemoveProp(hWnd, kSuperLowProperty);
    ::RemoveProp(hWnd, kSuperHighProperty);
}

static LRESULT coloredDialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Read before the message is passed on, since the properties are removed at the end of
    // WM_NCDESTROY.
    const WNDPROC super = superOf(hWnd);
    if (message == WM_CTLCOLOR) {
        // No brush means the colours don't apply here, and the former procedure answers instead.
        if (HBRUSH brush = AfxDialogCtlColor((HDC)wParam, hWnd, HIWORD(lParam)))
            return (LRESULT)brush;
    }
    LRESULT result =
        super ? ::CallWindowProc(super, hWnd, message, wParam, lParam) : ::DefWindowProc(hWnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // The former procedure goes back only while this one is still installed; otherwise a later
        // subclass would be cut off. The properties go in either case.
        if (super && ::GetWindowProc(hWnd) == coloredDialogProc)
            ::SetWindowProc(hWnd, super);
        forgetSuper(hWnd);
    }
    return result;
}

// Meant for one call per window: a second would store coloredDialogProc as its own predecessor.
void afxColorDialogWithoutObject(HWND hWnd) { keepSuper(hWnd, ::SetWindowProc(hWnd, coloredDialogProc)); }

HBRUSH AfxDialogCtlColor(HDC hDC, HWND hWnd, UINT nCtlColor) {
    const AfxAppState& app = afxAppState();
    // Zero tells the caller to use the default handling. It is returned before the DC is touched,
    // so a refused request leaves the DC as it was.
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
    // hWnd is the window that received WM_CTLCOLOR, not the control being drawn, so controls on
    // other kinds of window are left alone.
    if (!afxIsDialogClass(hWnd))
        return 0;
    ::SetTextColor(hDC, app.clrDlgText);
    ::SetBkColor(hDC, app.clrDlgBk);
    ::SetBkMode(hDC, TRANSPARENT);
    return app.hDlgBkBrush;
}
