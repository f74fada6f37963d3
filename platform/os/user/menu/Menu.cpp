#include "platform/os/user/menu/Menu.h"

#include "platform/os/kernel/internal.h"
#include "platform/os/user/startup/UserState.h"
#include "platform/os/windows.h"

namespace user {

namespace {

std::unordered_map<HMENU, std::unique_ptr<Menu>>& menuObjects() { return userState().menus.objects; }

// A popup's nesting is bounded so that a menu made to contain itself cannot
// send a search into endless recursion.
constexpr int kMaxDepth = 32;

// Depth first through the submenus. The path, when given, collects the
// popup items passed on the way to the item found.
MenuItemRef findCommand(HMENU menu, UINT id, int depth, std::vector<MenuItemRef>* path) {
    Menu* m = menuFromHandle(menu);
    if (!m || depth > kMaxDepth)
        return {};
    auto& items = m->items();
    for (size_t i = 0; i < items.size(); ++i) {
        MenuItem& item = items[i];
        if (item.isPopup()) {
            if (path)
                path->push_back({menu, int(i), &item});
            if (MenuItemRef inner = findCommand(item.submenu, id, depth + 1, path))
                return inner;
            if (path)
                path->pop_back();
        } else if (item.id == id && !item.isSeparator()) {
            return {menu, int(i), &item};
        }
    }
    return {};
}

MenuItemRef findPopupByHandle(HMENU menu, UINT id, int depth) {
    Menu* m = menuFromHandle(menu);
    if (!m || depth > kMaxDepth)
        return {};
    auto& items = m->items();
    for (size_t i = 0; i < items.size(); ++i) {
        MenuItem& item = items[i];
        if (!item.isPopup())
            continue;
        if (item.submenu == id)
            return {menu, int(i), &item};
        if (MenuItemRef inner = findPopupByHandle(item.submenu, id, depth + 1))
            return inner;
    }
    return {};
}

bool contains(HMENU menu, HMENU inner, int depth) {
    if (menu == inner)
        return true;
    Menu* m = menuFromHandle(menu);
    // Deeper than any search goes counts as contained: refusing is safe.
    if (!m || depth > kMaxDepth)
        return m != nullptr;
    for (const MenuItem& item : m->items())
        if (item.isPopup() && contains(item.submenu, inner, depth + 1))
            return true;
    return false;
}

} // namespace

bool MenuItem::isSeparator() const { return (flags & MF_SEPARATOR) != 0; }

bool MenuItem::isChoosable() const { return !isSeparator() && !(flags & (MF_GRAYED | MF_DISABLED)); }

Menu::Menu(bool popup) : popup_(popup) { changed(); }

void Menu::changed() { revision_ = ++userState().menus.lastRevision; }

Menu* menuFromHandle(HMENU menu) { return kernel::handleObjectAs<Menu>(menu, kernel::HandleKind::Menu); }

HMENU createMenuObject(bool popup) {
    auto object = std::make_unique<Menu>(popup);
    HMENU handle = kernel::allocHandle(kernel::HandleKind::Menu, object.get());
    if (handle)
        menuObjects()[handle] = std::move(object);
    return handle;
}

bool destroyMenuObject(HMENU menu) {
    Menu* m = menuFromHandle(menu);
    if (!m)
        return false;
    // Detach the submenus first, so that a menu listed twice is freed once.
    std::vector<HMENU> submenus;
    for (auto& item : m->items())
        if (item.isPopup())
            submenus.push_back(item.submenu);
    m->items().clear();
    kernel::freeHandle(menu, kernel::HandleKind::Menu);
    menuObjects().erase(menu);
    for (HMENU sub : submenus)
        destroyMenuObject(sub);
    return true;
}

MenuItemRef findMenuItem(HMENU menu, UINT idItem, UINT fuFlags) {
    Menu* m = menuFromHandle(menu);
    if (!m)
        return {};
    if (fuFlags & MF_BYPOSITION) {
        if (idItem >= m->items().size())
            return {};
        return {menu, int(idItem), &m->items()[idItem]};
    }
    // A command anywhere below wins over a popup whose handle happens to
    // have the same value.
    if (MenuItemRef ref = findCommand(menu, idItem, 0, nullptr))
        return ref;
    return findPopupByHandle(menu, idItem, 0);
}

std::vector<MenuItemRef> menuPathTo(HMENU menu, UINT command) {
    std::vector<MenuItemRef> path;
    MenuItemRef item = findCommand(menu, command, 0, &path);
    if (!item)
        return {};
    path.push_back(item);
    return path;
}

bool menuContains(HMENU menu, HMENU inner) { return contains(menu, inner, 0); }

MenuTable::~MenuTable() {
    for (auto& [handle, object] : objects)
        kernel::freeHandle(handle, kernel::HandleKind::Menu);
}

} // namespace user
