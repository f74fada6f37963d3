// The selection of a list box, its caret (the line with the focus frame)
// and the notifications the user's choices send.
//
// A change is drawn as the owner of a drawn box sees it: the focus frame
// comes off its line first (ODA_FOCUS), then the lines whose selection
// changed are drawn (ODA_SELECT), then the frame goes on the new caret line
// (ODA_FOCUS), so that an owner that toggles its frame stays right.
#include "platform/os/user/controls/listbox/ListBoxState.h"

#include <algorithm>
#include <vector>

#include "platform/os/api/listbox.h"
#include "platform/os/windows.h"

namespace user {

namespace {

bool isSingle(const ListBoxState& s) { return s.style.selection == SelectionKind::Single; }

// Sets the lines' selection and draws those that changed; true when any did.
bool applySelection(HWND box, const std::vector<std::pair<int, bool>>& wanted) {
    bool changed = false;
    for (auto [index, selected] : wanted) {
        ListBoxState* s = listBoxState(box);
        if (!s)
            return changed;
        if (index < 0 || size_t(index) >= s->items.size() || isLineSelected(*s, index) == selected)
            continue;
        if (isSingle(*s))
            s->selection = selected ? index : -1;
        else
            s->items[size_t(index)].selected = selected;
        changed = true;
        drawLineNow(box, index, ODA_SELECT);
    }
    return changed;
}

// The lines that must change for the selection to be exactly [first, last]
// (or to add it), selected ones to clear first.
std::vector<std::pair<int, bool>> rangeChanges(const ListBoxState& s, int first, int last, bool selected, bool only) {
    std::vector<std::pair<int, bool>> changes;
    if (first > last)
        std::swap(first, last);
    const int count = int(s.items.size());
    if (only)
        for (int i = 0; i < count; ++i)
            if ((i < first || i > last) && isLineSelected(s, i))
                changes.emplace_back(i, false);
    for (int i = std::max(first, 0); i <= last && i < count; ++i)
        if (isLineSelected(s, i) != selected)
            changes.emplace_back(i, selected);
    return changes;
}

} // namespace

bool isLineSelected(const ListBoxState& s, int index) {
    if (index < 0 || size_t(index) >= s.items.size())
        return false;
    return isSingle(s) ? s.selection == index : s.items[size_t(index)].selected;
}

void hideFocus(HWND box) {
    ListBoxState* s = listBoxState(box);
    if (!s)
        return;
    if (s->emptyFocusShown) {
        s->emptyFocusShown = false;
        drawLineNow(box, -1, ODA_FOCUS);
        return;
    }
    if (s->focusShown < 0)
        return;
    int line = s->focusShown;
    s->focusShown = -1;
    if (size_t(line) < s->items.size())
        drawLineNow(box, line, ODA_FOCUS);
}

void showFocus(HWND box) {
    ListBoxState* s = listBoxState(box);
    if (!s || !s->focused || s->focusShown >= 0 || s->emptyFocusShown)
        return;
    if (s->items.empty()) {
        s->emptyFocusShown = true;
        drawLineNow(box, -1, ODA_FOCUS);
    } else if (s->caret >= 0) {
        s->focusShown = s->caret;
        drawLineNow(box, s->caret, ODA_FOCUS);
    }
}

void selectOnly(HWND box, int index) {
    ListBoxState* s = listBoxState(box);
    if (!s)
        return;
    if (isSingle(*s)) {
        if (s->selection != index)
            applySelection(box, {{s->selection, false}, {index, true}});
        return;
    }
    applySelection(box, rangeChanges(*s, index, index, index >= 0, true));
}

void setLineSelected(HWND box, int index, bool selected) { applySelection(box, {{index, selected}}); }

void selectRange(HWND box, int first, int last, bool selected, bool only) {
    if (ListBoxState* s = listBoxState(box))
        applySelection(box, rangeChanges(*s, first, last, selected, only));
}

void moveCaret(HWND box, int index) {
    ListBoxState* s = listBoxState(box);
    if (!s || index < 0 || size_t(index) >= s->items.size() || index == s->caret)
        return;
    hideFocus(box);
    if (!(s = listBoxState(box)))
        return;
    s->caret = index;
    showFocus(box);
}

void userMoveTo(HWND box, int index, UserMove how, bool fromMouse) {
    ListBoxState* s = listBoxState(box);
    if (!s || index < 0 || size_t(index) >= s->items.size())
        return;
    if (s->caret != index)
        hideFocus(box);
    if (!(s = listBoxState(box)))
        return;
    bool changed = false;
    switch (s->style.selection) {
    case SelectionKind::Single:
        if (s->selection != index)
            changed = applySelection(box, {{s->selection, false}, {index, true}});
        break;
    case SelectionKind::Multiple:
        if (fromMouse)
            changed = applySelection(box, {{index, !isLineSelected(*s, index)}});
        break;
    case SelectionKind::Extended:
        if (how.toggle) {
            if (fromMouse) {
                s->anchor = index;
                changed = applySelection(box, {{index, !isLineSelected(*s, index)}});
            }
        } else if (how.extend) {
            int from = s->anchor >= 0 ? s->anchor : (s->caret >= 0 ? s->caret : index);
            changed = applySelection(box, rangeChanges(*s, from, index, true, true));
        } else {
            s->anchor = index;
            changed = applySelection(box, rangeChanges(*s, index, index, true, true));
        }
        break;
    }
    if (!(s = listBoxState(box)))
        return;
    if (size_t(index) < s->items.size())
        s->caret = index;
    if (s->style.selection != SelectionKind::Extended)
        s->anchor = s->caret;
    scrollIntoView(box, s->caret);
    showFocus(box);
    if (changed)
        notifyParent(box, LBN_SELCHANGE);
}

void notifyParent(HWND box, int code) {
    ListBoxState* s = listBoxState(box);
    if (!s)
        return;
    if ((code == LBN_SELCHANGE || code == LBN_DBLCLK || code == LBN_SELCANCEL) && !s->style.notify && !s->combo)
        return;
    HWND target = s->combo ? s->combo : GetParent(box);
    if (target)
        SendMessage(target, WM_COMMAND, WPARAM(GetWindowWord(box, GWW_ID)), MAKELPARAM(box, WORD(code)));
}

} // namespace user
