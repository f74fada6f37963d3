// The dialog keyboard: IsDialogMessage, and the tab and group order.
#include <cctype>
#include <string>
#include <vector>

#include "platform/os/api/kernel.h"
#include "platform/os/user/controls/button/Button.h"
#include "platform/os/user/dialog/DialogState.h"
#include "platform/os/user/window/WindowText.h"
#include "platform/os/windows.h"

namespace {

DWORD styleOf(HWND hwnd) { return DWORD(GetWindowLong(hwnd, GWL_STYLE)); }

// The control's own flags decide, so that the order is the same while the
// dialog itself is still hidden (WM_INITDIALOG).
bool canTakeFocus(HWND hwnd) {
    DWORD style = styleOf(hwnd);
    return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

std::vector<HWND> controlsOf(HWND dialog) {
    std::vector<HWND> controls;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        controls.push_back(child);
    return controls;
}

int indexOf(const std::vector<HWND>& controls, HWND hwnd) {
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i] == hwnd)
            return int(i);
    return -1;
}

// The control of the dialog that holds hwnd (hwnd itself or an ancestor).
HWND controlHolding(HWND dialog, HWND hwnd) {
    while (hwnd && GetParent(hwnd) != dialog)
        hwnd = GetParent(hwnd);
    return hwnd;
}

UINT dialogCode(HWND control) { return control ? UINT(SendMessage(control, WM_GETDLGCODE, 0, 0)) : 0; }

// The control whose '&' letter is key, searching from after the focus. Only
// labels have letters: a button is its own, a static or group box hands it
// to the next control that can take it. The text of an edit, a list or a
// combo box is the user's, whatever '&' it holds.
HWND controlForMnemonic(HWND dialog, HWND focus, char key) {
    std::vector<HWND> controls = controlsOf(dialog);
    int n = int(controls.size());
    int start = indexOf(controls, focus);
    for (int k = 1; k <= n; ++k) {
        HWND c = controls[size_t((start + k + n) % n)];
        UINT code = dialogCode(c);
        bool label = code & DLGC_STATIC;
        if (!label && !(code & DLGC_BUTTON))
            continue;
        if (!(styleOf(c) & WS_VISIBLE) || (!label && (styleOf(c) & WS_DISABLED)))
            continue;
        // A static without prefix processing shows its '&' as it is.
        if (label && (styleOf(c) & SS_NOPREFIX))
            continue;
        if (user::mnemonicOf(user::windowText(c)) != key)
            continue;
        if (label) {
            int at = indexOf(controls, c);
            for (int j = 1; j < n; ++j) {
                HWND next = controls[size_t((at + j) % n)];
                if (canTakeFocus(next) && !(dialogCode(next) & DLGC_STATIC))
                    return next;
            }
            return 0;
        }
        return c;
    }
    return 0;
}

void activateMnemonic(HWND dialog, HWND target) {
    UINT code = dialogCode(target);
    if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
        user::clickButton(target);
        return;
    }
    user::setDialogFocus(dialog, target);
    if (code & DLGC_BUTTON)
        user::clickButton(target);
}

void pressDefault(HWND dialog, HWND focus) {
    UINT code = dialogCode(focus);
    WORD id;
    if (focus && (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
        id = WORD(GetDlgCtrlID(focus));
    } else {
        DWORD def = DWORD(SendMessage(dialog, DM_GETDEFID, 0, 0));
        id = HIWORD(def) == DC_HASDEFID ? LOWORD(def) : WORD(IDOK);
    }
    HWND button = GetDlgItem(dialog, INT(id));
    if (button && !IsWindowEnabled(button)) {
        MessageBeep(0);
        return;
    }
    SendMessage(dialog, WM_COMMAND, id, MAKELPARAM(button, BN_CLICKED));
}

void pressCancel(HWND dialog) {
    HWND cancel = GetDlgItem(dialog, IDCANCEL);
    if (cancel && !IsWindowEnabled(cancel)) {
        MessageBeep(0);
        return;
    }
    SendMessage(dialog, WM_COMMAND, IDCANCEL, MAKELPARAM(cancel, BN_CLICKED));
}

void moveInGroup(HWND dialog, HWND focus, bool previous) {
    HWND next = GetNextDlgGroupItem(dialog, focus, previous ? TRUE : FALSE);
    if (!next || next == focus)
        return;
    user::setDialogFocus(dialog, next);
    // An automatic radio button is checked as the focus reaches it.
    if (user::buttonKind(next) == BS_AUTORADIOBUTTON && (dialogCode(next) & DLGC_RADIOBUTTON))
        user::clickButton(next);
}

// The control is asked with the message itself, as the platform does.
UINT dialogCodeFor(const MSG& msg) {
    return UINT(SendMessage(msg.hwnd, WM_GETDLGCODE, 0, user::paramFromPointer(&msg)));
}

bool handleKeyDown(HWND dialog, const MSG& msg, HWND focus) {
    UINT code = dialogCodeFor(msg);
    if (code & DLGC_WANTALLKEYS)
        return false;
    bool shift = GetKeyState(VK_SHIFT) < 0;
    switch (msg.wParam) {
    case VK_TAB:
        if (code & DLGC_WANTTAB)
            return false;
        if (HWND next = GetNextDlgTabItem(dialog, focus, shift ? TRUE : FALSE))
            user::setDialogFocus(dialog, next);
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (code & DLGC_WANTARROWS)
            return false;
        moveInGroup(dialog, focus, msg.wParam == VK_LEFT || msg.wParam == VK_UP);
        return true;
    case VK_RETURN:
        pressDefault(dialog, focus);
        return true;
    case VK_ESCAPE:
    case VK_CANCEL:
        pressCancel(dialog);
        return true;
    default:
        return false;
    }
}

bool handleMnemonic(HWND dialog, const MSG& msg, HWND focus) {
    char key = char(std::toupper(static_cast<unsigned char>(msg.wParam & 0xFF)));
    if (key == ' ' || static_cast<unsigned char>(key) < ' ')
        return false;
    HWND target = controlForMnemonic(dialog, focus, key);
    if (!target)
        return false;
    activateMnemonic(dialog, target);
    return true;
}

} // namespace

HWND GetNextDlgTabItem(HWND hwndDlg, HWND hwndControl, BOOL fPrevious) {
    std::vector<HWND> controls = controlsOf(hwndDlg);
    int n = int(controls.size());
    if (n == 0)
        return 0;
    int start = indexOf(controls, controlHolding(hwndDlg, hwndControl));
    if (start < 0)
        start = fPrevious ? 0 : n - 1;
    int step = fPrevious ? -1 : 1;
    for (int k = 1; k <= n; ++k) {
        HWND c = controls[size_t(((start + step * k) % n + n) % n)];
        if ((styleOf(c) & WS_TABSTOP) && canTakeFocus(c))
            return c;
    }
    return hwndControl;
}

HWND GetNextDlgGroupItem(HWND hwndDlg, HWND hwndControl, BOOL fPrevious) {
    std::vector<HWND> controls = controlsOf(hwndDlg);
    int n = int(controls.size());
    int at = indexOf(controls, controlHolding(hwndDlg, hwndControl));
    if (at < 0)
        return n ? controls[0] : HWND(0);
    // The group runs from the last WS_GROUP control at or before the control
    // up to the next WS_GROUP control.
    int first = at;
    while (first > 0 && !(styleOf(controls[size_t(first)]) & WS_GROUP))
        --first;
    int last = at + 1;
    while (last < n && !(styleOf(controls[size_t(last)]) & WS_GROUP))
        ++last;
    int size = last - first;
    int step = fPrevious ? -1 : 1;
    for (int k = 1; k < size; ++k) {
        int i = first + (((at - first) + step * k) % size + size) % size;
        if (canTakeFocus(controls[size_t(i)]))
            return controls[size_t(i)];
    }
    return hwndControl;
}

BOOL IsDialogMessage(HWND hwndDlg, MSG* lpmsg) {
    if (!lpmsg || !IsWindow(hwndDlg))
        return FALSE;
    if (lpmsg->hwnd != hwndDlg && !IsChild(hwndDlg, lpmsg->hwnd))
        return FALSE;
    if (CallMsgFilter(lpmsg, MSGF_DIALOGBOX))
        return TRUE;
    HWND focus = GetFocus();
    HWND focusControl = focus && IsChild(hwndDlg, focus) ? controlHolding(hwndDlg, focus) : HWND(0);
    bool handled = false;
    switch (lpmsg->message) {
    case WM_KEYDOWN:
        handled = handleKeyDown(hwndDlg, *lpmsg, focusControl);
        break;
    case WM_SYSCHAR:
        handled = handleMnemonic(hwndDlg, *lpmsg, focusControl);
        break;
    case WM_CHAR: {
        UINT code = dialogCodeFor(*lpmsg);
        if (!(code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)))
            handled = handleMnemonic(hwndDlg, *lpmsg, focusControl);
        break;
    }
    default:
        break;
    }
    if (!handled) {
        TranslateMessage(lpmsg);
        DispatchMessage(lpmsg);
    }
    // A click may have moved the focus to or from a push button.
    if (IsWindow(hwndDlg)) {
        HWND now = GetFocus();
        if (now != focus && now && IsChild(hwndDlg, now))
            user::syncDefaultButton(hwndDlg, controlHolding(hwndDlg, now));
    }
    return TRUE;
}
