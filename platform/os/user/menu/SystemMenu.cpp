#include "platform/os/user/menu/SystemMenu.h"

#include <unordered_map>

#include "platform/os/kernel/internal.h"
#include "platform/os/user/menu/Menu.h"
#include "platform/os/user/menus.h"

namespace user {

namespace {

struct SystemMenuState {
    HMENU standard = 0;
    std::unordered_map<HWND, HMENU> copies;
};

SystemMenuState& state() {
    static SystemMenuState s;
    return s;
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
    SystemMenuState& s = state();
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
    auto& copies = state().copies;
    auto it = copies.find(hwnd);
    if (it != copies.end() && menuFromHandle(it->second))
        return it->second;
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

void forgetSystemMenu(HWND hwnd) {
    auto& copies = state().copies;
    auto it = copies.find(hwnd);
    if (it == copies.end())
        return;
    DestroyMenu(it->second);
    copies.erase(it);
}

void destroySystemMenus() {
    SystemMenuState& s = state();
    for (auto& [hwnd, menu] : s.copies)
        DestroyMenu(menu);
    s.copies.clear();
    if (s.standard)
        DestroyMenu(s.standard);
    s.standard = 0;
}

} // namespace user

HMENU GetSystemMenu(HWND hwnd, BOOL fRevert) {
    if (!IsWindow(hwnd))
        return 0;
    if (fRevert) {
        user::forgetSystemMenu(hwnd);
        return 0;
    }
    if (!(GetWindowLong(hwnd, GWL_STYLE) & WS_SYSMENU))
        return 0;
    auto& copies = user::state().copies;
    auto it = copies.find(hwnd);
    if (it != copies.end() && user::menuFromHandle(it->second))
        return it->second;
    HMENU copy = user::buildStandardMenu();
    if (copy)
        copies[hwnd] = copy;
    return copy;
}
