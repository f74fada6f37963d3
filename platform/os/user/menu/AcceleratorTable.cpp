// LoadAccelerators and TranslateAccelerator.
#include "platform/os/user/menu/AcceleratorTable.h"

#include "platform/os/kernel/internal.h"
#include "platform/os/user/dialog/ByteReader.h"
#include "platform/os/user/menu/Menu.h"
#include "platform/os/user/menu/MenuBar.h"
#include "platform/os/user/menu/SystemMenu.h"
#include "platform/os/user/startup/UserState.h"
#include "platform/os/windows.h"

namespace user {

namespace {

constexpr BYTE kLastEntry = 0x80;
constexpr BYTE kEntryFlags = FVIRTKEY | FNOINVERT | FSHIFT | FCONTROL | FALT;

AcceleratorTables& tables() { return userState().accelerators; }

std::string nameKey(LPCSTR name) {
    if (IS_INTRESOURCE(name))
        return "#" + std::to_string(LOWORD(uintptr_t(name)));
    std::string key = name;
    for (char& c : key)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return key;
}

// Brings the popups on the way to the command up to date, as if the user
// opened them (so that update handlers gray what cannot run now), and
// answers whether the command's item may be chosen. title is the bar item
// that holds the command, -1 when the bar has none.
bool commandAvailable(HWND hwnd, HMENU bar, UINT command, int& title) {
    struct Popup {
        HMENU menu;
        int index;
    };
    std::vector<Popup> popups;
    std::vector<MenuItemRef> path = menuPathTo(bar, command);
    title = path.empty() ? -1 : path.front().index;
    for (size_t i = 0; i + 1 < path.size(); ++i)
        popups.push_back(Popup{path[i].item->submenu, path[i].index});
    for (const Popup& popup : popups) {
        if (!IsWindow(hwnd))
            return false;
        SendMessage(hwnd, WM_INITMENUPOPUP, popup.menu, MAKELPARAM(popup.index, 0));
    }
    if (!IsWindow(hwnd))
        return false;
    // The handlers may have changed the menus: the item is looked up again.
    path = menuPathTo(bar, command);
    return path.empty() || !(path.back().item->flags & (MF_GRAYED | MF_DISABLED));
}

bool shiftsMatch(BYTE flags, KeyShifts shifts) {
    return bool(flags & FSHIFT) == shifts.shift && bool(flags & FCONTROL) == shifts.control &&
           bool(flags & FALT) == shifts.alt;
}

} // namespace

bool parseAccelerators(const uint8_t* data, size_t size, std::vector<Accelerator>& entries) {
    entries.clear();
    ByteReader in(data, size);
    for (;;) {
        Accelerator a;
        BYTE flags = in.byte();
        a.key = in.word();
        a.command = in.word();
        if (!in.ok())
            return false;
        a.flags = flags & kEntryFlags;
        entries.push_back(a);
        if (flags & kLastEntry)
            return true;
    }
}

const Accelerator* matchAccelerator(const std::vector<Accelerator>& entries, UINT message, WPARAM key,
                                    KeyShifts shifts) {
    bool keyMessage = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    bool charMessage = message == WM_CHAR || message == WM_SYSCHAR;
    if (!keyMessage && !charMessage)
        return nullptr;
    for (const Accelerator& a : entries) {
        if (a.flags & FVIRTKEY) {
            if (keyMessage && a.key == key && shiftsMatch(a.flags, shifts))
                return &a;
        } else if (charMessage && a.key == key) {
            // A character entry carries its own case; only Alt is compared.
            if (bool(a.flags & FALT) == (message == WM_SYSCHAR))
                return &a;
        }
    }
    return nullptr;
}

AcceleratorTables::~AcceleratorTables() {
    for (auto& [handle, table] : tables)
        kernel::freeHandle(handle, kernel::HandleKind::Accelerator);
}

} // namespace user

HACCEL LoadAccelerators(HINSTANCE hInstance, LPCSTR lpszTableName) {
    if (!lpszTableName)
        return 0;
    auto& t = user::tables();
    auto key = std::make_pair(hInstance, user::nameKey(lpszTableName));
    auto it = t.loaded.find(key);
    if (it != t.loaded.end())
        return it->second;
    const uint8_t* data = nullptr;
    uint32_t size = 0;
    if (!kernel::resourceBytes(hInstance, lpszTableName, RT_ACCELERATOR, data, size))
        return 0;
    auto entries = std::make_unique<std::vector<user::Accelerator>>();
    if (!user::parseAccelerators(data, size, *entries))
        return 0;
    HACCEL handle = kernel::allocHandle(kernel::HandleKind::Accelerator, entries.get());
    if (!handle)
        return 0;
    // Like every resource, the table goes with its module, not with the program.
    kernel::setSystemHandle(handle);
    t.tables[handle] = std::move(entries);
    t.loaded[key] = handle;
    return handle;
}

INT TranslateAccelerator(HWND hwnd, HACCEL haccl, MSG* lpmsg) {
    auto* entries = kernel::handleObjectAs<std::vector<user::Accelerator>>(haccl, kernel::HandleKind::Accelerator);
    if (!entries || !lpmsg || !IsWindow(hwnd))
        return 0;
    user::KeyShifts shifts{GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_MENU) < 0};
    const user::Accelerator* a = user::matchAccelerator(*entries, lpmsg->message, lpmsg->wParam, shifts);
    if (!a)
        return 0;
    UINT command = a->command;
    bool flash = !(a->flags & FNOINVERT);
    // A command of the system menu goes as a system command, when the menu
    // as it would open now offers it.
    HMENU sysMenu = user::systemMenuOf(hwnd);
    if (sysMenu && GetMenuState(sysMenu, command, MF_BYCOMMAND) != 0xFFFF) {
        SendMessage(hwnd, WM_INITMENU, sysMenu, 0);
        if (!IsWindow(hwnd))
            return 1;
        user::updateSystemMenuStates(hwnd, sysMenu);
        if (!(GetMenuState(sysMenu, command, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)))
            SendMessage(hwnd, WM_SYSCOMMAND, command, 0);
        return 1;
    }
    // The menus are brought up to date first, and a grayed or disabled item
    // sends nothing. While its command runs, the bar item that holds it
    // shows selected.
    HMENU bar = GetMenu(hwnd);
    int title = -1;
    if (bar && !IsIconic(hwnd)) {
        SendMessage(hwnd, WM_INITMENU, bar, 0);
        if (!user::commandAvailable(hwnd, bar, command, title))
            return 1;
    }
    if (flash && title >= 0)
        user::selectMenuBarItem(hwnd, title);
    SendMessage(hwnd, WM_COMMAND, command, MAKELPARAM(0, 1));
    if (flash && title >= 0 && IsWindow(hwnd))
        user::selectMenuBarItem(hwnd, -1);
    return 1;
}
