#include "platform/os/user/menu/SystemMenu.h"

#include "platform/os/kernel/internal.h"
#include "platform/os/user/menu/Menu.h"
#include "platform/os/user/startup/UserState.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/windows.h"

namespace user {

namespace {

// The copy of the standard menu that GetSystemMenu gave a window; it goes
// with the window.
struct SystemMenuCopy {
    HMENU menu = 0;
    SystemMenuCopy() = default;
    ~SystemMenuCopy() { DestroyMenu(menu); }
    SystemMenuCopy(const SystemMenuCopy&) = delete;
    SystemMenuCopy& operator=(const SystemMenuCopy&) = delete;
};

// The window's own copy, 0 when it has none (or the program destroyed it).
HMENU copyOf(HWND hwnd) {
    SystemMenuCopy* copy = findWindowState<SystemMenuCopy>(hwnd);
    return copy && menuFromHandle(copy->menu) ? copy->menu : HMENU(0);
}

// The items of the platform's system menu. "Switch To..." opens the task
// list on the platform; there is none here, so its command does nothing.
HMENU buildStandardMenu() {
    HMENU menu = CreatePopupMenu();
    if (!menu)
        return 0;
    AppendMenu(menu, MF_STRING, SC_RESTORE, "&Restore");
    AppendMenu(menu, MF_STRING, SC_MOVE, "&Move");
    AppendMenu(menu, MF_STRING, SC_SIZE, "&Size");
    AppendMenu(menu, MF_STRING, SC_MINIMIZE, "Mi&nimize");
    AppendMenu(menu, MF_STRING, SC_MAXIMIZE, "Ma&ximize");
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu, MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu, MF_STRING, SC_TASKLIST, "S&witch To...\tCtrl+Esc");
    return menu;
}

HMENU standardMenu() {
    SystemMenus& s = userState().systemMenus;
    if (!s.standard || !menuFromHandle(s.standard)) {
        s.standard = buildStandardMenu();
        // The standard menu is the platform's own, not the program's.
        if (s.standard)
            kernel::setSystemHandle(s.standard);
    }
    return s.standard;
}

void setItem(HMENU menu, UINT command, bool enabled) {
    EnableMenuItem(menu, command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

} // namespace

HMENU systemMenuOf(HWND hwnd) {
    if (!IsWindow(hwnd) || !(GetWindowLong(hwnd, GWL_STYLE) & WS_SYSMENU))
        return 0;
    if (HMENU copy = copyOf(hwnd))
        return copy;
    return standardMenu();
}

void updateSystemMenuStates(HWND hwnd, HMENU menu) {
    DWORD style = DWORD(GetWindowLong(hwnd, GWL_STYLE));
    bool iconic = IsIconic(hwnd);
    bool zoomed = IsZoomed(hwnd);
    bool thickFrame = style & WS_THICKFRAME;
    setItem(menu, SC_RESTORE, iconic || zoomed);
    setItem(menu, SC_MOVE, !zoomed);
    setItem(menu, SC_SIZE, thickFrame && !iconic && !zoomed);
    setItem(menu, SC_MINIMIZE, (style & WS_MINIMIZEBOX) && !iconic);
    setItem(menu, SC_MAXIMIZE, (style & WS_MAXIMIZEBOX) && !zoomed);
}

} // namespace user

HMENU GetSystemMenu(HWND hwnd, BOOL fRevert) {
    if (!IsWindow(hwnd))
        return 0;
    if (fRevert) {
        user::dropWindowState<user::SystemMenuCopy>(hwnd);
        return 0;
    }
    if (!(GetWindowLong(hwnd, GWL_STYLE) & WS_SYSMENU))
        return 0;
    if (HMENU copy = user::copyOf(hwnd))
        return copy;
    HMENU copy = user::buildStandardMenu();
    if (copy)
        user::newWindowState<user::SystemMenuCopy>(hwnd)->menu = copy;
    return copy;
}
