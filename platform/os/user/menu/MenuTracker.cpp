/*
 * Runs menu mode, a modal loop that takes mouse and keyboard input for the owner's titles (system
 * box and bar items) and a stack of open popups. trackTitles and trackPopup tell the owner that a
 * menu opens, take the capture and enter run, which hands input to onMouse, onKeyDown and onChar.
 * These move the selection, open and close popups, and set done_ to end the loop. The deepest
 * popup is last in levels_; titles_ stays empty for trackPopup, and several tests tell the two
 * modes apart by that. A choice is only stored; finish posts it after the popups are closed.
 */
#include "platform/os/user/menu/MenuTracker.h"

#include <algorithm>
#include <cctype>

#include "platform/os/api/gdi.h"
#include "platform/os/api/kernel.h"
#include "platform/os/user/desktop/IconTitles.h"
#include "platform/os/user/menu/Menu.h"
#include "platform/os/user/menu/MenuBar.h"
#include "platform/os/user/menu/PopupMenuWindow.h"
#include "platform/os/user/menu/SystemMenu.h"
#include "platform/os/user/nonclient/Frame.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/user/window/WindowText.h"
#include "platform/os/windows.h"

namespace user {

namespace {

// Either flag keeps a popup item from opening its submenu, though the item can still be selected.
constexpr UINT kUnavailable = MF_GRAYED | MF_DISABLED;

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

// The two ranges run in the same order, so one offset maps them: WM_NCLBUTTONDOWN becomes
// WM_LBUTTONDOWN. onMouse then has to test only the client messages.
UINT clientMessage(UINT m) {
    return m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK ? UINT(m - WM_NCMOUSEMOVE + WM_MOUSEMOVE) : m;
}

// Where a popup of this size opens by its anchor (screen): below it, or
// above when it would not fit below; a submenu (beside) to the anchor's
// right, or to its left. Always on the screen.
POINT placePopup(const RECT& anchor, int width, int height, bool beside) {
    int screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
    int x, y;
    if (beside) {
        // On a screen 640 wide, a submenu of 100 by an anchor from 500 to 600 would end at 700, so
        // it opens to the left, at 400.
        x = anchor.right + width <= screenW ? anchor.right : anchor.left - width;
        y = anchor.top;
    } else {
        x = anchor.left;
        // On a screen 480 high, a popup of 200 under an anchor from 300 to 320 would end at 520,
        // so it opens above, at 100. If it fits neither way it stays below and the clamp moves it
        // up.
        y = anchor.bottom + height <= screenH || anchor.top - height < 0 ? anchor.bottom : anchor.top - height;
    }
    // The inner max keeps the upper bound from going under 0, which std::clamp does not allow; a
    // popup larger than the screen starts at 0.
    x = std::clamp(x, 0, std::max(0, screenW - width));
    y = std::clamp(y, 0, std::max(0, screenH - height));
    return POINT{INT(x), INT(y)};
}

// The items of a menu with this mnemonic, from the one after `after` on
// round to it: the first of them and how many there are.
int findMnemonic(const Menu& menu, int after, char key, int& matches) {
    // Grayed items count as matches too. The key must come in upper case, as the callers pass it.
    int count = int(menu.items().size());
    int first = -1;
    matches = 0;
    for (int k = 1; k <= count; ++k) {
        // With 4 items and after 1, the order is 2, 3, 0, 1: the current item comes last, so a
        // repeated key moves on. With after -1 the search starts at item 0.
        int i = ((after + k) % count + count) % count;
        const MenuItem& item = menu.items()[size_t(i)];
        if (!item.isSeparator() && mnemonicOf(item.text) == key) {
            if (first < 0)
                first = i;
            ++matches;
        }
    }
    return first;
}

} // namespace

MenuTracker::MenuTracker(HWND owner, Options options) : owner_(owner), options_(options) {}

// Cleans up for the ways out that reach neither run nor finish. After finish there are no popups
// or marks left, and the capture is released only if the owner still holds it.
MenuTracker::~MenuTracker() {
    if (IsWindow(owner_) && GetCapture() == owner_)
        ReleaseCapture();
    closeLevelsAbove(0);
    clearMarks();
}

// ---- titles ----

HMENU MenuTracker::systemMenu() const { return systemMenuOf(owner_); }

// Builds the titles in screen coordinates, the system box first if there is one, then the shown
// bar items in menu order. It forgets the selected title without taking its mark off, so call it
// before a title is selected.
void MenuTracker::collectTitles() {
    titles_.clear();
    selectedTitle_ = -1;
    RECT window;
    GetWindowRect(owner_, &window);
    if (systemMenu()) {
        // An icon shows no box: the icon and its title are the box, and its
        // menu opens by them.
        Title box{true, -1, systemMenuBoxRect(owner_)};
        if (IsRectEmpty(&box.screen)) {
            Window* icon = windowOf(owner_);
            RECT title = icon ? iconTitleRect(icon) : RECT{};
            UnionRect(&box.screen, &window, &title);
        } else {
            OffsetRect(&box.screen, window.left, window.top);
        }
        titles_.push_back(box);
    }
    RECT bar = menuBarRect(owner_);
    if (IsRectEmpty(&bar) || IsIconic(owner_))
        return;
    const MenuBarLayout& layout = menuBarLayout(owner_, bar.right - bar.left);
    for (size_t i = 0; i < layout.items.size(); ++i) {
        RECT r = layout.items[i];
        if (IsRectEmpty(&r))
            continue;
        OffsetRect(&r, INT(window.left + bar.left), INT(window.top + bar.top));
        // Cut at the bar's right edge as paintMenuBar does, so that the pointer hits only what is
        // drawn.
        r.right = std::min(r.right, INT(window.left + bar.right));
        // The index is the item's position in the menu, not its place in titles_: the system box
        // and hidden items make the two differ.
        titles_.push_back(Title{false, int(i), r});
    }
}

// Answers 0 for a bar item without a popup, by which onMouse knows that a release chooses the item
// itself. The menu is looked up afresh, so changes made by the program are seen.
HMENU MenuTracker::titleSubmenu(int title) const {
    if (title < 0 || size_t(title) >= titles_.size())
        return 0;
    if (titles_[size_t(title)].systemBox)
        return systemMenu();
    MenuItemRef ref = findMenuItem(GetMenu(owner_), UINT(titles_[size_t(title)].index), MF_BYPOSITION);
    return ref ? ref.item->submenu : HMENU(0);
}

int MenuTracker::titleWithMnemonic(char key, int& matches) const {
    matches = 0;
    Menu* bar = menuFromHandle(GetMenu(owner_));
    if (!bar || bar->items().empty())
        return -1;
    // The search starts after the selected bar item, so pressing the letter again goes on to the
    // next match; with the system box or nothing selected it starts at the first item.
    int after =
        selectedTitle_ >= 0 && !titles_[size_t(selectedTitle_)].systemBox ? titles_[size_t(selectedTitle_)].index : -1;
    int item = findMnemonic(*bar, after, key, matches);
    for (size_t t = 0; t < titles_.size(); ++t)
        if (!titles_[t].systemBox && titles_[t].index == item)
            return int(t);
    // A match that has no title on the bar counts as no match, so the caller goes on to ask the
    // owner.
    matches = 0;
    return -1;
}

// A title out of range, such as -1, closes the popups and removes the mark without selecting
// anything. Selecting the present title again does nothing, so its popup stays open.
void MenuTracker::selectTitle(int title, bool byMouse) {
    if (title == selectedTitle_)
        return;
    closeLevelsAbove(0);
    clearMarks();
    if (title < 0 || size_t(title) >= titles_.size())
        return;
    // Set only after clearMarks, which needs the old title to unmark it and then resets this to
    // -1.
    selectedTitle_ = title;
    UINT mouse = byMouse ? MF_MOUSESELECT : 0;
    const Title& t = titles_[size_t(title)];
    if (t.systemBox) {
        selectSystemMenuBox(owner_, true);
        HMENU menu = systemMenu();
        SendMessage(owner_, WM_MENUSELECT, menu, MAKELPARAM(MF_POPUP | MF_SYSMENU | MF_HILITE | mouse, menu));
        return;
    }
    selectMenuBarItem(owner_, t.index);
    HMENU bar = GetMenu(owner_);
    MenuItemRef ref = findMenuItem(bar, UINT(t.index), MF_BYPOSITION);
    if (!ref)
        return;
    // For a popup item the message carries the submenu's handle in place of a command id.
    WPARAM id = ref.item->isPopup() ? WPARAM(ref.item->submenu) : WPARAM(ref.item->id);
    SendMessage(owner_, WM_MENUSELECT, id, MAKELPARAM(ref.item->flags | MF_HILITE | mouse, bar));
}

// Moves round the ends: with 4 titles, one step left from title 0 gives 3. With a single title
// nothing changes, and a popup already open stays.
void MenuTracker::moveTitle(int step, bool drop) {
    int count = int(titles_.size());
    if (count == 0)
        return;
    int next = selectedTitle_ < 0 ? 0 : ((selectedTitle_ + step) % count + count) % count;
    selectTitle(next, false);
    if (drop)
        dropTitle(true);
}

// True only if a popup was opened. The callers use false to try chooseTitle, which takes a bar
// item that is a command itself.
bool MenuTracker::dropTitle(bool selectFirst) {
    if (selectedTitle_ < 0 || !levels_.empty())
        return false;
    const Title t = titles_[size_t(selectedTitle_)];
    HMENU submenu = titleSubmenu(selectedTitle_);
    if (!submenu)
        return false;
    if (t.systemBox) {
        // Has to come before openLevel, so that the popup opens with the states that fit the
        // window now.
        updateSystemMenuStates(owner_, submenu);
    } else {
        MenuItemRef ref = findMenuItem(GetMenu(owner_), UINT(t.index), MF_BYPOSITION);
        if (!ref || (ref.item->flags & kUnavailable))
            return false;
    }
    if (!openLevel(submenu, t.systemBox ? 0 : t.index, t.systemBox, t.screen, false))
        return false;
    // Nothing is selected in a new popup, so one step down lands on the first item that is not a
    // separator.
    if (selectFirst)
        moveSelection(1);
    return true;
}

// Chooses a bar item that has no popup. The system box and popup items are left alone, so it can
// be called whenever dropTitle fails.
void MenuTracker::chooseTitle() {
    if (selectedTitle_ < 0 || titles_[size_t(selectedTitle_)].systemBox)
        return;
    MenuItemRef ref = findMenuItem(GetMenu(owner_), UINT(titles_[size_t(selectedTitle_)].index), MF_BYPOSITION);
    if (!ref || ref.item->isPopup() || !ref.item->isChoosable())
        return;
    command_ = ref.item->id;
    systemCommand_ = false;
    commandParam_ = 0;
    done_ = true;
}

void MenuTracker::clearMarks() {
    if (selectedTitle_ < 0)
        return;
    const Title& t = titles_[size_t(selectedTitle_)];
    // Reset before the window is checked, so no title stays selected when the owner is gone.
    selectedTitle_ = -1;
    if (!IsWindow(owner_))
        return;
    if (t.systemBox)
        selectSystemMenuBox(owner_, false);
    else
        selectMenuBarItem(owner_, -1);
}

// ---- popups ----

bool MenuTracker::openLevel(HMENU menu, int indexInParent, bool system, const RECT& anchor, bool beside) {
    // The program may fill, change or destroy the menu while it handles this, or destroy the
    // owner. So both are checked after it, and the popup is measured only then.
    SendMessage(owner_, WM_INITMENUPOPUP, menu, MAKELPARAM(indexInParent, system ? 1 : 0));
    if (!menuFromHandle(menu) || !IsWindow(owner_))
        return false;
    PopupMenuLayout layout = layoutPopupMenu(menu);
    HWND window = createPopupMenuWindow(menu, owner_, layout);
    if (!window)
        return false;
    RECT at = anchor;
    // TrackPopupMenu's alignment is by the popup's width as it opens.
    if (levels_.empty() && titles_.empty()) {
        // Only the first popup of trackPopup is aligned, as it has neither levels nor titles
        // before it. Asked for at x 200, a popup 120 wide starts at 80 when right aligned and at
        // 140 when centred.
        INT shift = options_.align & TPM_RIGHTALIGN    ? layout.width
                    : options_.align & TPM_CENTERALIGN ? INT(layout.width / 2)
                                                       : INT(0);
        OffsetRect(&at, INT(-shift), 0);
    }
    POINT place = placePopup(at, layout.width, layout.height, beside);
    levels_.push_back(Level{menu, window, system});
    showPopupMenuWindow(window, place.x, place.y);
    return true;
}

// Keeps the first count popups and closes the rest from the deepest back. A popup window may
// already be gone, destroyed from elsewhere, and then only its entry is dropped.
void MenuTracker::closeLevelsAbove(size_t count) {
    while (levels_.size() > count) {
        if (IsWindow(levels_.back().window))
            DestroyWindow(levels_.back().window);
        levels_.pop_back();
    }
}

void MenuTracker::select(size_t level, int index, bool byMouse) {
    if (level >= levels_.size())
        return;
    HWND window = levels_[level].window;
    // The pointer resting on an item selects it again and again; returning here keeps its open
    // submenu from being closed.
    if (popupSelection(window) == index)
        return;
    // The popups beyond this one belong to the item selected before, so they close while this one
    // stays.
    closeLevelsAbove(level + 1);
    setPopupSelection(window, index);
    MenuItemRef ref = findMenuItem(levels_[level].menu, UINT(index), MF_BYPOSITION);
    if (!ref)
        return;
    UINT flags = UINT(ref.item->flags | MF_HILITE);
    if (levels_[level].system)
        flags |= MF_SYSMENU;
    if (byMouse)
        flags |= MF_MOUSESELECT;
    WPARAM id = ref.item->isPopup() ? WPARAM(ref.item->submenu) : WPARAM(ref.item->id);
    SendMessage(owner_, WM_MENUSELECT, id, MAKELPARAM(flags, levels_[level].menu));
}

// Works on the deepest popup, the one that the keyboard moves in.
void MenuTracker::moveSelection(int step) {
    if (levels_.empty())
        return;
    size_t level = levels_.size() - 1;
    Menu* menu = menuFromHandle(levels_[level].menu);
    if (!menu || menu->items().empty())
        return;
    int count = int(menu->items().size());
    int current = popupSelection(levels_[level].window);
    // Without a selection the walk starts just outside the menu: in one of 5 items, down goes from
    // -1 to 0 and up from 5 to 4.
    int index = current < 0 ? (step > 0 ? -1 : count) : current;
    // Separators are skipped; grayed items can be selected.
    for (int tries = 0; tries < count; ++tries) {
        // Wraps at both ends. The walk makes at most one round, so a menu of nothing but
        // separators ends it without a selection.
        index = ((index + step) % count + count) % count;
        if (!menu->items()[size_t(index)].isSeparator()) {
            select(level, index, false);
            return;
        }
    }
}

void MenuTracker::openSubmenuOfSelection(bool selectFirst) {
    if (levels_.empty())
        return;
    size_t level = levels_.size() - 1;
    HWND window = levels_[level].window;
    int index = popupSelection(window);
    MenuItemRef ref = findMenuItem(levels_[level].menu, UINT(index), MF_BYPOSITION);
    if (!ref || !ref.item->isPopup() || (ref.item->flags & kUnavailable))
        return;
    RECT popup, item = popupItemOnScreen(window, index);
    GetWindowRect(window, &popup);
    // The submenu overlaps its parent a little, at the item's height.
    RECT anchor{INT(popup.left + 3), item.top, INT(popup.right - 3), item.bottom};
    // The submenu takes over the system mark of its parent, so a command in a submenu of the
    // system menu also goes out as WM_SYSCOMMAND. For a popup from 100 to 220 the anchor ends at
    // 217, which is where the submenu starts.
    if (openLevel(ref.item->submenu, index, levels_[level].system, anchor, true) && selectFirst)
        moveSelection(1);
}

// An item with a submenu is selected and opened, and the menu goes on; a choosable item stores its
// command and ends the loop. The level must be an open one, which is not checked here.
void MenuTracker::choose(size_t level, int index, bool byMouse, POINT at) {
    MenuItemRef ref = findMenuItem(levels_[level].menu, UINT(index), MF_BYPOSITION);
    if (!ref)
        return;
    if (ref.item->isPopup()) {
        select(level, index, byMouse);
        // More levels than this mean that the item's submenu is open already, since select has
        // closed those of other items; it is then left as it is.
        if (levels_.size() == level + 1)
            openSubmenuOfSelection(!byMouse);
        return;
    }
    if (!ref.item->isChoosable())
        return;
    command_ = ref.item->id;
    systemCommand_ = levels_[level].system;
    // Only a system command picked with the mouse carries the pointer's screen position; the
    // others send 0.
    commandParam_ = systemCommand_ && byMouse ? MAKELPARAM(at.x, at.y) : 0;
    done_ = true;
}

// Carries out the owner's answer to WM_MENUCHAR: the high word says what to do, the low word which
// item. A level that is not open stands for the bar, which is why onTitleChar passes the size of
// levels_.
void MenuTracker::answerMenuChar(LRESULT answer, size_t level) {
    switch (HIWORD(answer)) {
    case 1: // close the menu
        done_ = true;
        break;
    case 2: { // choose the item at LOWORD
        int index = INT(LOWORD(answer));
        if (level < levels_.size()) {
            Menu* menu = menuFromHandle(levels_[level].menu);
            // The index comes from the program, so it is checked against the menu before use.
            if (menu && index >= 0 && size_t(index) < menu->items().size()) {
                select(level, index, false);
                choose(level, index, false, POINT{0, 0});
            }
        } else {
            // An item of the bar.
            for (size_t t = 0; t < titles_.size(); ++t)
                if (!titles_[t].systemBox && titles_[t].index == index) {
                    selectTitle(int(t), false);
                    if (!dropTitle(true))
                        chooseTitle();
                    break;
                }
        }
        break;
    }
    default:
        // The owner had no use for the letter either: the menu stays open and the key only beeps.
        MessageBeep(0);
        break;
    }
}

// ---- the loop ----

MenuTracker::Hit MenuTracker::hitTest(POINT screen) const {
    Hit hit;
    // The deepest popup is tried first, because a submenu overlaps its parent and lies over it.
    for (size_t i = levels_.size(); i-- > 0;) {
        bool inside = false;
        int item = popupItemAt(levels_[i].window, screen, &inside);
        if (inside) {
            // A point inside a popup but on no item counts as an item hit too, so it doesn't fall
            // through to what lies beneath. The callers must check the index before they use it.
            hit.kind = Hit::Kind::Item;
            hit.level = i;
            hit.index = item;
            return hit;
        }
    }
    for (size_t t = 0; t < titles_.size(); ++t)
        if (PtInRect(&titles_[t].screen, screen)) {
            hit.kind = Hit::Kind::Title;
            hit.title = int(t);
            return hit;
        }
    return hit;
}

// Handles moves, presses and releases in that order, with the right button counting only if the
// options ask for it. Moves select and open, a press opens or closes, and choosing waits for the
// release.
void MenuTracker::onMouse(const MSG& msg) {
    UINT m = clientMessage(msg.message);
    POINT p = screenPoint(msg);
    Hit hit = hitTest(p);
    // A double click counts as a press, as it arrives in place of the second button-down message.
    bool down = m == WM_LBUTTONDOWN || m == WM_LBUTTONDBLCLK ||
                (options_.rightButton && (m == WM_RBUTTONDOWN || m == WM_RBUTTONDBLCLK));
    bool up = m == WM_LBUTTONUP || (options_.rightButton && m == WM_RBUTTONUP);
    bool held = GetKeyState(VK_LBUTTON) < 0 || (options_.rightButton && GetKeyState(VK_RBUTTON) < 0);

    if (m == WM_MOUSEMOVE) {
        if (hit.kind == Hit::Kind::Title) {
            // Across the titles the pointer drags the menu along, or moves
            // it once a popup is down.
            if (hit.title != selectedTitle_ && (held || dropped())) {
                if (held)
                    mouseUsed_ = true;
                selectTitle(hit.title, true);
                dropTitle(false);
            } else if (hit.title == selectedTitle_ && held && levels_.empty()) {
                dropTitle(false);
            }
        } else if (hit.kind == Hit::Kind::Item && hit.index >= 0) {
            if (held)
                mouseUsed_ = true;
            select(hit.level, hit.index, true);
            // A submenu opens under the pointer only if this popup is the deepest; otherwise the
            // item's own submenu is already down.
            if (levels_.size() == hit.level + 1)
                openSubmenuOfSelection(false);
        }
        return;
    }
    if (down) {
        // A click while Alt or F10 is down cancels the leaving, so releasing the key won't close
        // the menu.
        leaveKey_ = 0;
        if (hit.kind == Hit::Kind::Title) {
            if (hit.title == selectedTitle_ && dropped())
                return onSecondPressOnTitle(msg, p);
            selectTitle(hit.title, true);
            dropTitle(false);
            // onSecondPressOnTitle measures a double click from this time.
            options_.openTime = msg.time;
            // Cleared so that releasing the button outside right after opening leaves the menu
            // open; it closes only after a drag has touched the titles or items.
            mouseUsed_ = false;
            return;
        }
        if (hit.kind == Hit::Kind::Item) {
            mouseUsed_ = true;
            if (hit.index >= 0)
                select(hit.level, hit.index, true);
            return;
        }
        // A press outside the popups and titles ends the menu, except within the rectangle that
        // the caller asked to keep open.
        if (!PtInRect(&options_.keepOpen, p))
            done_ = true;
        return;
    }
    if (up) {
        if (hit.kind == Hit::Kind::Item) {
            if (hit.index >= 0)
                choose(hit.level, hit.index, true, p);
            return;
        }
        if (hit.kind == Hit::Kind::Title) {
            // Releasing on the title that dropped its popup leaves it open
            // for a click; a bar item without a popup is chosen.
            if (hit.title == selectedTitle_ && !titleSubmenu(hit.title))
                chooseTitle();
            return;
        }
        // After a drag over the items, releasing elsewhere closes the menu.
        if (mouseUsed_ && !PtInRect(&options_.keepOpen, p))
            done_ = true;
    }
}

// The time since opening is an unsigned difference, so it stays right when the tick count wraps:
// from 0xFFFFFFF0 to 0x10 it gives 32.
void MenuTracker::onSecondPressOnTitle(const MSG& msg, POINT at) {
    // A second press on the system box soon after the first is a double
    // click: the window closes, or an icon opens. Any other press on the
    // open title closes the menu.
    if (titles_[size_t(selectedTitle_)].systemBox && DWORD(msg.time - options_.openTime) <= GetDoubleClickTime()) {
        command_ = IsIconic(owner_) ? SC_RESTORE : SC_CLOSE;
        systemCommand_ = true;
        commandParam_ = MAKELPARAM(at.x, at.y);
    }
    // Both cases end the loop; only the double click has stored a command for finish to post.
    done_ = true;
}

void MenuTracker::onKeyDown(const MSG& msg) {
    WPARAM key = msg.wParam;
    if (key == VK_MENU || key == VK_F10) {
        // Only noted here: run leaves the menu when this key is released.
        leaveKey_ = key;
        return;
    }
    // Another key pressed in between cancels that, so letting go of Alt after Alt and a letter
    // doesn't close the menu just opened.
    leaveKey_ = 0;
    // Only meaningful while a popup is open; the cases below test levels_ before they use it.
    size_t top = levels_.empty() ? 0 : levels_.size() - 1;
    switch (key) {
    case VK_UP:
    case VK_DOWN:
        if (levels_.empty())
            dropTitle(true);
        else
            moveSelection(key == VK_UP ? -1 : 1);
        return;
    case VK_RIGHT: {
        if (levels_.empty())
            return moveTitle(1, false);
        // Right first tries the selected item's submenu. If there is none to open, it moves to the
        // next title and drops its popup, which does nothing for trackPopup, as that has no
        // titles.
        MenuItemRef ref = findMenuItem(levels_[top].menu, UINT(popupSelection(levels_[top].window)), MF_BYPOSITION);
        if (ref && ref.item->isPopup() && !(ref.item->flags & kUnavailable))
            return openSubmenuOfSelection(true);
        if (!titles_.empty())
            moveTitle(1, true);
        return;
    }
    case VK_LEFT:
        if (levels_.empty())
            return moveTitle(-1, false);
        // In a submenu, Left only goes back to the parent popup; from the first popup it moves to
        // the title before.
        if (levels_.size() > 1)
            return closeLevelsAbove(top);
        if (!titles_.empty())
            moveTitle(-1, true);
        return;
    case VK_ESCAPE:
        // One popup back; from the titles, or from TrackPopupMenu's own
        // popup, out of menu mode.
        if (levels_.empty()) {
            done_ = true;
            return;
        }
        // Takes off just the deepest popup, as top is its index. A title stays selected after its
        // last popup closes, so a second Escape is needed to leave.
        closeLevelsAbove(top);
        if (levels_.empty() && titles_.empty())
            done_ = true;
        return;
    case VK_RETURN:
        if (levels_.empty()) {
            if (!dropTitle(true))
                chooseTitle();
            return;
        }
        // With nothing selected, Enter leaves the popup as it is.
        if (int index = popupSelection(levels_[top].window); index >= 0)
            choose(top, index, false, POINT{0, 0});
        return;
    default:
        // Other keys may make characters: mnemonics arrive as WM_CHAR.
        TranslateMessage(&msg);
        return;
    }
}

void MenuTracker::onChar(const MSG& msg) {
    // Taken as an unsigned byte, because toupper must not be given a negative value, which a char
    // above 127 could be.
    BYTE raw = BYTE(msg.wParam & 0xFF);
    if (raw <= ' ')
        return;
    // The upper-case key is for comparing mnemonics; the raw character goes along for WM_MENUCHAR,
    // which passes on what was typed.
    char key = char(std::toupper(raw));
    if (!levels_.empty())
        onPopupChar(key, raw);
    else if (!titles_.empty())
        onTitleChar(key, raw);
}

void MenuTracker::onPopupChar(char key, BYTE raw) {
    size_t level = levels_.size() - 1;
    Menu* menu = menuFromHandle(levels_[level].menu);
    if (!menu || menu->items().empty())
        return;
    int matches = 0;
    int first = findMnemonic(*menu, popupSelection(levels_[level].window), key, matches);
    // A single match acts at once: a command is chosen, a popup item opens its submenu. With
    // several, the key only steps from one to the next, and Enter chooses.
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
    UINT kind = levels_[level].system ? MF_SYSMENU : MF_POPUP;
    // The owner may change the menus while it answers, so answerMenuChar checks the level and the
    // menu again.
    answerMenuChar(SendMessage(owner_, WM_MENUCHAR, raw, MAKELPARAM(kind, levels_[level].menu)), level);
}

// Works as onPopupChar does, but for the bar: a sole match drops its popup or, without one, is
// chosen, while several are only stepped through.
void MenuTracker::onTitleChar(char key, BYTE raw) {
    int matches = 0;
    int title = titleWithMnemonic(key, matches);
    if (title >= 0) {
        selectTitle(title, false);
        if (matches == 1 && !dropTitle(true))
            chooseTitle();
        return;
    }
    answerMenuChar(SendMessage(owner_, WM_MENUCHAR, raw, MAKELPARAM(0, GetMenu(owner_))), levels_.size());
}

// Handles one message a round until done_ is set. The checks come first in the round, because
// handling the message before may have destroyed windows or lost the capture.
void MenuTracker::run() {
    MSG msg;
    while (!done_) {
        if (!IsWindow(owner_) || GetCapture() != owner_)
            break; // the window went, or another modal loop took the mouse
        // The first popup was destroyed from elsewhere, so the levels no longer match what is on
        // the screen.
        if (!levels_.empty() && !IsWindow(levels_[0].window))
            break;
        // Without titles there is nothing to go back to once trackPopup's popup has closed.
        if (levels_.empty() && titles_.empty())
            break;
        // The queue is only looked at, without taking anything: if it is empty, the owner hears
        // that the menu is idle before GetMessage waits.
        if (!PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE))
            SendMessage(owner_, WM_ENTERIDLE, MSGF_MENU, LPARAM(levels_.empty() ? owner_ : levels_.back().window));
        if (!GetMessage(&msg, 0, 0, 0)) {
            // A quit request ends the menu and goes on to the program's loop.
            PostQuitMessage(INT(msg.wParam));
            break;
        }
        // Message filter hooks see the message first; one that a hook has handled goes no further.
        if (CallMsgFilter(&msg, MSGF_MENU))
            continue;
        if (isMouseMessage(msg.message)) {
            onMouse(msg);
        } else if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
            onKeyDown(msg);
        } else if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
            onChar(msg);
        } else if (msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP) {
            // Key releases belong to the menu while it is open; Alt's or
            // F10's leaves it.
            if (leaveKey_ && msg.wParam == leaveKey_)
                done_ = true;
        } else {
            // Painting, timers and the like still reach their windows, so the program keeps
            // working while the menu is open.
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    finish();
}

// Ends menu mode in a fixed order: capture, popups, marks, the closing message, and last the
// command. If the owner is gone, the stored command is dropped.
void MenuTracker::finish() {
    if (IsWindow(owner_) && GetCapture() == owner_)
        ReleaseCapture();
    closeLevelsAbove(0);
    clearMarks();
    if (!IsWindow(owner_))
        return;
    // Flags of 0xFFFF with no menu tell the owner that the menu has closed.
    SendMessage(owner_, WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0));
    // The command runs from the program's own loop, once the menu is gone.
    if (command_)
        PostMessage(owner_, systemCommand_ ? WM_SYSCOMMAND : WM_COMMAND, *command_, commandParam_);
}

// ---- entries ----

void MenuTracker::trackTitles(Start start, char key, POINT at) {
    // This first list only serves to find the title to start at; it is built again after
    // WM_INITMENU.
    collectTitles();
    int first = -1;
    bool severalWithMnemonic = false;
    switch (start) {
    case Start::FirstTitle:
        // The first bar item is preferred; the system box is taken only if the bar shows none.
        for (size_t t = 0; t < titles_.size() && first < 0; ++t)
            if (!titles_[t].systemBox)
                first = int(t);
        if (first < 0 && !titles_.empty())
            first = 0;
        break;
    case Start::SystemMenu:
        // collectTitles puts the system box first, so looking at title 0 is enough.
        if (!titles_.empty() && titles_[0].systemBox)
            first = 0;
        break;
    case Start::Mnemonic: {
        int matches = 0;
        first = titleWithMnemonic(char(std::toupper(BYTE(key))), matches);
        severalWithMnemonic = matches > 1;
        if (first < 0) {
            // No bar item has the letter: the window may answer for it.
            HMENU menu = GetMenu(owner_);
            LRESULT answer = SendMessage(owner_, WM_MENUCHAR, BYTE(key),
                                         MAKELPARAM(menu ? 0 : MF_SYSMENU, menu ? menu : systemMenu()));
            // With a bar, an answer of 2 names a bar item by its position, which must have a title
            // to be used.
            if (HIWORD(answer) == 2 && menu)
                for (size_t t = 0; t < titles_.size(); ++t)
                    if (!titles_[t].systemBox && titles_[t].index == INT(LOWORD(answer)))
                        first = int(t);
            // Beeps if still no title is found, unless the answer was 1, which asks to close
            // quietly.
            if (first < 0 && HIWORD(answer) != 1)
                MessageBeep(0);
        }
        break;
    }
    case Start::MouseOnTitle: {
        // No popup is open yet, so only a title can be hit.
        Hit hit = hitTest(at);
        if (hit.kind == Hit::Kind::Title)
            first = hit.title;
        break;
    }
    }
    if (first < 0 || !IsWindow(owner_))
        return;
    // The program may change its menus when told that they open: the
    // titles are looked up again after it.
    Title chosen = titles_[size_t(first)];
    SendMessage(owner_, WM_INITMENU, chosen.systemBox ? systemMenu() : GetMenu(owner_), 0);
    if (!IsWindow(owner_))
        return;
    collectTitles();
    first = -1;
    // Matched by kind and menu position, as the place in titles_ may have shifted. If the chosen
    // title has gone, the menu doesn't open.
    for (size_t t = 0; t < titles_.size(); ++t)
        if (titles_[t].systemBox == chosen.systemBox && titles_[t].index == chosen.index)
            first = int(t);
    if (first < 0)
        return;
    // Must come before run, which stops at once if the owner doesn't hold the capture.
    SetCapture(owner_);
    bool byMouse = start == Start::MouseOnTitle;
    selectTitle(first, byMouse);
    if (start == Start::Mnemonic) {
        // Several items with the letter: the first is only selected.
        if (!severalWithMnemonic && !dropTitle(true))
            chooseTitle();
    } else if (start != Start::FirstTitle) {
        // The mouse opens the popup with nothing selected, the keyboard with its first item.
        // FirstTitle doesn't come here: it selects the title and leaves its popup closed.
        dropTitle(!byMouse);
    }
    run();
}

// Tracks one popup without titles. The empty titles_ turns off moving between titles and makes
// Escape on the first popup end the menu.
void MenuTracker::trackPopup(HMENU menu, POINT at) {
    titles_.clear();
    SendMessage(owner_, WM_INITMENU, menu, 0);
    if (!IsWindow(owner_))
        return;
    SetCapture(owner_);
    // The anchor is a single point, so the popup starts there, or ends there when it has to open
    // upwards. If it can't open, finish still releases the capture and tells the owner that the
    // menu is over.
    if (!openLevel(menu, 0, false, RECT{at.x, at.y, at.x, at.y}, false))
        return finish();
    run();
}

} // namespace user
