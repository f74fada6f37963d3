// The Window menu's list of the children: after a separator, one item per
// child in the order of their ids, "&1 Title" to "&9 Title", each with the
// child's id as its command and the active one checked; past nine children
// "&More Windows..." (the id after the ninth) offers the rest in a list.
// WM_MDISETMENU gives the frame another menu bar and the list another
// Window menu, and takes the maximised child's boxes along.
#include "platform/os/user/mdi/MdiClient.h"
#include "platform/os/windows.h"

#include "platform/os/user/menu/Menu.h"

#include <string>

namespace user {

namespace {

bool isListItem(const MdiClientState& s, UINT id) {
    return id >= s.firstChildId && id <= s.firstChildId + kListedChildren;
}

std::string itemText(size_t index, HWND child) {
    char title[256] = {};
    GetWindowText(child, title, INT(sizeof title));
    return "&" + std::to_string(index + 1) + " " + title;
}

} // namespace

void takeWindowMenuListAway(MdiClientState& s) {
    HMENU menu = s.listedIn;
    s.listedIn = 0;
    bool separator = s.listSeparator;
    s.listSeparator = false;
    if (!menu || !menuFromHandle(menu))
        return;
    int first = -1;
    for (INT i = INT(GetMenuItemCount(menu) - 1); i >= 0; --i) {
        UINT state = GetMenuState(menu, UINT(i), MF_BYPOSITION);
        if (!(state & (MF_POPUP | MF_SEPARATOR)) && isListItem(s, GetMenuItemID(menu, i))) {
            RemoveMenu(menu, UINT(i), MF_BYPOSITION);
            first = i;
        }
    }
    if (separator && first > 0 && (GetMenuState(menu, UINT(first - 1), MF_BYPOSITION) & MF_SEPARATOR))
        RemoveMenu(menu, UINT(first - 1), MF_BYPOSITION);
}

void updateWindowMenuList(HWND client) {
    MdiClientState* s = mdiClientState(client);
    if (!s)
        return;
    const std::vector<HWND> children = listedChildren(client);
    takeWindowMenuListAway(*s);
    HMENU menu = s->windowMenu;
    if (!menu || !menuFromHandle(menu) || children.empty())
        return;
    if (GetMenuItemCount(menu) > 0) {
        AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
        s->listSeparator = true;
    }
    for (size_t i = 0; i < children.size() && i < kListedChildren; ++i)
        AppendMenu(menu, MF_STRING | (children[i] == s->active ? MF_CHECKED : MF_UNCHECKED), UINT(s->firstChildId + i),
                   itemText(i, children[i]).c_str());
    if (children.size() > kListedChildren)
        AppendMenu(menu, MF_STRING, UINT(s->firstChildId + kListedChildren), "&More Windows...");
    s->listedIn = menu;
}

LRESULT setMdiMenu(HWND client, WPARAM refreshOnly, LPARAM menus) {
    MdiClientState* s = mdiClientState(client);
    if (!s)
        return 0;
    HWND frame = mdiFrameOf(client);
    HMENU old = GetMenu(frame);
    if (refreshOnly) {
        updateWindowMenuList(client);
        return LRESULT(old);
    }
    HMENU frameMenu = HMENU(LOWORD(menus)), windowMenu = HMENU(HIWORD(menus));
    if ((frameMenu && !menuFromHandle(frameMenu)) || (windowMenu && !menuFromHandle(windowMenu)))
        return 0;
    if (windowMenu) {
        takeWindowMenuListAway(*s);
        s->windowMenu = windowMenu;
    }
    if (frameMenu && frameMenu != old) {
        moveMaximizedButtons(client, 0);
        SetMenu(frame, frameMenu);
        moveMaximizedButtons(client, frameMenu);
    }
    updateWindowMenuList(client);
    return LRESULT(old);
}

} // namespace user
