/*
 * Builds dialog templates, creates dialogs from them and keeps what the dialog procedure receives,
 * so that a test can check it afterwards. A template passes through the writer into a global
 * memory block, which is freed once creation returns. The records and the answering brushes are
 * function-local statics handed out by reference: they outlive each dialog, so a test resets them
 * before relying on them.
 */
#include "DialogTestSupport.h"

#include <cstring>

#include "platform/os/user/dialog/DialogTemplateWriter.h"

namespace dlgtest {

std::vector<Command>& commands() {
    static std::vector<Command> c;
    return c;
}

DialogColors& dialogColors() {
    static DialogColors c;
    return c;
}

LPARAM& lastInitParam() {
    static LPARAM p = 0;
    return p;
}

HWND& lastInitFocus() {
    static HWND h = 0;
    return h;
}

BOOL recordingDialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_INITDIALOG:
        lastInitParam() = lParam;
        lastInitFocus() = HWND(wParam);
        return TRUE;
    case WM_COMMAND:
        // The control id comes in wParam and the notification code in the high word of lParam. The
        // record is made before EndDialog, so the closing command is kept too.
        commands().push_back(Command{WORD(wParam), HIWORD(lParam)});
        if (wParam == IDOK || wParam == IDCANCEL)
            EndDialog(dialog, INT(wParam));
        return TRUE;
    // The brush handle itself is the answer. A brush left at 0 falls through to FALSE, which
    // leaves the colours to the default handling.
    case WM_CTLCOLOR:
        if (HIWORD(lParam) == CTLCOLOR_DLG && dialogColors().dialog)
            return BOOL(dialogColors().dialog);
        if (HIWORD(lParam) == CTLCOLOR_STATIC && dialogColors().statics) {
            SetTextColor(HDC(wParam), RGB(0, 0, 0));
            return BOOL(dialogColors().statics);
        }
        return FALSE;
    default:
        return FALSE;
    }
}

user::DialogItemTemplate item(const char* cls, const char* text, WORD id, DWORD style, INT x, INT y, INT cx, INT cy) {
    user::DialogItemTemplate i;
    i.className = cls;
    i.text = text;
    i.id = id;
    // Callers pass only the styles special to the control.
    i.style = style | WS_CHILD | WS_VISIBLE;
    i.x = x;
    i.y = y;
    i.cx = cx;
    i.cy = cy;
    return i;
}

user::DialogTemplate keyboardDialog(bool withFont) {
    user::DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;
    t.x = 10;
    t.y = 10;
    t.cx = 200;
    t.cy = 120;
    t.caption = "Keys";
    if (withFont) {
        t.hasFont = true;
        t.pointSize = 8;
        t.faceName = "MS Sans Serif";
    }
    // WS_GROUP on 12 and 15 bounds the radio group to 12 through 14. Cancel stays last because a
    // keyboard test removes it with pop_back.
    t.items = {
        item("static", "&Label", 10, SS_LEFT | WS_GROUP, 4, 4, 40, 8),
        item("button", "&Check", 11, BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, 4, 16, 60, 10),
        item("button", "Radio &1", 12, BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 4, 30, 60, 10),
        item("button", "Radio &2", 13, BS_AUTORADIOBUTTON, 4, 42, 60, 10),
        item("button", "Radio &3", 14, BS_AUTORADIOBUTTON, 4, 54, 60, 10),
        item("button", "&Go", 15, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 4, 70, 40, 14),
        item("button", "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 100, 70, 40, 14),
        item("button", "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 150, 70, 40, 14),
    };
    return t;
}

// The caller owns the block and must free it.
HGLOBAL bytesBlock(const std::vector<uint8_t>& bytes) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, DWORD(bytes.size()));
    if (void* p = GlobalLock(block)) {
        std::memcpy(p, bytes.data(), bytes.size());
        GlobalUnlock(block);
    }
    return block;
}

HGLOBAL templateBlock(const user::DialogTemplate& t) { return bytesBlock(user::writeDialogTemplate(t)); }

HWND createDialogFrom(const user::DialogTemplate& t, DLGPROC proc, HWND owner, LPARAM param) {
    HGLOBAL block = templateBlock(t);
    HWND dialog = CreateDialogIndirectParam(0, GlobalLock(block), owner, proc, param);
    GlobalUnlock(block);
    GlobalFree(block);
    return dialog;
}

// Both corners are converted as points, so right and bottom are edges, not sizes.
RECT controlRect(HWND control) {
    RECT r;
    GetWindowRect(control, &r);
    POINT a{r.left, r.top}, b{r.right, r.bottom};
    ScreenToClient(GetParent(control), &a);
    ScreenToClient(GetParent(control), &b);
    return RECT{a.x, a.y, b.x, b.y};
}

POINT screenCentre(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    return POINT{INT((r.left + r.right) / 2), INT((r.top + r.bottom) / 2)};
}

} // namespace dlgtest
