// Dialog units: a quarter of the base width and an eighth of the base
// height of the dialog's font.
#include "platform/os/api/kernel.h"
#include "platform/os/user/dialog/DialogState.h"
#include "platform/os/windows.h"

void MapDialogRect(HWND hwndDlg, RECT* lprc) {
    user::DialogState* s = user::isDialogWindow(hwndDlg) ? user::dialogState(hwndDlg) : nullptr;
    if (!s || !lprc)
        return;
    lprc->left = MulDiv(lprc->left, s->baseX, 4);
    lprc->right = MulDiv(lprc->right, s->baseX, 4);
    lprc->top = MulDiv(lprc->top, s->baseY, 8);
    lprc->bottom = MulDiv(lprc->bottom, s->baseY, 8);
}

DWORD GetDialogBaseUnits() {
    INT x = 0, y = 0;
    user::fontBaseUnits(0, x, y);
    return DWORD(MAKELONG(x, y));
}
