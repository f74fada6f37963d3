// The dropped list of a combo box: where it shows, dropping it, and closing
// it with or without the user's choice.
#include "platform/os/user/controls/combobox/ComboBoxState.h"

#include <algorithm>

#include "platform/os/api/combobox.h"
#include "platform/os/user/controls/listbox/ListBox.h"
#include "platform/os/windows.h"

namespace user {

namespace {

int listSelection(HWND list) { return INT(SendMessage(list, LB_GETCURSEL, 0, 0)); }

// The list shows at least one whole line, and whole lines only unless
// CBS_NOINTEGRALHEIGHT or its lines have heights of their own.
int droppedListHeight(const ComboBoxState& s) {
    const int border = 2;
    const int line = std::max(1, int(INT(SendMessage(s.list, LB_GETITEMHEIGHT, 0, 0))));
    int inside = std::max(s.droppedHeight - s.fieldHeight - border, line);
    if (!(s.style & (CBS_NOINTEGRALHEIGHT | CBS_OWNERDRAWVARIABLE)))
        inside -= inside % line;
    return inside + border;
}

} // namespace

RECT droppedListRect(HWND combo) {
    ComboBoxState* s = comboState(combo);
    RECT window{};
    GetWindowRect(combo, &window);
    if (!s || !s->list)
        return window;
    const int height = droppedListHeight(*s);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    RECT r{window.left, window.bottom, window.right, INT(std::min(window.bottom + height, 0x7FFF))};
    // Above the field when the screen ends too soon below it, and there is
    // more room above.
    if (r.bottom > screenHeight && window.top - height >= 0)
        r = RECT{window.left, INT(window.top - height), window.right, window.top};
    return r;
}

void dropDown(HWND combo, bool pressed) {
    ComboBoxState* s = comboState(combo);
    if (!s || s->kind == ComboKind::Simple || s->dropped || !s->list)
        return;
    notifyComboParent(combo, CBN_DROPDOWN);
    if (!(s = comboState(combo)) || s->dropped || !s->list || !IsWindowEnabled(combo))
        return;
    s->committed = listSelection(s->list);
    RECT r = droppedListRect(combo);
    s->dropped = true;
    HWND list = s->list;
    SetWindowPos(list, HWND_TOPMOST, r.left, r.top, INT(r.right - r.left), INT(r.bottom - r.top),
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    if (!(s = comboState(combo)) || !s->dropped)
        return;
    if (s->committed >= 0)
        SendMessage(list, LB_SETCARETINDEX, WPARAM(s->committed), 0);
    trackDroppedList(list, pressed);
    redrawCombo(combo);
}

void closeUp(HWND combo, bool chosen) {
    ComboBoxState* s = comboState(combo);
    if (!s || !s->dropped)
        return;
    s->dropped = false;
    HWND list = s->list;
    const int before = s->committed;
    stopTrackingDroppedList(list);
    ShowWindow(list, SW_HIDE);
    if (!chosen)
        SendMessage(list, LB_SETCURSEL, WPARAM(INT(before)), 0);
    const int after = listSelection(list);
    // The edit shows the line chosen by the mouse; the lines gone to by
    // key are there already, and a cancelled drop leaves what was typed.
    if (chosen && after >= 0)
        fillEditWithLine(combo, after);
    redrawCombo(combo);
    notifyComboParent(combo, chosen ? CBN_SELENDOK : CBN_SELENDCANCEL);
    notifyComboParent(combo, CBN_CLOSEUP);
    if (after != before && comboState(combo))
        notifyComboParent(combo, CBN_SELCHANGE);
}

} // namespace user
