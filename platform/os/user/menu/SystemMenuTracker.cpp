// The seams of SystemMenuTracker.h: the system menu opened from the window
// manager, window destruction, and the dump.
#include "platform/os/user/menu/SystemMenuTracker.h"

#include "platform/os/user/menu/Menu.h"
#include "platform/os/user/menu/MenuTracker.h"
#include "platform/os/user/menu/PopupMenuWindow.h"
#include "platform/os/user/menu/SystemMenu.h"
#include "platform/os/user/nonclient/Frame.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/windows.h"

namespace user {

namespace {

// Where the system menu opens: below the system box, or below (else above)
// the window when it shows no box (an icon).
POINT systemMenuOrigin(HWND hwnd, RECT& boxOnScreen) {
    RECT window;
    GetWindowRect(hwnd, &window);
    RECT box = systemMenuBoxRect(hwnd);
    if (IsRectEmpty(&box)) {
        boxOnScreen = window;
        return POINT{window.left, window.bottom};
    }
    OffsetRect(&box, window.left, window.top);
    boxOnScreen = box;
    return POINT{box.left, box.bottom};
}

} // namespace

void trackSystemMenu(HWND hwnd, bool fromKeyboard) {
    HMENU menu = systemMenuOf(hwnd);
    if (!menu)
        return;
    updateSystemMenuStates(hwnd, menu);
    MenuTracker::Options options;
    options.systemMenu = true;
    options.selectFirst = fromKeyboard;
    POINT at = systemMenuOrigin(hwnd, options.systemBox);
    options.openTime = DWORD(GetMessageTime());
    if (fromKeyboard)
        SetRectEmpty(&options.systemBox);
    MenuTracker(hwnd, menu, options).run(at);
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
    if (lprc)
        options.keepOpen = *lprc;
    user::PopupMenuLayout layout = user::layoutPopupMenu(hMenu);
    if (fuFlags & TPM_CENTERALIGN)
        x = INT(x - layout.width / 2);
    else if (fuFlags & TPM_RIGHTALIGN)
        x = INT(x - layout.width);
    user::MenuTracker(hwnd, hMenu, options).run(POINT{x, y});
    return TRUE;
}
