/*
 * Keeps a state for each dialog window and uses it to move the focus and mark the default push
 * button. A focus change through setDialogFocus ends in syncDefaultButton, which asks the children
 * by WM_GETDLGCODE what they are and restyles those whose look is out of date. Looking a state up
 * and making one are kept apart, so that isDialogWindow can ask about a window without giving it a
 * state.
 */
#include "platform/os/user/dialog/DialogState.h"

#include <cstring>

#include "platform/os/api/gdi.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/windows.h"

namespace user {

namespace {

bool hasDialogClass(HWND hwnd) {
    char name[16] = {};
    GetClassName(hwnd, name, sizeof name);
    return std::strcmp(name, kDialogClass) == 0;
}

UINT dialogCode(HWND control) { return UINT(SendMessage(control, WM_GETDLGCODE, 0, 0)); }

bool isPushButton(UINT code) { return code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON); }

} // namespace

DialogState::~DialogState() {
    // A font the dialog does not own is left for its owner to delete.
    if (ownsFont && font)
        DeleteObject(font);
}

DialogState* dialogState(HWND dialog) {
    if (DialogState* found = findWindowState<DialogState>(dialog))
        return found;
    DialogState* s = newWindowState<DialogState>(dialog);
    // The system font's units are filled in at once; newDialogState measures nothing and leaves
    // that to its caller.
    if (s)
        fontBaseUnits(0, s->baseX, s->baseY);
    return s;
}

DialogState* findDialogState(HWND dialog) { return findWindowState<DialogState>(dialog); }

DialogState* newDialogState(HWND dialog) { return newWindowState<DialogState>(dialog); }

void fontBaseUnits(HFONT font, INT& baseX, INT& baseY) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    HDC dc = GetDC(0);
    HGDIOBJ old = SelectObject(dc, font ? HGDIOBJ(font) : GetStockObject(SYSTEM_FONT));
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    // An extent of 338 gives 338 / 26 = 13, and (13 + 1) / 2 = 7 as the base width.
    DWORD extent = GetTextExtent(dc, letters, 52);
    // The former font goes back in before the release, so that the caller's font is not left
    // selected in a DC.
    SelectObject(dc, old);
    ReleaseDC(0, dc);
    // The width of the 52 letters over 26 is twice the average; halving it
    // with the +1 rounds to the nearest.
    baseX = INT((LOWORD(extent) / 26 + 1) / 2);
    baseY = tm.tmHeight;
    // Both units are kept at 1 or more, since MapDialogRect multiplies by them and a 0 would
    // flatten the rectangle.
    if (baseX <= 0)
        baseX = tm.tmAveCharWidth > 0 ? tm.tmAveCharWidth : INT(1);
    if (baseY <= 0)
        baseY = 1;
}

bool isDialogWindow(HWND hwnd) { return IsWindow(hwnd) && (findDialogState(hwnd) || hasDialogClass(hwnd)); }

void syncDefaultButton(HWND dialog, HWND focus) {
    DialogState* s = dialogState(dialog);
    if (!s)
        return;
    bool focusIsPushButton = focus && IsChild(dialog, focus) && isPushButton(dialogCode(focus));
    // With no focused push button and defaultId 0, nothing is wanted and the loop turns a button
    // that still looks default back to plain.
    HWND wanted = focusIsPushButton ? focus : (s->defaultId ? GetDlgItem(dialog, s->defaultId) : HWND(0));
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        UINT code = dialogCode(child);
        // Check boxes and the like are skipped, as BM_SETSTYLE would turn them into push buttons.
        if (!isPushButton(code))
            continue;
        bool isDefault = code & DLGC_DEFPUSHBUTTON;
        if (child == wanted && !isDefault)
            SendMessage(child, BM_SETSTYLE, WPARAM(BS_DEFPUSHBUTTON), TRUE);
        else if (child != wanted && isDefault)
            SendMessage(child, BM_SETSTYLE, WPARAM(BS_PUSHBUTTON), TRUE);
    }
}

void setDialogFocus(HWND dialog, HWND control) {
    if (!control || !IsWindow(control))
        return;
    if (dialogCode(control) & DLGC_HASSETSEL)
        SendMessage(control, EM_SETSEL, 0, MAKELPARAM(0, 0x7FFF));
    SetFocus(control);
    // SetFocus runs handlers that may destroy the dialog, so the state is looked up only
    // afterwards and may be null.
    if (DialogState* s = dialogState(dialog))
        s->lastFocus = control;
    syncDefaultButton(dialog, control);
}

} // namespace user
