#include "platform/os/user/menu/MenuTracker.h"

#include <algorithm>
#include <cctype>

#include "platform/os/api/kernel.h"
#include "platform/os/api/gdi.h"
#include "platform/os/user/menu/Menu.h"
#include "platform/os/user/menu/PopupMenuWindow.h"
#include "platform/os/user/window/WindowText.h"
#include "platform/os/windows.h"

namespace user {

namespace {

bool isMouseMessage(UINT m) {
    return (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) || (m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK);
}

// Mouse messages carry client coordinates of the capture window; the
// non-client ones carry screen coordinates already.
POINT screenPoint(const MSG& msg) {
    POINT p{INT(LOWORD(msg.lParam)), INT(HIWORD(msg.lParam))};
    if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST)
        ClientToScreen(msg.hwnd, &p);
    return p;
}

UINT clientMessage(UINT m) {
    return m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK ? UINT(m - WM_NCMOUSEMOVE + WM_MOUSEMOVE) : m;
}

} // namespace

MenuTracker::MenuTracker(HWND owner, HMENU menu, Options options) : owner_(owner), top_(menu), options_(options) {}

MenuTracker::~MenuTracker() {
    if (levels_.empty())
        return;
    if (IsWindow(levels_[0].window) && GetCapture() == levels_[0].window)
        ReleaseCapture();
    for (const Level& level : levels_)
        if (IsWindow(level.window))
            DestroyWindow(level.window);
}

bool MenuTracker::openLevel(HMENU menu, int indexInParent, POINT at) {
    SendMessage(owner_, WM_INITMENUPOPUP, menu, MAKELPARAM(indexInParent, options_.systemMenu ? 1 : 0));
    if (!menuFromHandle(menu))
        return false;
    PopupMenuLayout layout = layoutPopupMenu(menu);
    HWND window = createPopupMenuWindow(menu, owner_, layout);
    if (!window)
        return false;
    // Keep the popup on the screen: shift it left, and up when it would
    // run off the bottom.
    INT screenW = INT(GetSystemMetrics(SM_CXSCREEN)), screenH = INT(GetSystemMetrics(SM_CYSCREEN));
    INT x = at.x, y = at.y;
    if (x + layout.width > screenW)
        x = INT(std::max(0, screenW - layout.width));
    if (y + layout.height > screenH)
        y = INT(std::max(0, screenH - layout.height));
    levels_.push_back(Level{menu, window});
    showPopupMenuWindow(window, x, y);
    return true;
}

void MenuTracker::closeLevelsAbove(size_t count) {
    while (levels_.size() > count) {
        DestroyWindow(levels_.back().window);
        levels_.pop_back();
    }
}

void MenuTracker::select(size_t level, int index, bool byMouse) {
    if (level >= levels_.size())
        return;
    HWND window = levels_[level].window;
    if (popupSelection(window) == index)
        return;
    closeLevelsAbove(level + 1);
    setPopupSelection(window, index);
    MenuItemRef ref = findMenuItem(levels_[level].menu, UINT(index), MF_BYPOSITION);
    if (!ref)
        return;
    UINT flags = UINT(ref.item->flags | MF_HILITE);
    if (options_.systemMenu)
        flags |= MF_SYSMENU;
    if (byMouse)
        flags |= MF_MOUSESELECT;
    WPARAM id = ref.item->isPopup() ? WPARAM(ref.item->submenu) : WPARAM(ref.item->id);
    SendMessage(owner_, WM_MENUSELECT, id, MAKELPARAM(flags, levels_[level].menu));
}

void MenuTracker::moveSelection(int step) {
    size_t level = levels_.size() - 1;
    Menu* menu = menuFromHandle(levels_[level].menu);
    if (!menu || menu->items().empty())
        return;
    int count = int(menu->items().size());
    int current = popupSelection(levels_[level].window);
    int index = current < 0 ? (step > 0 ? -1 : count) : current;
    // Separators are skipped; grayed items can be selected.
    for (int tries = 0; tries < count; ++tries) {
        index = ((index + step) % count + count) % count;
        if (!menu->items()[index].isSeparator()) {
            select(level, index, false);
            return;
        }
    }
}

void MenuTracker::openSubmenuOfSelection(bool selectFirst) {
    size_t level = levels_.size() - 1;
    int index = popupSelection(levels_[level].window);
    MenuItemRef ref = findMenuItem(levels_[level].menu, UINT(index), MF_BYPOSITION);
    if (!ref || !ref.item->isPopup() || (ref.item->flags & (MF_GRAYED | MF_DISABLED)))
        return;
    RECT window;
    GetWindowRect(levels_[level].window, &window);
    PopupMenuLayout layout = layoutPopupMenu(levels_[level].menu);
    POINT at{INT(window.right - 3), INT(window.top + layout.items[index].top)};
    if (openLevel(ref.item->submenu, index, at) && selectFirst)
        moveSelection(1);
}

void MenuTracker::choose(size_t level, int index, bool byMouse, POINT at) {
    MenuItemRef ref = findMenuItem(levels_[level].menu, UINT(index), MF_BYPOSITION);
    if (!ref)
        return;
    if (ref.item->isPopup()) {
        select(level, index, byMouse);
        if (levels_.size() == level + 1)
            openSubmenuOfSelection(!byMouse);
        return;
    }
    if (!ref.item->isChoosable())
        return;
    command_ = ref.item->id;
    commandParam_ = options_.systemMenu && byMouse ? MAKELPARAM(at.x, at.y) : 0;
    done_ = true;
}

bool MenuTracker::hitTest(POINT screen, size_t& level, int& index) const {
    for (size_t i = levels_.size(); i-- > 0;) {
        bool inside = false;
        int item = popupItemAt(levels_[i].window, screen, &inside);
        if (inside) {
            level = i;
            index = item;
            return true;
        }
    }
    return false;
}

void MenuTracker::onMouse(const MSG& msg) {
    UINT m = clientMessage(msg.message);
    POINT p = screenPoint(msg);
    size_t level = 0;
    int index = -1;
    bool inMenu = hitTest(p, level, index);
    bool down = m == WM_LBUTTONDOWN || m == WM_LBUTTONDBLCLK ||
                (options_.rightButton && (m == WM_RBUTTONDOWN || m == WM_RBUTTONDBLCLK));
    bool up = m == WM_LBUTTONUP || (options_.rightButton && m == WM_RBUTTONUP);
    bool held = GetKeyState(VK_LBUTTON) < 0 || (options_.rightButton && GetKeyState(VK_RBUTTON) < 0);

    if (m == WM_MOUSEMOVE) {
        if (inMenu && index >= 0) {
            if (held)
                mouseUsed_ = true;
            select(level, index, true);
            if (levels_.size() == level + 1)
                openSubmenuOfSelection(false);
        }
        return;
    }
    if (down) {
        if (inMenu) {
            mouseUsed_ = true;
            if (index >= 0)
                select(level, index, true);
            return;
        }
        if (options_.systemMenu && PtInRect(&options_.systemBox, p)) {
            // A second click on the system box: a double click closes the window.
            if (DWORD(msg.time - options_.openTime) <= GetDoubleClickTime()) {
                command_ = SC_CLOSE;
                commandParam_ = MAKELPARAM(p.x, p.y);
            }
            done_ = true;
            return;
        }
        if (!PtInRect(&options_.keepOpen, p))
            done_ = true;
        return;
    }
    if (up) {
        if (inMenu) {
            if (index >= 0)
                choose(level, index, true, p);
            return;
        }
        // Releasing the button that opened the menu leaves it open for a
        // second click; after a drag over the items it closes the menu.
        if (mouseUsed_ && !PtInRect(&options_.keepOpen, p))
            done_ = true;
    }
}

void MenuTracker::onKeyDown(const MSG& msg) {
    switch (msg.wParam) {
    case VK_UP:
        moveSelection(-1);
        return;
    case VK_DOWN:
        moveSelection(1);
        return;
    case VK_RIGHT:
        openSubmenuOfSelection(true);
        return;
    case VK_LEFT:
        if (levels_.size() > 1)
            closeLevelsAbove(levels_.size() - 1);
        return;
    case VK_ESCAPE:
        if (levels_.size() > 1)
            closeLevelsAbove(levels_.size() - 1);
        else
            done_ = true;
        return;
    case VK_RETURN: {
        size_t level = levels_.size() - 1;
        int index = popupSelection(levels_[level].window);
        if (index >= 0)
            choose(level, index, false, POINT{0, 0});
        return;
    }
    case VK_MENU:
    case VK_F10:
        done_ = true;
        return;
    default:
        // Other keys may make characters: mnemonics arrive as WM_CHAR.
        TranslateMessage(&msg);
        return;
    }
}

void MenuTracker::onChar(const MSG& msg) {
    size_t level = levels_.size() - 1;
    Menu* menu = menuFromHandle(levels_[level].menu);
    if (!menu)
        return;
    char key = char(std::toupper(static_cast<unsigned char>(msg.wParam & 0xFF)));
    if (key == ' ' || key == '\r' || key == 27)
        return;
    // The items with this mnemonic, from the one after the selection on.
    int count = int(menu->items().size());
    int start = popupSelection(levels_[level].window);
    int first = -1, matches = 0;
    for (int k = 1; k <= count; ++k) {
        int i = (start + k + count) % count;
        const MenuItem& item = menu->items()[i];
        if (!item.isSeparator() && mnemonicOf(item.text) == key) {
            if (first < 0)
                first = i;
            ++matches;
        }
    }
    if (matches == 1) {
        select(level, first, false);
        choose(level, first, false, POINT{0, 0});
        return;
    }
    if (matches > 1) {
        select(level, first, false);
        return;
    }
    // No item has the letter: the owner may answer for it.
    LRESULT answer = SendMessage(owner_, WM_MENUCHAR, WPARAM(BYTE(msg.wParam)),
                                 MAKELPARAM(options_.systemMenu ? MF_SYSMENU : MF_POPUP, levels_[level].menu));
    switch (HIWORD(answer)) {
    case 1:
        done_ = true;
        break;
    case 2:
        if (LOWORD(answer) < count) {
            select(level, LOWORD(answer), false);
            choose(level, LOWORD(answer), false, POINT{0, 0});
        }
        break;
    default:
        MessageBeep(0);
        break;
    }
}

void MenuTracker::run(POINT at) {
    SendMessage(owner_, WM_INITMENU, top_, 0);
    if (!openLevel(top_, 0, at))
        return finish();
    SetCapture(levels_[0].window);
    if (options_.selectFirst)
        moveSelection(1);

    MSG msg;
    while (!done_) {
        if (!IsWindow(owner_) || !IsWindow(levels_[0].window))
            break;
        if (GetCapture() != levels_[0].window) {
            // Something took the capture away (another modal loop): the menu closes.
            break;
        }
        if (!PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE))
            SendMessage(owner_, WM_ENTERIDLE, MSGF_MENU, LPARAM(levels_.back().window));
        if (!GetMessage(&msg, 0, 0, 0)) {
            // A quit request ends the menu and goes on to the program's loop.
            PostQuitMessage(INT(msg.wParam));
            break;
        }
        if (CallMsgFilter(&msg, MSGF_MENU))
            continue;
        if (isMouseMessage(msg.message)) {
            onMouse(msg);
        } else if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
            onKeyDown(msg);
        } else if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
            onChar(msg);
        } else if (msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP) {
            // Key releases belong to the menu while it is open.
        } else {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    finish();
}

void MenuTracker::finish() {
    if (!levels_.empty() && GetCapture() == levels_[0].window)
        ReleaseCapture();
    closeLevelsAbove(0);
    if (IsWindow(owner_)) {
        SendMessage(owner_, WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0));
        // The command runs from the program's own loop, once the menu is gone.
        if (command_)
            PostMessage(owner_, options_.systemMenu ? WM_SYSCOMMAND : WM_COMMAND, *command_, commandParam_);
    }
}

} // namespace user
