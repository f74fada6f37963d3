// The default handling of an MDI child: activation when it is clicked,
// focused or told so, closing through its client, its maximised size and
// the boxes that go with it, its place in the Window menu, the next and
// previous window from its system menu, and its keyboard menus: Alt+- opens
// its own system menu, every other menu key the frame's.
#include "platform/os/user/mdi/MdiClient.h"
#include "platform/os/windows.h"

#include "platform/os/user/menu/SystemMenuTracker.h"
#include "platform/os/user/window/Window.h"

namespace user {

namespace {

// What a child keeps of its own: whether it showed as an icon at its last
// WM_SIZE, so that its title below the icon comes and goes with it.
struct MdiChildState {
    bool iconic = false;
};

bool isActive(HWND client, HWND child) {
    MdiClientState* s = mdiClientState(client);
    return s && s->active == child;
}

// The titles below the icons are the client's to draw.
void repaintIconTitles(HWND client) { InvalidateRect(client, nullptr, TRUE); }

void size(HWND client, HWND child, WPARAM kind) {
    if (kind == SIZE_MAXIMIZED)
        mdiChildMaximized(child);
    else
        mdiChildNotMaximized(child);
    MdiChildState* state = windowState<MdiChildState>(child);
    bool iconic = kind == SIZE_MINIMIZED;
    if (state && state->iconic != iconic) {
        state->iconic = iconic;
        repaintIconTitles(client);
    }
}

// A child that becomes an icon hands the activation to a child that is none.
void minimized(HWND client, HWND child) {
    if (!isActive(client, child))
        return;
    for (HWND h = GetWindow(client, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        if (h != child && isListedChild(client, h) && IsWindowVisible(h) && IsWindowEnabled(h) && !IsIconic(h)) {
            activateMdiChild(client, h);
            return;
        }
}

void keyMenu(HWND client, HWND child, LPARAM key) {
    if (LOWORD(key) == '-') {
        if (IsZoomed(child))
            SendMessage(mdiFrameOf(client), WM_SYSCOMMAND, SC_KEYMENU, key);
        else
            trackSystemMenu(child, true);
        return;
    }
    SendMessage(mdiFrameOf(client), WM_SYSCOMMAND, SC_KEYMENU, key);
}

// TRUE when the command was handled here.
bool systemCommand(HWND client, HWND child, WPARAM command, LPARAM lParam) {
    switch (command & 0xFFF0) {
    case SC_NEXTWINDOW:
        activateNextMdiChild(client, child, false);
        return true;
    case SC_PREVWINDOW:
        activateNextMdiChild(client, child, true);
        return true;
    case SC_KEYMENU:
        keyMenu(client, child, lParam);
        return true;
    case SC_MAXIMIZE:
    case SC_RESTORE:
        activateMdiChild(client, child);
        DefWindowProc(child, WM_SYSCOMMAND, command, lParam);
        return true;
    case SC_MINIMIZE:
        DefWindowProc(child, WM_SYSCOMMAND, command, lParam);
        minimized(client, child);
        return true;
    default:
        return false;
    }
}

} // namespace

} // namespace user

LRESULT DefMDIChildProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    HWND client = user::mdiClientOfChild(hwnd);
    if (!client)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    switch (msg) {
    case WM_CHILDACTIVATE:
        user::activateMdiChild(client, hwnd);
        return 0;
    case WM_MOUSEACTIVATE:
        user::activateMdiChild(client, hwnd);
        break;
    case WM_SETFOCUS:
        if (!user::isActive(client, hwnd))
            user::activateMdiChild(client, hwnd);
        break;
    case WM_CLOSE:
        SendMessage(client, WM_MDIDESTROY, hwnd, 0);
        return 0;
    case WM_GETMINMAXINFO:
        if (auto* info = user::pointerFromParam<MINMAXINFO>(lParam))
            *info = user::maximizedMdiChildInfo(hwnd, *info);
        return 0;
    case WM_SIZE:
        user::size(client, hwnd, wParam);
        break;
    case WM_MOVE:
        if (IsIconic(hwnd))
            user::repaintIconTitles(client);
        break;
    case WM_SETTEXT: {
        LRESULT result = DefWindowProc(hwnd, msg, wParam, lParam);
        user::updateWindowMenuList(client);
        user::showJoinedFrameTitle(client);
        if (IsIconic(hwnd))
            user::repaintIconTitles(client);
        return result;
    }
    case WM_SYSCOMMAND:
        if (user::systemCommand(client, hwnd, wParam, lParam))
            return 0;
        break;
    default:
        break;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}
