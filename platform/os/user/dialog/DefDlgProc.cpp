// The dialog class's window procedure: the dialog procedure first, then
// the dialog manager's default handling.
#include "platform/os/api/gdi.h"
#include "platform/os/api/kernel.h"
#include "platform/os/user/controls/ControlColors.h"
#include "platform/os/user/dialog/DialogState.h"
#include "platform/os/windows.h"

namespace user {

namespace {

// Messages whose answer is the dialog procedure's return value itself, not
// DWL_MSGRESULT.
bool answersDirectly(UINT msg) {
    switch (msg) {
    case WM_CTLCOLOR:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
    case WM_INITDIALOG:
        return true;
    default:
        return false;
    }
}

HWND firstFocusableControl(HWND dialog) {
    HWND first = GetNextDlgTabItem(dialog, 0, FALSE);
    return first ? first : GetWindow(dialog, GW_CHILD);
}

void saveFocus(HWND dialog, DialogState& s) {
    HWND focus = GetFocus();
    if (focus && IsChild(dialog, focus))
        s.lastFocus = focus;
}

bool canGetFocusBack(HWND dialog, HWND control) {
    return control && IsWindow(control) && IsChild(dialog, control) && IsWindowEnabled(control);
}

void restoreFocus(HWND dialog, DialogState& s) {
    // A control that already has the focus (set by the program in
    // WM_INITDIALOG) keeps it.
    HWND focus = GetFocus();
    if (focus && IsChild(dialog, focus)) {
        s.lastFocus = focus;
        return;
    }
    // The focus comes back as the user left it: an edit keeps its caret and
    // selection. Only a control the dialog chooses has its text selected.
    if (canGetFocusBack(dialog, s.lastFocus)) {
        HWND control = s.lastFocus;
        SetFocus(control);
        syncDefaultButton(dialog, control);
        return;
    }
    if (HWND first = firstFocusableControl(dialog))
        setDialogFocus(dialog, first);
}

void eraseBackground(HWND dialog, HDC dc) {
    HBRUSH brush = HBRUSH(SendMessage(dialog, WM_CTLCOLOR, dc, MAKELPARAM(dialog, CTLCOLOR_DLG)));
    if (!brush)
        brush = defaultControlColor(dc, CTLCOLOR_DLG);
    RECT client;
    GetClientRect(dialog, &client);
    FillRect(dc, &client, brush);
}

// As Escape: the cancel request comes also when the Cancel button is disabled.
void closeAsCancel(HWND dialog) {
    HWND cancel = GetDlgItem(dialog, IDCANCEL);
    PostMessage(dialog, WM_COMMAND, IDCANCEL, MAKELPARAM(cancel, BN_CLICKED));
}

void setDefaultId(HWND dialog, DialogState& s, WORD id) {
    s.defaultId = id;
    HWND focus = GetFocus();
    syncDefaultButton(dialog, focus && IsChild(dialog, focus) ? focus : HWND(0));
}

void nextControl(HWND dialog, WPARAM wParam, LPARAM lParam) {
    HWND target;
    if (LOWORD(lParam))
        target = HWND(wParam);
    else
        target = GetNextDlgTabItem(dialog, GetFocus(), wParam ? TRUE : FALSE);
    if (target && IsChild(dialog, target))
        setDialogFocus(dialog, target);
}

LRESULT defaultHandling(HWND dialog, DialogState& s, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_ERASEBKGND:
        eraseBackground(dialog, HDC(wParam));
        return 1;
    case WM_CTLCOLOR: {
        LRESULT brush = DefWindowProc(dialog, msg, wParam, lParam);
        return brush ? brush : LRESULT(defaultControlColor(HDC(wParam), INT(HIWORD(lParam))));
    }
    case WM_CLOSE:
        closeAsCancel(dialog);
        return 0;
    case WM_SETFOCUS:
        restoreFocus(dialog, s);
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE)
            saveFocus(dialog, s);
        else if (!IsIconic(dialog))
            restoreFocus(dialog, s);
        return 0;
    case WM_SHOWWINDOW:
        if (!wParam)
            saveFocus(dialog, s);
        return DefWindowProc(dialog, msg, wParam, lParam);
    case DM_GETDEFID:
        return s.defaultId ? MAKELRESULT(s.defaultId, DC_HASDEFID) : 0;
    case DM_SETDEFID:
        setDefaultId(dialog, s, WORD(wParam));
        return TRUE;
    case WM_NEXTDLGCTL:
        nextControl(dialog, wParam, lParam);
        return 0;
    case WM_GETFONT:
        return s.font;
    default:
        return DefWindowProc(dialog, msg, wParam, lParam);
    }
}

} // namespace

} // namespace user

LRESULT DefDlgProc(HWND hwndDlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    user::DialogState* s = user::dialogState(hwndDlg);
    if (!s)
        return DefWindowProc(hwndDlg, msg, wParam, lParam);
    // The procedure lives in the window's DWL_DLGPROC, so that a program
    // may replace it with SetWindowLong as on the platform.
    if (DLGPROC proc = user::functionFromParam<DLGPROC>(GetWindowLong(hwndDlg, DWL_DLGPROC))) {
        SetWindowLong(hwndDlg, DWL_MSGRESULT, 0);
        BOOL handled = proc(hwndDlg, msg, wParam, lParam);
        // The procedure may have destroyed the dialog.
        s = user::findDialogState(hwndDlg);
        if (user::answersDirectly(msg) && handled)
            return LRESULT(WORD(handled));
        if (handled)
            return IsWindow(hwndDlg) ? GetWindowLong(hwndDlg, DWL_MSGRESULT) : 0;
        if (!s)
            return DefWindowProc(hwndDlg, msg, wParam, lParam);
    }
    return user::defaultHandling(hwndDlg, *s, msg, wParam, lParam);
}
