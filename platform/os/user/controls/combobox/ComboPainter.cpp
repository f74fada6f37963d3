// Drawing a combo box: the frame, the drop-down button in the platform's
// look (the edit draws the field of the other kinds) and, in a drop-down
// list, the selected line in the field (drawn by the owner for an
// owner-drawn combo box, as its list's lines are).
#include "platform/os/user/controls/combobox/ComboBoxState.h"

#include <algorithm>
#include <string>

#include "platform/os/api/combobox.h"
#include "platform/os/user/controls/ControlColors.h"
#include "platform/os/user/look/LookPainter.h"
#include "platform/os/windows.h"

namespace user {

namespace {

constexpr int kTextMargin = 2;

RECT clientOf(HWND combo) {
    RECT rc{};
    GetClientRect(combo, &rc);
    return rc;
}

// The field inside the frame, left of the button.
RECT fieldRect(HWND combo) {
    RECT rc = clientOf(combo);
    RECT button = buttonRect(combo);
    return RECT{INT(rc.left + 1), INT(rc.top + 1), INT(button.left - 1), INT(rc.bottom - 1)};
}

std::string lineText(HWND list, int index) {
    LRESULT length = SendMessage(list, LB_GETTEXTLEN, WPARAM(index), 0);
    if (length < 0)
        return {};
    std::string text(size_t(length) + 1, '\0');
    LRESULT got = SendMessage(list, LB_GETTEXT, WPARAM(index), paramFromPointer(text.data()));
    text.resize(size_t(std::clamp(got, LRESULT(0), length)));
    return text;
}

void drawOwnerField(HWND combo, HDC dc, const ComboBoxState& s, RECT field, int selection) {
    HWND parent = GetParent(combo);
    if (!parent)
        return;
    DWORD data = selection >= 0 ? DWORD(SendMessage(s.list, LB_GETITEMDATA, WPARAM(selection), 0)) : 0;
    UINT state = ODS_COMBOBOXEDIT;
    if (s.focused && !s.dropped)
        state |= ODS_SELECTED | ODS_FOCUS;
    if (!IsWindowEnabled(combo))
        state |= ODS_DISABLED;
    UINT id = UINT(GetWindowWord(combo, GWW_ID));
    DRAWITEMSTRUCT dis{ODT_COMBOBOX, id, UINT(selection), ODA_DRAWENTIRE, state, combo, dc, field, data};
    INT saved = SaveDC(dc);
    IntersectClipRect(dc, field.left, field.top, field.right, field.bottom);
    SendMessage(parent, WM_DRAWITEM, WPARAM(id), paramFromPointer(&dis));
    RestoreDC(dc, saved);
}

// The selected line's text; highlighted with the focus frame while the
// combo box has the focus.
void drawTextField(HWND combo, HDC dc, const ComboBoxState& s, RECT field, int selection) {
    std::string text = selection >= 0 ? lineText(s.list, selection) : std::string();
    const bool highlighted = s.focused && !s.dropped;
    RECT inner = field;
    InflateRect(&inner, -1, -1);
    COLORREF ink = GetTextColor(dc);
    if (highlighted) {
        LookPainter(dc).fill(inner, COLOR_HIGHLIGHT);
        ink = GetSysColor(COLOR_HIGHLIGHTTEXT);
    }
    if (!IsWindowEnabled(combo))
        ink = GetSysColor(COLOR_GRAYTEXT);
    SetTextColor(dc, ink);
    SetBkMode(dc, TRANSPARENT);
    const int y = inner.top + (inner.bottom - inner.top - s.itemHeight) / 2;
    ExtTextOut(dc, INT(inner.left + kTextMargin), INT(y), ETO_CLIPPED, &inner, text.c_str(),
               UINT(std::min<size_t>(text.size(), 0x7FFF)), nullptr);
    if (highlighted)
        LookPainter(dc).focusFrame(inner);
}

} // namespace

RECT buttonRect(HWND combo) {
    RECT rc = clientOf(combo);
    ComboBoxState* s = comboState(combo);
    if (!s || s->kind == ComboKind::Simple)
        return RECT{rc.right, rc.top, rc.right, rc.top};
    const int width = GetSystemMetrics(SM_CXVSCROLL);
    return RECT{INT(std::max(int(rc.left), rc.right - width)), rc.top, rc.right,
                INT(std::min(int(rc.bottom), s->fieldHeight))};
}

void paintComboBox(HWND combo, HDC dc) {
    ComboBoxState* s = comboState(combo);
    if (!s)
        return;
    HGDIOBJ oldFont = SelectObject(dc, s->font ? HGDIOBJ(s->font) : GetStockObject(SYSTEM_FONT));
    HBRUSH background = controlColorBrush(combo, dc, CTLCOLOR_LISTBOX);
    if (!(s = comboState(combo)))
        return;
    const RECT rc = clientOf(combo);
    LookPainter look(dc);
    // The edit and the list of the simple kind cover it; painting there
    // would paint over them, which are not clipped from this DC.
    if (s->kind == ComboKind::Simple) {
        SelectObject(dc, oldFont);
        return;
    }
    RECT frame{rc.left, rc.top, rc.right, INT(std::min(int(rc.bottom), s->fieldHeight))};
    look.frame(frame, COLOR_WINDOWFRAME);
    RECT button = buttonRect(combo);
    RECT buttonFace{button.left, INT(button.top + 1), INT(button.right - 1), INT(button.bottom - 1)};
    look.verticalLine(button.left - 1, button.top, button.bottom, COLOR_WINDOWFRAME);
    look.comboButton(buttonFace, s->dropped, IsWindowEnabled(combo));
    if (s->edit) {
        SelectObject(dc, oldFont);
        return;
    }
    RECT field = fieldRect(combo);
    FillRect(dc, &field, background);
    if (s->kind == ComboKind::DropDownList) {
        // While the list is dropped the field keeps the line chosen last.
        const int selection = s->dropped ? s->committed : INT(SendMessage(s->list, LB_GETCURSEL, 0, 0));
        if ((s = comboState(combo))) {
            if (s->style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE))
                drawOwnerField(combo, dc, *s, field, selection);
            else
                drawTextField(combo, dc, *s, field, selection);
        }
    }
    SelectObject(dc, oldFont);
}

void redrawCombo(HWND combo) {
    if (!IsWindowVisible(combo))
        return;
    HDC dc = GetDC(combo);
    paintComboBox(combo, dc);
    ReleaseDC(combo, dc);
}

} // namespace user
