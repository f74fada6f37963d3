// The seams of SystemMenuTracker.h: menu mode entered from the window
// manager, window destruction, and TrackPopupMenu.
#include "platform/os/user/menu/SystemMenuTracker.h"

#include "platform/os/user/menu/Menu.h"
#include "platform/os/user/menu/MenuTracker.h"
#include "platform/os/user/menu/SystemMenu.h"
#include "platform/os/user/nonclient/Frame.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/windows.h"

namespace user {

namespace {

bool isChildWithoutSystemMenu(HWND hwnd) {
    DWORD style = DWORD(GetWindowLong(hwnd, GWL_STYLE));
    return (style & WS_CHILD) && !(style & WS_SYSMENU);
}

} // namespace

void trackMenuByKey(HWND hwnd, char key) {
    if (!IsWindow(hwnd))
        return;
    // A control's key belongs to the window that shows the menus; that
    // window's procedure sees the request too.
    if (isChildWithoutSystemMenu(hwnd)) {
        HWND parent = GetParent(hwnd);
        if (parent)
            SendMessage(parent, WM_SYSCOMMAND, SC_KEYMENU, LPARAM(BYTE(key)));
        return;
    }
    MenuTracker::Options options;
    MenuTracker tracker(hwnd, options);
    if (key == 0)
        tracker.trackTitles(MenuTracker::Start::FirstTitle, 0, POINT{0, 0});
    else if (key == ' ')
        tracker.trackTitles(MenuTracker::Start::SystemMenu, 0, POINT{0, 0});
    else
        tracker.trackTitles(MenuTracker::Start::Mnemonic, key, POINT{0, 0});
}

void trackMenuByMouse(HWND hwnd, INT hit, POINT screen) {
    if (!IsWindow(hwnd) || (hit != HTSYSMENU && hit != HTMENU))
        return;
    MenuTracker::Options options;
    options.openTime = DWORD(GetMessageTime());
    MenuTracker(hwnd, options).trackTitles(MenuTracker::Start::MouseOnTitle, 0, screen);
}

void trackSystemMenu(HWND hwnd, bool fromKeyboard) {
    if (!systemMenuOf(hwnd))
        return;
    MenuTracker::Options options;
    options.openTime = DWORD(GetMessageTime());
    MenuTracker tracker(hwnd, options);
    if (fromKeyboard) {
        tracker.trackTitles(MenuTracker::Start::SystemMenu, 0, POINT{0, 0});
        return;
    }
    // As a press on the box does, wherever the mouse is.
    RECT window;
    GetWindowRect(hwnd, &window);
    RECT box = systemMenuBoxRect(hwnd);
    POINT at = IsRectEmpty(&box) ? POINT{window.left, window.top}
                                 : POINT{INT(window.left + box.left), INT(window.top + box.top)};
    tracker.trackTitles(MenuTracker::Start::MouseOnTitle, 0, at);
}

void destroyWindowMenus(HWND hwnd) {
    if (!(GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD)) {
        // The menu bar goes with its window.
        HMENU bar = windowMenu(hwnd);
        if (bar && menuFromHandle(bar)) {
            setWindowMenu(hwnd, 0);
            DestroyMenu(bar);
        }
    }
}

} // namespace user

BOOL TrackPopupMenu(HMENU hMenu, UINT fuFlags, INT x, INT y, INT, HWND hwnd, const RECT* lprc) {
    if (!user::menuFromHandle(hMenu) || !IsWindow(hwnd))
        return FALSE;
    user::MenuTracker::Options options;
    options.rightButton = fuFlags & TPM_RIGHTBUTTON;
    options.align = fuFlags & (TPM_CENTERALIGN | TPM_RIGHTALIGN);
    if (lprc)
        options.keepOpen = *lprc;
    user::MenuTracker(hwnd, options).trackPopup(hMenu, POINT{x, y});
    return TRUE;
}
