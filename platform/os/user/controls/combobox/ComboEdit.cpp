// The edit control of the simple and drop-down kinds: a real "edit" child
// the combo box owns. Typing in it selects the first line that begins with
// its text; a line chosen in the list puts its text there.
#include "platform/os/user/controls/combobox/ComboBoxState.h"

#include <algorithm>
#include <string>

#include "platform/os/api/combobox.h"
#include "platform/os/api/edit.h"
#include "platform/os/user/controls/edit/Edit.h"
#include "platform/os/windows.h"

namespace user {

namespace {

// Whether the list's lines have texts to put in the edit: an owner-drawn
// list without CBS_HASSTRINGS keeps only its item data.
bool linesHaveText(const ComboBoxState& s) {
    return !(s.style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) || (s.style & CBS_HASSTRINGS);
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

// Writes the edit's text without the parent taking it for typing.
LRESULT writeEdit(HWND combo, HWND edit, const char* text) {
    if (ComboBoxState* s = comboState(combo))
        s->fillingEdit = true;
    LRESULT r = SendMessage(edit, WM_SETTEXT, 0, paramFromPointer(text));
    if (ComboBoxState* s = comboState(combo))
        s->fillingEdit = false;
    return r;
}

// The user changed the edit's text: the first line beginning with it is
// selected, none when it is empty or no line begins with it.
void matchTypedText(HWND combo) {
    ComboBoxState* s = comboState(combo);
    if (!s || !s->list)
        return;
    HWND list = s->list;
    const std::string text = comboEditText(combo);
    int index = -1;
    if (!text.empty() && linesHaveText(*s))
        index = INT(SendMessage(list, LB_FINDSTRING, WPARAM(-1), paramFromPointer(text.c_str())));
    SendMessage(list, LB_SETCURSEL, WPARAM(index), 0);
    if (index >= 0)
        SendMessage(list, LB_SETCARETINDEX, WPARAM(index), 0);
    if ((s = comboState(combo)) && s->dropped)
        s->committed = index;
}

} // namespace

bool makeComboEdit(HWND combo, const char* text, HINSTANCE instance) {
    ComboBoxState* s = comboState(combo);
    if (!s)
        return false;
    DWORD style = WS_CHILD | WS_VISIBLE;
    if (s->style & CBS_AUTOHSCROLL)
        style |= ES_AUTOHSCROLL;
    if (s->style & CBS_OEMCONVERT)
        style |= ES_OEMCONVERT;
    if (s->kind == ComboKind::Simple)
        style |= WS_BORDER;
    HWND edit =
        CreateWindow(kEditClass, text ? text : "", style, 0, 0, 0, 0, combo, HMENU(kComboEditId), instance, nullptr);
    if (!(s = comboState(combo)) || !edit)
        return false;
    s->edit = edit;
    if (s->font)
        SendMessage(edit, WM_SETFONT, s->font, FALSE);
    return true;
}

void placeComboEdit(HWND combo) {
    ComboBoxState* s = comboState(combo);
    if (!s || !s->edit)
        return;
    RECT rc{};
    GetClientRect(combo, &rc);
    const int height = std::min(int(rc.bottom), s->fieldHeight);
    if (s->kind == ComboKind::Simple) {
        MoveWindow(s->edit, 0, 0, rc.right, INT(height), TRUE);
        return;
    }
    RECT button = buttonRect(combo);
    MoveWindow(s->edit, 1, 1, INT(std::max(0, int(button.left) - 2)), INT(std::max(0, height - 2)), TRUE);
}

void comboEditNotification(HWND combo, WORD code) {
    ComboBoxState* s = comboState(combo);
    if (!s)
        return;
    switch (code) {
    case EN_SETFOCUS:
        comboFocusChanged(combo, true);
        break;
    case EN_KILLFOCUS: {
        // The focus is already where it went.
        HWND now = GetFocus();
        if (now != combo && now != s->list)
            comboFocusChanged(combo, false);
        break;
    }
    case EN_UPDATE:
        if (!s->fillingEdit)
            notifyComboParent(combo, CBN_EDITUPDATE);
        break;
    case EN_CHANGE:
        if (s->fillingEdit)
            break;
        matchTypedText(combo);
        notifyComboParent(combo, CBN_EDITCHANGE);
        break;
    case EN_ERRSPACE:
        notifyComboParent(combo, CBN_ERRSPACE);
        break;
    default:
        break;
    }
}

void fillEditWithLine(HWND combo, int index) {
    ComboBoxState* s = comboState(combo);
    if (!s || !s->edit || !s->list || !linesHaveText(*s))
        return;
    HWND edit = s->edit;
    const std::string text = index >= 0 ? lineText(s->list, index) : std::string();
    writeEdit(combo, edit, text.c_str());
    if (IsWindow(edit))
        SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
}

LRESULT setComboEditText(HWND combo, const char* text) {
    ComboBoxState* s = comboState(combo);
    if (!s || !s->edit)
        return FALSE;
    return writeEdit(combo, s->edit, text);
}

LRESULT comboEditMessage(HWND combo, UINT msg, WPARAM wParam, LPARAM lParam) {
    ComboBoxState* s = comboState(combo);
    if (!s || !s->edit)
        return CB_ERR;
    switch (msg) {
    case CB_LIMITTEXT:
        SendMessage(s->edit, EM_LIMITTEXT, wParam, 0);
        return TRUE;
    case CB_GETEDITSEL:
        return SendMessage(s->edit, EM_GETSEL, 0, 0);
    case CB_SETEDITSEL:
        SendMessage(s->edit, EM_SETSEL, 0, lParam);
        return TRUE;
    default:
        return CB_ERR;
    }
}

std::string comboEditText(HWND combo) {
    ComboBoxState* s = comboState(combo);
    if (!s || !s->edit)
        return {};
    HWND edit = s->edit;
    LRESULT length = SendMessage(edit, WM_GETTEXTLENGTH, 0, 0);
    if (length <= 0)
        return {};
    std::string text(size_t(length) + 1, '\0');
    LRESULT got = SendMessage(edit, WM_GETTEXT, WPARAM(text.size()), paramFromPointer(text.data()));
    text.resize(size_t(std::clamp(got, LRESULT(0), length)));
    return text;
}

} // namespace user
