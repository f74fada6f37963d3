// The keyboard and the mouse in a list box: moving through the lines by
// arrows, pages, Home and End, the first letter of a line, Space in boxes
// of several selections; clicks, drags that scroll past the edges, and
// double clicks. The dropped list of a combo box follows the mouse instead
// (see trackDroppedList).
#include "platform/os/user/controls/listbox/ListBoxState.h"

#include <algorithm>

#include "platform/os/api/listbox.h"
#include "platform/os/user/controls/combobox/ComboBox.h"
#include "platform/os/user/controls/listbox/ListBox.h"
#include "platform/os/windows.h"

namespace user {

namespace {

// While the mouse drags past the top or bottom, the box scrolls a line
// this often.
constexpr UINT kDragScrollTimer = 1;
constexpr UINT kDragScrollInterval = 100;

bool keyHeld(INT vk) { return GetKeyState(vk) < 0; }

// The owner's answer to WM_VKEYTOITEM or WM_CHARTOITEM: -2 done, -1 the
// box's own handling, else the line to go to.
int askOwnerForKey(HWND box, UINT msg, WPARAM key) {
    ListBoxState* s = listBoxState(box);
    if (!s)
        return -2;
    ListOwner owner = listOwner(box);
    if (!owner.window)
        return -1;
    LRESULT r = SendMessage(owner.window, msg, key, MAKELPARAM(box, WORD(std::max(s->caret, 0))));
    return INT(LOWORD(r));
}

// The line a drag at pt reaches: the one under it, or the next one past the
// edge it has gone over.
int lineForDrag(HWND box, const ListBoxState& s, POINT pt) {
    const int count = int(s.items.size());
    if (count == 0)
        return -1;
    if (pt.y < 0)
        return std::max(0, s.top - 1);
    if (pt.y >= clientHeight(box))
        return std::min(count - 1, s.top + linesPerPage(box, s));
    POINT inside{INT(std::clamp(int(pt.x), 0, std::max(0, clientWidth(box) - 1))), pt.y};
    int index = lineAt(box, s, inside);
    return index >= 0 ? index : count - 1;
}

void dragTo(HWND box, POINT pt) {
    ListBoxState* s = listBoxState(box);
    if (!s)
        return;
    int index = lineForDrag(box, *s, pt);
    if (index < 0 || index == s->caret)
        return;
    switch (s->style.selection) {
    case SelectionKind::Single:
        userMoveTo(box, index, {}, false);
        break;
    case SelectionKind::Extended:
        userMoveTo(box, index, UserMove{true, false}, false);
        break;
    case SelectionKind::Multiple:
        moveCaret(box, index);
        scrollIntoView(box, index);
        break;
    }
}

// The line under the mouse in a dropped list, highlighted without telling
// anyone: the combo box decides when it is chosen.
void highlight(HWND box, int index) {
    ListBoxState* s = listBoxState(box);
    if (!s || index < 0 || size_t(index) >= s->items.size())
        return;
    selectOnly(box, index);
    if ((s = listBoxState(box)))
        s->caret = index;
    scrollIntoView(box, index);
}

bool insideClient(HWND box, POINT pt) {
    return pt.x >= 0 && pt.y >= 0 && pt.x < clientWidth(box) && pt.y < clientHeight(box);
}

} // namespace

void listKeyDown(HWND box, WPARAM key) {
    ListBoxState* s = listBoxState(box);
    if (!s)
        return;
    if (s->style.wantKeyboard && !s->combo) {
        int answer = askOwnerForKey(box, WM_VKEYTOITEM, key);
        if (answer == -2 || !(s = listBoxState(box)))
            return;
        if (answer >= 0) {
            userMoveTo(box, answer, {}, false);
            return;
        }
    }
    const int count = int(s->items.size());
    if (count == 0)
        return;
    const bool extended = s->style.selection == SelectionKind::Extended;
    const UserMove how{keyHeld(VK_SHIFT) && extended,
                       keyHeld(VK_CONTROL) && s->style.selection != SelectionKind::Single};
    const int caret = std::max(s->caret, 0);
    const int page = linesPerPage(box, *s);
    const int lastShown = s->top + page - 1;
    // A single-selection box without a selection selects its caret line
    // first.
    const bool fresh = s->style.selection == SelectionKind::Single && s->selection < 0;
    int target;
    switch (key) {
    case VK_UP:
    case VK_LEFT:
        target = fresh ? caret : caret - 1;
        break;
    case VK_DOWN:
    case VK_RIGHT:
        target = fresh ? caret : caret + 1;
        break;
    case VK_PRIOR:
        target = caret > s->top ? s->top : caret - std::max(1, page - 1);
        break;
    case VK_NEXT:
        target = caret < lastShown ? lastShown : caret + std::max(1, page - 1);
        break;
    case VK_HOME:
        target = 0;
        break;
    case VK_END:
        target = count - 1;
        break;
    case VK_SPACE:
        if (s->style.selection != SelectionKind::Single)
            userMoveTo(box, caret, UserMove{keyHeld(VK_SHIFT) && extended, keyHeld(VK_CONTROL) || !extended}, true);
        return;
    default:
        return;
    }
    userMoveTo(box, std::clamp(target, 0, count - 1), how, false);
}

void listCharacter(HWND box, char c) {
    ListBoxState* s = listBoxState(box);
    if (!s || uint8_t(c) < 0x20 || (c == ' ' && s->style.selection != SelectionKind::Single))
        return;
    int target;
    if (!s->style.hasStrings) {
        if (!s->style.wantKeyboard || s->combo)
            return;
        target = askOwnerForKey(box, WM_CHARTOITEM, WPARAM(uint8_t(c)));
    } else {
        target = lineStartingWith(*s, s->caret, c);
    }
    if (target >= 0)
        userMoveTo(box, target, {}, false);
}

void listMouseDown(HWND box, POINT pt, bool doubleClick) {
    ListBoxState* s = listBoxState(box);
    if (!s)
        return;
    // The list of a simple combo box leaves the focus to the combo.
    HWND focusTo = s->combo ? s->combo : box;
    if (GetFocus() != focusTo && !(s->combo && IsChild(s->combo, GetFocus())))
        SetFocus(focusTo);
    if (!(s = listBoxState(box)))
        return;
    const bool extended = s->style.selection == SelectionKind::Extended;
    const UserMove how{keyHeld(VK_SHIFT) && extended, keyHeld(VK_CONTROL) && extended};
    SetCapture(box);
    s->tracking = true;
    s->lastMouse = pt;
    SetTimer(box, kDragScrollTimer, kDragScrollInterval, nullptr);
    int index = lineAt(box, *s, pt);
    if (index < 0)
        return;
    if (!(doubleClick && s->style.selection == SelectionKind::Multiple))
        userMoveTo(box, index, how, true);
    if (doubleClick)
        notifyParent(box, LBN_DBLCLK);
}

void listMouseMove(HWND box, POINT pt) {
    ListBoxState* s = listBoxState(box);
    if (!s || !s->tracking)
        return;
    s->lastMouse = pt;
    dragTo(box, pt);
}

void listTimer(HWND box) {
    ListBoxState* s = listBoxState(box);
    if (!s)
        return;
    if (!s->tracking && !(s->dropped && s->droppedPressed)) {
        KillTimer(box, kDragScrollTimer);
        return;
    }
    // Only a mouse held past the top or the bottom scrolls on.
    if (s->lastMouse.y >= 0 && s->lastMouse.y < clientHeight(box))
        return;
    if (s->dropped)
        highlight(box, lineForDrag(box, *s, s->lastMouse));
    else
        dragTo(box, s->lastMouse);
}

void listMouseUp(HWND box, POINT) { endTracking(box); }

void endTracking(HWND box) {
    ListBoxState* s = listBoxState(box);
    if (!s || !s->tracking)
        return;
    s->tracking = false;
    KillTimer(box, kDragScrollTimer);
    if (GetCapture() == box)
        ReleaseCapture();
}

void trackDroppedList(HWND list, bool pressed) {
    ListBoxState* s = listBoxState(list);
    if (!s)
        return;
    s->dropped = true;
    s->droppedPressed = pressed;
    s->lastMouse = POINT{0, 0};
    SetCapture(list);
    SetTimer(list, kDragScrollTimer, kDragScrollInterval, nullptr);
}

void stopTrackingDroppedList(HWND list) {
    ListBoxState* s = listBoxState(list);
    if (!s || !s->dropped)
        return;
    s->dropped = false;
    s->droppedPressed = false;
    KillTimer(list, kDragScrollTimer);
    if (GetCapture() == list)
        ReleaseCapture();
}

void droppedMouseMove(HWND box, POINT pt) {
    ListBoxState* s = listBoxState(box);
    if (!s)
        return;
    s->lastMouse = pt;
    if (insideClient(box, pt))
        highlight(box, lineAt(box, *s, pt));
    else if (s->droppedPressed && pt.x >= 0 && pt.x < clientWidth(box))
        highlight(box, lineForDrag(box, *s, pt));
}

void droppedMouseDown(HWND box, POINT pt) {
    ListBoxState* s = listBoxState(box);
    if (!s)
        return;
    if (insideClient(box, pt)) {
        s->droppedPressed = true;
        s->lastMouse = pt;
        highlight(box, lineAt(box, *s, pt));
        return;
    }
    // The list's own scroll bar works as it does anywhere; the capture comes
    // back once the bar is done with the mouse.
    POINT screen = pt;
    ClientToScreen(box, &screen);
    INT hit = INT(SendMessage(box, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)));
    if (hit == HTVSCROLL || hit == HTHSCROLL) {
        ReleaseCapture();
        SendMessage(box, WM_NCLBUTTONDOWN, WPARAM(hit), MAKELPARAM(screen.x, screen.y));
        if ((s = listBoxState(box)) && s->dropped)
            SetCapture(box);
        return;
    }
    comboListEnded(s->combo, false);
}

void droppedMouseUp(HWND box, POINT pt) {
    ListBoxState* s = listBoxState(box);
    if (!s)
        return;
    s->droppedPressed = false;
    if (!insideClient(box, pt))
        return;
    int index = lineAt(box, *s, pt);
    if (index < 0)
        return;
    highlight(box, index);
    if ((s = listBoxState(box)) && s->dropped)
        comboListEnded(s->combo, true);
}

} // namespace user
