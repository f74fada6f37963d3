// The default handling of an MDI frame: the Window menu's items activate
// their child, the maximised child's boxes in the menu bar reach that child
// as its system commands, the focus and the caption's activation pass to
// the active child, the client fills the frame, Alt+- opens the active
// child's system menu, and the frame's title is joined with a maximised
// child's.
#include "platform/os/user/mdi/MdiClient.h"
#include "platform/os/windows.h"

#include "platform/os/user/menu/SystemMenu.h"

namespace user {

namespace {

HWND activeChild(HWND client) {
    MdiClientState* s = mdiClientState(client);
    return s && IsWindow(s->active) ? s->active : HWND(0);
}

// TRUE when the command was the client's.
bool command(HWND client, WPARAM id, LPARAM lParam) {
    MdiClientState* s = mdiClientState(client);
    if (!s)
        return false;
    if (id < s->firstChildId || id > s->firstChildId + kListedChildren) {
        // The boxes of a maximised child in the menu bar.
        HWND child = IsZoomed(s->maximized) ? s->maximized : HWND(0);
        if (id < 0xF000 || !child)
            return false;
        SendMessage(child, WM_SYSCOMMAND, id, lParam);
        return true;
    }
    const std::vector<HWND>& children = listedChildren(client);
    size_t index = id - s->firstChildId;
    if (index == kListedChildren && children.size() > kListedChildren) {
        chooseMoreMdiWindows(client);
        return true;
    }
    if (index >= children.size() || index >= kListedChildren)
        return false;
    HWND child = children[index];
    SendMessage(client, WM_MDIACTIVATE, child, 0);
    if (IsIconic(child))
        SendMessage(client, WM_MDIRESTORE, child, 0);
    return true;
}

LRESULT menuChar(HWND client, WPARAM c) {
    HWND child = activeChild(client);
    if (c != '-' || !child)
        return 0;
    // A maximised child's system menu is the bar's first item.
    if (IsZoomed(child))
        return MAKELRESULT(0, 2);
    PostMessage(child, WM_SYSCOMMAND, SC_KEYMENU, '-');
    return MAKELRESULT(0, 1);
}

} // namespace

} // namespace user

LRESULT DefFrameProc(HWND hwnd, HWND hwndMDIClient, UINT msg, WPARAM wParam, LPARAM lParam) {
    HWND client = user::mdiClientState(hwndMDIClient) ? hwndMDIClient : HWND(0);
    if (!client)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    switch (msg) {
    case WM_COMMAND:
        if (user::command(client, wParam, lParam))
            return 0;
        break;
    case WM_NCACTIVATE:
        if (HWND child = user::activeChild(client))
            SendMessage(child, WM_NCACTIVATE, wParam, 0);
        break;
    case WM_SETFOCUS:
        if (IsWindowVisible(client))
            SetFocus(client);
        return 0;
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED)
            MoveWindow(client, 0, 0, INT(LOWORD(lParam)), INT(HIWORD(lParam)), TRUE);
        break;
    case WM_MENUCHAR:
        if (LRESULT answer = user::menuChar(client, wParam))
            return answer;
        break;
    case WM_INITMENUPOPUP:
        // The maximised child's system menu in the bar shows that child's state.
        if (user::MdiClientState* s = user::mdiClientState(client);
            s && HMENU(wParam) == s->buttonsPopup && IsWindow(s->maximized))
            user::updateSystemMenuStates(s->maximized, HMENU(wParam));
        break;
    case WM_SETTEXT:
        user::setMdiFrameTitle(hwnd, client, user::pointerFromParam<const char>(lParam));
        return TRUE;
    default:
        break;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}
