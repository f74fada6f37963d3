// The menu functions of the platform on the menu objects of Menu.h.
#include <algorithm>
#include <cstring>

#include "platform/os/user/menu/Menu.h"
#include "platform/os/windows.h"

using user::Menu;
using user::MenuItem;
using user::MenuItemRef;

namespace {

constexpr UINT kKeptFlags = MF_GRAYED | MF_DISABLED | MF_BITMAP | MF_CHECKED | MF_POPUP | MF_MENUBARBREAK |
                            MF_MENUBREAK | MF_OWNERDRAW | MF_SEPARATOR | MF_HELP;
constexpr UINT kNoItem = 0xFFFF;

// Builds an item of `into` from the arguments of AppendMenu, InsertMenu and
// ModifyMenu. The pointer argument is a string only for string items: a
// bitmap item carries a bitmap handle in it and an owner-drawn item the
// program's data.
bool makeItem(HMENU into, UINT flags, UINT idNewItem, LPCSTR lpszNewItem, MenuItem& item) {
    item = {};
    item.flags = flags & kKeptFlags;
    // A separator cannot carry a submenu; refusing leaves it with the caller.
    if ((flags & MF_POPUP) && (flags & MF_SEPARATOR))
        return false;
    if (flags & MF_POPUP) {
        // Nor may a popup hold the menu it is put into: every walk through
        // the menus would go round for ever.
        if (!user::menuFromHandle(idNewItem) || user::menuContains(idNewItem, into))
            return false;
        item.submenu = idNewItem;
    }
    item.id = idNewItem;
    if (flags & MF_SEPARATOR) {
        item.id = 0;
    } else if (flags & MF_OWNERDRAW) {
        item.data = DWORD(uintptr_t(lpszNewItem));
    } else if (flags & MF_BITMAP) {
        item.data = LOWORD(uintptr_t(lpszNewItem));
    } else if (lpszNewItem) {
        item.text = lpszNewItem;
    }
    return true;
}

} // namespace

HMENU CreateMenu() { return user::createMenuObject(false); }

HMENU CreatePopupMenu() { return user::createMenuObject(true); }

BOOL DestroyMenu(HMENU hMenu) { return user::destroyMenuObject(hMenu) ? TRUE : FALSE; }

BOOL AppendMenu(HMENU hMenu, UINT fuFlags, UINT idNewItem, LPCSTR lpszNewItem) {
    Menu* menu = user::menuFromHandle(hMenu);
    MenuItem item;
    if (!menu || !makeItem(hMenu, fuFlags, idNewItem, lpszNewItem, item))
        return FALSE;
    menu->items().push_back(std::move(item));
    menu->changed();
    return TRUE;
}

BOOL InsertMenu(HMENU hMenu, UINT idItem, UINT fuFlags, UINT idNewItem, LPCSTR lpszNewItem) {
    Menu* menu = user::menuFromHandle(hMenu);
    MenuItem item;
    if (!menu || !makeItem(hMenu, fuFlags, idNewItem, lpszNewItem, item))
        return FALSE;
    if (fuFlags & MF_BYPOSITION) {
        // A position past the end (0xFFFF among them) appends.
        auto& items = menu->items();
        size_t at = std::min<size_t>(idItem, items.size());
        items.insert(items.begin() + long(at), std::move(item));
        menu->changed();
        return TRUE;
    }
    // By command the new item goes before that item, in whichever submenu holds it.
    MenuItemRef ref = user::findMenuItem(hMenu, idItem, MF_BYCOMMAND);
    if (!ref)
        return FALSE;
    // The popup must not hold the submenu it is inserted into either.
    if ((fuFlags & MF_POPUP) && user::menuContains(idNewItem, ref.owner))
        return FALSE;
    Menu* owner = user::menuFromHandle(ref.owner);
    owner->items().insert(owner->items().begin() + ref.index, std::move(item));
    owner->changed();
    return TRUE;
}

BOOL ModifyMenu(HMENU hMenu, UINT idItem, UINT fuFlags, UINT idNewItem, LPCSTR lpszNewItem) {
    MenuItemRef ref = user::findMenuItem(hMenu, idItem, fuFlags);
    MenuItem item;
    if (!ref || !makeItem(ref.owner, fuFlags, idNewItem, lpszNewItem, item))
        return FALSE;
    HMENU replaced = ref.item->submenu;
    *ref.item = std::move(item);
    user::menuFromHandle(ref.owner)->changed();
    // The submenu that the item carried goes with it, unless the item keeps it.
    if (replaced && replaced != ref.item->submenu)
        user::destroyMenuObject(replaced);
    return TRUE;
}

static BOOL takeItem(HMENU hMenu, UINT idItem, UINT fuFlags, bool destroySubmenu) {
    MenuItemRef ref = user::findMenuItem(hMenu, idItem, fuFlags);
    if (!ref)
        return FALSE;
    HMENU submenu = ref.item->submenu;
    Menu* owner = user::menuFromHandle(ref.owner);
    owner->items().erase(owner->items().begin() + ref.index);
    owner->changed();
    if (destroySubmenu && submenu)
        user::destroyMenuObject(submenu);
    return TRUE;
}

BOOL DeleteMenu(HMENU hMenu, UINT idItem, UINT fuFlags) { return takeItem(hMenu, idItem, fuFlags, true); }

BOOL RemoveMenu(HMENU hMenu, UINT idItem, UINT fuFlags) { return takeItem(hMenu, idItem, fuFlags, false); }

BOOL EnableMenuItem(HMENU hMenu, UINT idItem, UINT uEnable) {
    MenuItemRef ref = user::findMenuItem(hMenu, idItem, uEnable);
    if (!ref)
        return -1;
    UINT previous = ref.item->flags & (MF_GRAYED | MF_DISABLED);
    ref.item->flags = (ref.item->flags & ~(MF_GRAYED | MF_DISABLED)) | (uEnable & (MF_GRAYED | MF_DISABLED));
    user::menuFromHandle(ref.owner)->changed();
    return BOOL(previous);
}

BOOL CheckMenuItem(HMENU hMenu, UINT idItem, UINT fuCheck) {
    MenuItemRef ref = user::findMenuItem(hMenu, idItem, fuCheck);
    if (!ref)
        return -1;
    UINT previous = ref.item->flags & MF_CHECKED;
    ref.item->flags = (ref.item->flags & ~MF_CHECKED) | (fuCheck & MF_CHECKED);
    user::menuFromHandle(ref.owner)->changed();
    return BOOL(previous);
}

INT GetMenuItemCount(HMENU hMenu) {
    Menu* menu = user::menuFromHandle(hMenu);
    return menu ? INT(menu->items().size()) : INT(-1);
}

UINT GetMenuItemID(HMENU hMenu, INT pos) {
    if (pos < 0)
        return kNoItem;
    MenuItemRef ref = user::findMenuItem(hMenu, UINT(pos), MF_BYPOSITION);
    if (!ref || ref.item->isPopup())
        return kNoItem;
    return ref.item->id;
}

UINT GetMenuState(HMENU hMenu, UINT idItem, UINT fuFlags) {
    MenuItemRef ref = user::findMenuItem(hMenu, idItem, fuFlags);
    if (!ref)
        return kNoItem;
    UINT flags = ref.item->flags;
    // A popup item answers its submenu's item count in the high byte.
    if (ref.item->isPopup()) {
        Menu* sub = user::menuFromHandle(ref.item->submenu);
        UINT count = sub ? UINT(std::min<size_t>(sub->items().size(), 0xFF)) : 0;
        return UINT((count << 8) | (flags & 0xFF));
    }
    return flags;
}

INT GetMenuString(HMENU hMenu, UINT idItem, LPSTR lpsz, INT cbMax, UINT fuFlags) {
    MenuItemRef ref = user::findMenuItem(hMenu, idItem, fuFlags);
    if (!ref || !lpsz || cbMax <= 0)
        return 0;
    size_t n = std::min<size_t>(ref.item->text.size(), size_t(cbMax - 1));
    std::memcpy(lpsz, ref.item->text.data(), n);
    lpsz[n] = '\0';
    return INT(n);
}

HMENU GetSubMenu(HMENU hMenu, INT pos) {
    if (pos < 0)
        return 0;
    MenuItemRef ref = user::findMenuItem(hMenu, UINT(pos), MF_BYPOSITION);
    return ref ? ref.item->submenu : HMENU(0);
}
