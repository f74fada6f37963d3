// Access to a dialog's controls by id.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/os/user/window/WindowText.h"
#include "platform/os/windows.h"

// Takes the first match in sibling order among the direct children, where newestControl in
// DialogInit.cpp takes the last, so the two differ when an id repeats.
HWND GetDlgItem(HWND hwndDlg, INT idControl) {
    if (!IsWindow(hwndDlg))
        return 0;
    for (HWND child = GetWindow(hwndDlg, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (INT(GetWindowWord(child, GWW_ID)) == idControl)
            return child;
    return 0;
}

INT GetDlgCtrlID(HWND hwndControl) {
    if (!IsWindow(hwndControl))
        return 0;
    return INT(GetWindowWord(hwndControl, GWW_ID));
}

void SetDlgItemText(HWND hwndDlg, INT idControl, LPCSTR lpsz) {
    if (HWND control = GetDlgItem(hwndDlg, idControl))
        SetWindowText(control, lpsz);
}

INT GetDlgItemText(HWND hwndDlg, INT idControl, LPSTR lpsz, INT cbMax) {
    HWND control = GetDlgItem(hwndDlg, idControl);
    if (!control) {
        // Without the control the caller gets an empty string, not the buffer's old contents.
        if (lpsz && cbMax > 0)
            lpsz[0] = '\0';
        return 0;
    }
    return GetWindowText(control, lpsz, cbMax);
}

void SetDlgItemInt(HWND hwndDlg, INT idControl, UINT uValue, BOOL fSigned) {
    // Enough for a 16-bit value: -32768 takes six characters and the ending 0.
    char text[8];
    if (fSigned)
        std::snprintf(text, sizeof text, "%d", int(INT(uValue)));
    else
        std::snprintf(text, sizeof text, "%u", unsigned(uValue));
    SetDlgItemText(hwndDlg, idControl, text);
}

UINT GetDlgItemInt(HWND hwndDlg, INT idControl, BOOL* lpfTranslated, BOOL fSigned) {
    // Set first, so that every early return below reports failure; the result alone cannot, since
    // 0 is also a valid number.
    if (lpfTranslated)
        *lpfTranslated = FALSE;
    HWND control = GetDlgItem(hwndDlg, idControl);
    if (!control)
        return 0;
    // The whole text is read, so that nothing after the number goes unseen.
    std::string text = user::windowText(control);
    // Blanks around the number are allowed; anything else makes it fail, and
    // so does a value outside 16 bits.
    const char* p = text.c_str();
    while (*p == ' ')
        ++p;
    bool negative = false;
    // Without fSigned the minus sign stays unread, and the digit test below refuses it.
    if (*p == '-' && fSigned) {
        negative = true;
        ++p;
    }
    if (*p < '0' || *p > '9')
        return 0;
    long value = 0;
    while (*p >= '0' && *p <= '9') {
        value = value * 10 + (*p - '0');
        // Tested at each digit to keep value from overflowing: it is at most 65535 before a step,
        // so at most 655359 after it.
        if (value > 65535)
            return 0;
        ++p;
    }
    while (*p == ' ')
        ++p;
    if (*p)
        return 0;
    if (negative)
        value = -value;
    // The signed range is narrower than the loop's limit: 40000 passes the loop and fails here,
    // while -32768 is accepted.
    if (fSigned ? (value < -32768 || value > 32767) : value > 65535)
        return 0;
    if (lpfTranslated)
        *lpfTranslated = TRUE;
    return UINT(value);
}

void CheckDlgButton(HWND hwndDlg, INT idButton, UINT uCheck) {
    SendDlgItemMessage(hwndDlg, idButton, BM_SETCHECK, uCheck, 0);
}

UINT IsDlgButtonChecked(HWND hwndDlg, INT idButton) {
    HWND button = GetDlgItem(hwndDlg, idButton);
    return button ? UINT(SendMessage(button, BM_GETCHECK, 0, 0)) : UINT(0);
}

// Clears each button of the range but idCheckButton: for 10 to 12 with 11, the three get 0, 1 and
// 0. Ids without a control are passed over, and an idCheckButton outside the range leaves them all
// cleared.
void CheckRadioButton(HWND hwndDlg, INT idFirstButton, INT idLastButton, INT idCheckButton) {
    for (INT id = idFirstButton; id <= idLastButton && id >= idFirstButton; ++id) {
        SendDlgItemMessage(hwndDlg, id, BM_SETCHECK, id == idCheckButton ? 1 : 0, 0);
        // Leaving before ++id keeps id from stepping past the top of INT when idLastButton is the
        // largest value.
        if (id == idLastButton)
            break;
    }
}

// A result of 0 may mean that the control is absent or that it answered 0.
LRESULT SendDlgItemMessage(HWND hwndDlg, INT idControl, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    HWND control = GetDlgItem(hwndDlg, idControl);
    return control ? SendMessage(control, uMsg, wParam, lParam) : 0;
}
