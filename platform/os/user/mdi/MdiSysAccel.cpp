// The document windows' keys: Ctrl+F4 closes the active child, Ctrl+F6 and
// Ctrl+Shift+F6 go to the next and the previous one, as the commands of
// the child's system menu (SC_CLOSE, SC_NEXTWINDOW, SC_PREVWINDOW).
#include "platform/os/user/mdi/MdiClient.h"
#include "platform/os/windows.h"

BOOL TranslateMDISysAccel(HWND hwndClient, MSG* lpmsg) {
    user::MdiClientState* s = user::mdiClientState(hwndClient);
    if (!s || !lpmsg || (lpmsg->message != WM_KEYDOWN && lpmsg->message != WM_SYSKEYDOWN))
        return FALSE;
    HWND child = IsWindow(s->active) ? s->active : HWND(0);
    if (!child || !IsWindowEnabled(child) || !(GetKeyState(VK_CONTROL) & 0x8000) || (GetKeyState(VK_MENU) & 0x8000))
        return FALSE;
    UINT command = 0;
    if (lpmsg->wParam == VK_F4)
        command = SC_CLOSE;
    else if (lpmsg->wParam == VK_F6)
        command = (GetKeyState(VK_SHIFT) & 0x8000) ? SC_PREVWINDOW : SC_NEXTWINDOW;
    else
        return FALSE;
    SendMessage(child, WM_SYSCOMMAND, command, MAKELPARAM(lpmsg->wParam, 0));
    return TRUE;
}
