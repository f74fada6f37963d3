// A menu object: the items of one menu bar or popup menu.
//
// A menu owns the submenus of its popup items: destroying it destroys them
// (a submenu shared with another menu, such as a window's system menu shown
// in a frame's bar, must be removed with RemoveMenu first). Items are found
// by position or by command; a search by command also looks inside the
// submenus, depth first, as the platform does, and finds a popup item by
// its submenu's handle (the id the item carries) when no command has it.
#pragma once

#include "platform/os/private.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/os/types.h"

namespace user {

struct MenuItem {
    // The state and kind bits of the item: MF_GRAYED, MF_DISABLED, MF_CHECKED,
    // MF_POPUP, MF_SEPARATOR, MF_BITMAP, MF_OWNERDRAW, MF_MENUBREAK,
    // MF_MENUBARBREAK, MF_HELP and, while it is selected, MF_HILITE.
    UINT flags = 0;
    UINT id = 0;       // the command; for a popup item the submenu's handle
    HMENU submenu = 0; // popup items only
    std::string text;  // string items only
    DWORD data = 0;    // the bitmap handle or owner-draw data of such items

    bool isSeparator() const;
    bool isPopup() const { return submenu != 0; }
    // A grayed or disabled item can be selected but not chosen.
    bool isChoosable() const;
};

class Menu {
public:
    explicit Menu(bool popup);

    bool isPopup() const { return popup_; }
    // Whoever changes the items calls changed() afterwards.
    std::vector<MenuItem>& items() { return items_; }
    const std::vector<MenuItem>& items() const { return items_; }

    // Changes with every edit, and no two menus share a value: a layout
    // measured for (handle, revision) is never taken for another menu's or
    // for an older state's, even when a handle is reused.
    unsigned revision() const { return revision_; }
    void changed();

private:
    bool popup_;
    unsigned revision_ = 0;
    std::vector<MenuItem> items_;
};

// The menus of the window manager's state (UserState): they live as long as
// their handle, and those a program forgot go with the table.
struct MenuTable {
    std::unordered_map<HMENU, std::unique_ptr<Menu>> objects;
    unsigned lastRevision = 0;

    MenuTable() = default;
    ~MenuTable();
    MenuTable(const MenuTable&) = delete;
    MenuTable& operator=(const MenuTable&) = delete;
};

// The menu behind a handle, nullptr for anything else.
Menu* menuFromHandle(HMENU menu);
// A new empty menu and its handle (0 when the handle table is full).
HMENU createMenuObject(bool popup);
// Frees the menu and, recursively, its submenus.
bool destroyMenuObject(HMENU menu);

// Where an item lives: found by position in `menu` itself, or by command in
// `menu` or one of its submenus.
struct MenuItemRef {
    HMENU owner = 0;
    int index = -1;
    MenuItem* item = nullptr;
    explicit operator bool() const { return item != nullptr; }
};
MenuItemRef findMenuItem(HMENU menu, UINT idItem, UINT fuFlags);

// The way from menu down to the item with this command (not a popup found
// by its handle): each popup item passed on the way, then the item itself.
// Empty when no item has the command.
std::vector<MenuItemRef> menuPathTo(HMENU menu, UINT command);

// Whether inner is menu itself or lies somewhere below it: a popup that
// would contain its own menu is refused.
bool menuContains(HMENU menu, HMENU inner);

} // namespace user
