// The menu bar of a top-level window: SetMenu, GetMenu, DrawMenuBar, and
// its height and painting for the non-client code.
#include <string>

#include "platform/os/api/gdi.h"
#include "platform/os/user/look/LookPainter.h"
#include "platform/os/user/menu/Menu.h"
#include "platform/os/user/menu/SystemMenuTracker.h"
#include "platform/os/user/nonclient/Frame.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/windows.h"

namespace {

bool isChild(HWND hwnd) { return GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD; }

} // namespace

BOOL SetMenu(HWND hwnd, HMENU hMenu) {
    if (!IsWindow(hwnd) || isChild(hwnd) || (hMenu && !user::menuFromHandle(hMenu)))
        return FALSE;
    user::setWindowMenu(hwnd, hMenu);
    return TRUE;
}

HMENU GetMenu(HWND hwnd) {
    if (!IsWindow(hwnd) || isChild(hwnd))
        return 0;
    HMENU menu = user::windowMenu(hwnd);
    return user::menuFromHandle(menu) ? menu : HMENU(0);
}

void DrawMenuBar(HWND hwnd) {
    if (GetMenu(hwnd))
        user::redrawFrame(hwnd);
}

namespace user {

int menuBarHeight(HWND hwnd, int) {
    if (!GetMenu(hwnd))
        return 0;
    return GetSystemMetrics(SM_CYMENU);
}

void paintMenuBar(HWND hwnd, HDC dc, const RECT& barRect) {
    Menu* menu = menuFromHandle(GetMenu(hwnd));
    LookPainter(dc).fill(barRect, COLOR_MENU);
    if (!menu)
        return;
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    SetBkMode(dc, TRANSPARENT);
    INT x = INT(barRect.left + tm.tmAveCharWidth);
    for (const MenuItem& item : menu->items()) {
        if (item.isSeparator() || (item.flags & (MF_BITMAP | MF_OWNERDRAW)))
            continue;
        RECT r{x, barRect.top, barRect.right, barRect.bottom};
        DrawText(dc, item.text.c_str(), INT(item.text.size()), &r, DT_SINGLELINE | DT_CALCRECT);
        INT width = INT(r.right - r.left);
        r = RECT{x, barRect.top, INT(x + width), barRect.bottom};
        SetTextColor(dc, GetSysColor(item.flags & (MF_GRAYED | MF_DISABLED) ? COLOR_GRAYTEXT : COLOR_MENUTEXT));
        DrawText(dc, item.text.c_str(), INT(item.text.size()), &r, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
        x = INT(x + width + 2 * tm.tmAveCharWidth);
    }
    SelectObject(dc, oldFont);
}

} // namespace user
