// The "combobox" class's window procedure: the CB_ messages, which its
// list box answers for the most part, the keyboard and the mouse of the
// field, and the notifications of its list.
#include "platform/os/user/controls/combobox/ComboBox.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/os/api/combobox.h"
#include "platform/os/user/controls/combobox/ComboBoxState.h"
#include "platform/os/user/controls/listbox/ListBox.h"
#include "platform/os/user/paint/PaintInPaintDC.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/windows.h"

namespace user {

// Runs a combo box as a thin shell around a list box and, except in the drop-down list kind, an
// edit. CB_ messages are mostly translated into LB_ messages for the list, while keys and clicks
// on the field open, close or move through it. The list's notifications come back as WM_COMMAND,
// update the field and go on to the parent as CBN_ codes. While the list is dropped, the state's
// committed line, and not the list's own selection, is what the program is told. Messages sent
// along the way may destroy the combo box, so much of the code calls comboState again before it
// goes on.
ComboBoxState* comboState(HWND combo) { return findWindowState<ComboBoxState>(combo); }

namespace {

// The child id of a combo box's list.
constexpr WORD kListId = 1000;

// The kind is in the low two bits of the style. A value that is neither of the drop-down kinds, 0
// included, counts as simple.
ComboKind kindOf(DWORD style) {
    switch (style & 3) {
    case CBS_DROPDOWN:
        return ComboKind::DropDown;
    case CBS_DROPDOWNLIST:
        return ComboKind::DropDownList;
    default:
        return ComboKind::Simple;
    }
}

bool isDropping(const ComboBoxState& s) { return s.kind != ComboKind::Simple; }
bool isOwnerDrawn(const ComboBoxState& s) { return s.style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE); }

// Without a list the answer is CB_ERR, which is -1, so listSelection then reads as "nothing
// selected".
LRESULT toList(HWND combo, UINT msg, WPARAM wParam, LPARAM lParam) {
    ComboBoxState* s = comboState(combo);
    return s && s->list ? SendMessage(s->list, msg, wParam, lParam) : LRESULT(CB_ERR);
}

int listSelection(HWND combo) { return INT(toList(combo, LB_GETCURSEL, 0, 0)); }

// Measures in the window's own DC and puts the old font back before releasing it. The result is at
// least 1, even if the metrics stay zero.
int fontHeight(HWND combo, HFONT font) {
    HDC dc = GetDC(combo);
    HGDIOBJ old = SelectObject(dc, font ? HGDIOBJ(font) : GetStockObject(SYSTEM_FONT));
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(combo, dc);
    return std::max(1, int(tm.tmHeight));
}

// The owner's height for the selection field of an owner-drawn combo box
// (itemID -1).
int measureField(HWND combo, int proposed) {
    HWND parent = GetParent(combo);
    if (!parent)
        return proposed;
    RECT rc{};
    GetClientRect(combo, &rc);
    UINT id = UINT(GetWindowWord(combo, GWW_ID));
    // The proposed height is already filled in, so a parent that leaves the structure alone keeps
    // it.
    MEASUREITEMSTRUCT mis{ODT_COMBOBOX, id, UINT(-1), UINT(std::max(0, int(rc.right))), UINT(proposed), 0};
    SendMessage(parent, WM_MEASUREITEM, WPARAM(id), paramFromPointer(&mis));
    // An answer of 0 becomes 1, and 300 becomes 255.
    return std::clamp(int(mis.itemHeight), 1, 255);
}

DWORD listStyleFor(const ComboBoxState& s) {
    // Works from the style saved at WM_NCCREATE, since the window's own WS_VSCROLL has been taken
    // away by then.
    DWORD style = LBS_NOTIFY | WS_BORDER | (s.style & WS_VSCROLL);
    // A dropped list must be able to reach beyond the combo box and its parent, so it is a popup.
    // The simple kind's list stays inside as a visible child.
    style |= s.kind == ComboKind::Simple ? DWORD(WS_CHILD | WS_VISIBLE) : DWORD(WS_POPUP);
    if (s.style & CBS_SORT)
        style |= LBS_SORT;
    if (s.style & CBS_HASSTRINGS)
        style |= LBS_HASSTRINGS;
    if (s.style & CBS_OWNERDRAWFIXED)
        style |= LBS_OWNERDRAWFIXED;
    if (s.style & CBS_OWNERDRAWVARIABLE)
        style |= LBS_OWNERDRAWVARIABLE;
    // The simple kind's list fills the exact room below the field, so its height must not be
    // rounded to whole lines.
    if ((s.style & CBS_NOINTEGRALHEIGHT) || s.kind == ComboKind::Simple)
        style |= LBS_NOINTEGRALHEIGHT;
    return style;
}

// The field, the list of the simple kind below it, and the window's own
// height, which in the drop-down kinds is the field's alone.
void layout(HWND combo) {
    ComboBoxState* s = comboState(combo);
    // The SetWindowPos below sends WM_SIZE, which calls layout again; the flag ends that inner
    // call. It also tells WM_WINDOWPOSCHANGING that the new height is the combo's own doing and
    // not a dropped height from the program.
    if (!s || s->sizing)
        return;
    RECT rc{};
    GetClientRect(combo, &rc);
    s->sizing = true;
    if (isDropping(*s)) {
        RECT window{};
        GetWindowRect(combo, &window);
        if (window.bottom - window.top != s->fieldHeight)
            SetWindowPos(combo, 0, 0, 0, window.right - window.left, INT(s->fieldHeight),
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // The hidden list keeps its dropped size, so that what it scrolls
        // to meanwhile is what shows when it drops.
        if ((s = comboState(combo)) && s->list && !s->dropped) {
            RECT r = droppedListRect(combo);
            SetWindowPos(s->list, 0, 0, 0, INT(r.right - r.left), INT(r.bottom - r.top),
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    } else if (s->list) {
        // With a client height of 100 and a field of 20, the list gets 80 pixels starting at 20. A
        // window lower than its field gives the list no height instead of a negative one.
        MoveWindow(s->list, 0, INT(s->fieldHeight), rc.right, INT(std::max(0, rc.bottom - s->fieldHeight)), TRUE);
    }
    if ((s = comboState(combo)))
        s->sizing = false;
    placeComboEdit(combo);
}

// Builds the parts in a fixed order: the heights first, since the list is placed by them, then the
// list, then the edit, and the layout last. A false result makes WM_CREATE fail.
bool create(HWND combo, const CREATESTRUCT& cs) {
    ComboBoxState* s = comboState(combo);
    if (!s)
        return false;
    // The height given at creation counts as the height with the list dropped. layout later
    // shrinks a drop-down window to its field.
    s->droppedHeight = cs.cy;
    int height = fontHeight(combo, 0);
    if (isOwnerDrawn(*s))
        height = measureField(combo, height);
    // Measuring may have sent WM_MEASUREITEM to the parent, so the state is looked up again before
    // it is written.
    if (!(s = comboState(combo)))
        return false;
    s->itemHeight = height;
    s->fieldHeight = height + 2 * kFieldFrame;
    // While CreateWindowEx runs, the list already exists but s->list is not set yet.
    // comboIsMakingList reports this span.
    s->makingList = true;
    const bool child = s->kind == ComboKind::Simple;
    HWND list = CreateWindowEx(child ? 0 : WS_EX_TOPMOST, kComboListClass, "", listStyleFor(*s), 0,
                               INT(child ? s->fieldHeight : 0), cs.cx,
                               INT(child ? std::max(0, cs.cy - s->fieldHeight) : s->fieldHeight), combo,
                               child ? HMENU(kListId) : HMENU(0), cs.hInstance, comboListCreationParam(combo));
    if (!(s = comboState(combo)))
        return false;
    s->makingList = false;
    s->list = list;
    if (!list)
        return false;
    if (s->kind != ComboKind::DropDownList) {
        // lpszName may hold a resource number instead of a pointer. That is taken as an empty text
        // and not read.
        const char* text = cs.lpszName && !IS_INTRESOURCE(cs.lpszName) ? cs.lpszName : "";
        if (!makeComboEdit(combo, text, cs.hInstance))
            return false;
    }
    layout(combo);
    return true;
}

// Hands the font to the list and the edit without a redraw of their own, then works out the field
// height again. The state is looked up after each message, as its receiver could have ended the
// combo box.
void setFont(HWND combo, HFONT font, bool redraw) {
    ComboBoxState* s = comboState(combo);
    if (!s)
        return;
    s->font = font;
    if (s->list)
        SendMessage(s->list, WM_SETFONT, font, FALSE);
    if ((s = comboState(combo)) && s->edit)
        SendMessage(s->edit, WM_SETFONT, font, FALSE);
    if (!(s = comboState(combo)))
        return;
    // An owner-drawn combo box keeps the height its owner gave, whatever the font.
    if (!isOwnerDrawn(*s)) {
        s->itemHeight = fontHeight(combo, font);
        s->fieldHeight = s->itemHeight + 2 * kFieldFrame;
    }
    layout(combo);
    if (redraw)
        InvalidateRect(combo, nullptr, TRUE);
}

// The user moved the list's selection (by key, or by click in the simple
// kind): the field shows it, and the parent hears of it.
void listSelectionChanged(HWND combo) {
    ComboBoxState* s = comboState(combo);
    if (!s)
        return;
    // CB_GETCURSEL answers with committed while the list is dropped, so it has to be up to date
    // before the parent hears CBN_SELCHANGE below.
    if (s->dropped)
        s->committed = listSelection(combo);
    if (s->edit)
        fillEditWithLine(combo, listSelection(combo));
    redrawCombo(combo);
    notifyComboParent(combo, CBN_SELCHANGE);
}

void listNotification(HWND combo, WORD code) {
    // Translates the list's notifications for the parent; codes without a case here go no further.
    switch (INT(code)) {
    case LBN_SELCHANGE:
        listSelectionChanged(combo);
        break;
    case LBN_DBLCLK:
        notifyComboParent(combo, CBN_DBLCLK);
        break;
    case LBN_ERRSPACE:
        notifyComboParent(combo, CBN_ERRSPACE);
        break;
    default:
        break;
    }
}

void toggleDropDown(HWND combo) {
    ComboBoxState* s = comboState(combo);
    if (!s || !isDropping(*s))
        return;
    // Closing this way accepts the line gone to, as Enter does.
    if (s->dropped)
        closeUp(combo, true);
    else
        dropDown(combo, false);
}

// F4 counts only as a plain WM_KEYDOWN. With Alt held it comes as WM_SYSKEYDOWN and is left alone,
// so Alt+F4 can still close the window.
bool isDropKey(UINT msg, WPARAM key) {
    if (key == VK_F4)
        return msg == WM_KEYDOWN;
    return msg == WM_SYSKEYDOWN && (key == VK_DOWN || key == VK_UP);
}

// Keys of the field: F4 and Alt+Down drop and close, Enter and Escape close
// a dropped list, the others move through the list.
bool fieldKey(HWND combo, UINT msg, WPARAM key) {
    ComboBoxState* s = comboState(combo);
    if (!s)
        return false;
    // Tested before the filter on WM_KEYDOWN, because Alt+Down and Alt+Up come as WM_SYSKEYDOWN.
    if (isDropKey(msg, key)) {
        toggleDropDown(combo);
        return true;
    }
    if (msg != WM_KEYDOWN)
        return false;
    if (s->dropped && (key == VK_RETURN || key == VK_ESCAPE)) {
        closeUp(combo, key == VK_RETURN);
        return true;
    }
    // Tab takes the line gone to and moves on, as it would from a closed
    // combo box.
    if (s->dropped && key == VK_TAB) {
        closeUp(combo, true);
        // A negative GetKeyState means Shift is held; the 1 then asks the dialog for the previous
        // control instead of the next.
        if (HWND parent = GetParent(combo))
            SendMessage(parent, WM_NEXTDLGCTL, WPARAM(GetKeyState(VK_SHIFT) < 0 ? 1 : 0), 0);
        return true;
    }
    // In an edit the keys along the line are the edit's.
    if (s->edit && key != VK_UP && key != VK_DOWN && key != VK_PRIOR && key != VK_NEXT)
        return false;
    switch (key) {
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END:
        toList(combo, WM_KEYDOWN, key, 0);
        return true;
    default:
        return false;
    }
}

// A press gives the focus to the edit if there is one, or else to the combo box. The focus change
// runs other handlers, so the state is looked up again before dropping the list.
void fieldMouseDown(HWND combo, POINT pt) {
    ComboBoxState* s = comboState(combo);
    if (!s)
        return;
    if (GetFocus() != combo && !(s->edit && GetFocus() == s->edit))
        SetFocus(s->edit ? s->edit : combo);
    if (!(s = comboState(combo)) || !isDropping(*s) || s->dropped)
        return;
    RECT button = buttonRect(combo);
    // Without an edit the whole field opens the list. With one, only the button does, since a
    // click elsewhere is not meant to open it.
    if (s->kind == ComboKind::DropDownList || PtInRect(&button, pt))
        dropDown(combo, true);
}

// CB_ messages the list answers under the same terms.
UINT listCounterpart(UINT msg) {
    switch (msg) {
    case CB_ADDSTRING:
        return LB_ADDSTRING;
    case CB_DELETESTRING:
        return LB_DELETESTRING;
    case CB_DIR:
        return LB_DIR;
    case CB_GETCOUNT:
        return LB_GETCOUNT;
    case CB_GETLBTEXT:
        return LB_GETTEXT;
    case CB_GETLBTEXTLEN:
        return LB_GETTEXTLEN;
    case CB_INSERTSTRING:
        return LB_INSERTSTRING;
    case CB_RESETCONTENT:
        return LB_RESETCONTENT;
    case CB_FINDSTRING:
        return LB_FINDSTRING;
    case CB_FINDSTRINGEXACT:
        return LB_FINDSTRINGEXACT;
    case CB_GETITEMDATA:
        return LB_GETITEMDATA;
    case CB_SETITEMDATA:
        return LB_SETITEMDATA;
    default:
        return 0;
    }
}

// Messages that may move the selection: the field is drawn again after
// them.
bool movesSelection(UINT msg) {
    return msg == CB_DELETESTRING || msg == CB_RESETCONTENT || msg == CB_ADDSTRING || msg == CB_INSERTSTRING ||
           msg == CB_DIR;
}

LRESULT comboMessage(HWND combo, ComboBoxState& s, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (UINT counterpart = listCounterpart(msg)) {
        LRESULT r = toList(combo, counterpart, wParam, lParam);
        // An empty list has no line to show, so the edit is emptied as well.
        if (msg == CB_RESETCONTENT)
            fillEditWithLine(combo, -1);
        if (movesSelection(msg)) {
            // Keeps the committed line inside the list. With committed at 4 in a list of 5 lines,
            // deleting one leaves a count of 4 and committed becomes 3; after a reset it is -1.
            if (ComboBoxState* again = comboState(combo); again && again->dropped)
                again->committed = std::min(again->committed, INT(toList(combo, LB_GETCOUNT, 0, 0)) - 1);
            redrawCombo(combo);
        }
        return r;
    }
    switch (msg) {
    case CB_GETCURSEL:
        // While the list is dropped its own selection may be just the line gone to, so the program
        // gets the committed one.
        return s.dropped ? LRESULT(s.committed) : toList(combo, LB_GETCURSEL, 0, 0);
    case CB_SETCURSEL:
    case CB_SELECTSTRING: {
        LRESULT r = toList(combo, msg == CB_SETCURSEL ? LB_SETCURSEL : LB_SELECTSTRING, wParam, lParam);
        if (ComboBoxState* again = comboState(combo); again && again->dropped)
            again->committed = listSelection(combo);
        // A bad index or a string not found leaves the edit as it was; -1
        // empties it.
        if (r != CB_ERR || (msg == CB_SETCURSEL && INT(wParam) == -1))
            fillEditWithLine(combo, listSelection(combo));
        redrawCombo(combo);
        return r;
    }
    case CB_SHOWDROPDOWN:
        if (wParam)
            dropDown(combo, false);
        else
            closeUp(combo, true);
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return s.dropped ? TRUE : FALSE;
    case CB_GETDROPPEDCONTROLRECT: {
        RECT* out = pointerFromParam<RECT>(lParam);
        if (!out)
            return CB_ERR;
        *out = droppedListRect(combo);
        return CB_OKAY;
    }
    case CB_SETITEMHEIGHT: {
        // An index of -1 means the field; other values are lines of the list, and the list judges
        // them.
        if (INT(wParam) != -1)
            return toList(combo, LB_SETITEMHEIGHT, wParam, lParam);
        int height = LOWORD(lParam);
        // Heights from 1 to 255 are taken, the same range measureField holds the owner to. 0 and
        // 256 are refused and change nothing.
        if (height <= 0 || height > 255)
            return CB_ERR;
        s.itemHeight = height;
        s.fieldHeight = height + 2 * kFieldFrame;
        layout(combo);
        redrawCombo(combo);
        return CB_OKAY;
    }
    case CB_GETITEMHEIGHT:
        return INT(wParam) == -1 ? LRESULT(s.itemHeight) : toList(combo, LB_GETITEMHEIGHT, wParam, lParam);
    case CB_LIMITTEXT:
    case CB_GETEDITSEL:
    case CB_SETEDITSEL:
        return comboEditMessage(combo, msg, wParam, lParam);
    default:
        return CB_ERR;
    }
}

// The CB_ numbers form one run. A message inside it that comboMessage does not know gets CB_ERR
// and does not reach DefWindowProc.
bool isComboMessage(UINT msg) { return msg >= CB_GETEDITSEL && msg <= CB_FINDSTRINGEXACT; }

// The text of a drop-down list combo box is its selected line's.
std::string selectedText(HWND combo) {
    int sel = listSelection(combo);
    if (sel < 0)
        return {};
    LRESULT length = toList(combo, LB_GETTEXTLEN, WPARAM(sel), 0);
    if (length < 0)
        return {};
    // One byte more than the length, for the zero that LB_GETTEXT writes at the end. A line of 5
    // characters needs 6 bytes, and the resize below takes the text back to 5.
    std::string text(size_t(length) + 1, '\0');
    toList(combo, LB_GETTEXT, WPARAM(sel), paramFromPointer(text.data()));
    text.resize(std::strlen(text.c_str()));
    return text;
}

LRESULT getText(HWND combo, WPARAM room, LPARAM buffer) {
    char* out = pointerFromParam<char>(buffer);
    // With no room at all, room - 1 below would wrap around to a huge count, so this returns
    // first.
    if (!out || room == 0)
        return 0;
    std::string text = selectedText(combo);
    // room includes the closing zero: with room for 4, "Apple" is copied as "App" and 3 is
    // returned.
    size_t n = std::min(text.size(), size_t(room) - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    return LRESULT(n);
}

} // namespace

// True only between the start of the list's creation and its return, when the list cannot yet be
// found through s->list.
bool comboIsMakingList(HWND combo) {
    ComboBoxState* s = comboState(combo);
    return s && s->makingList && !s->list;
}

void comboListEnded(HWND combo, bool chosen) { closeUp(combo, chosen); }

void comboFocusChanged(HWND combo, bool focused) {
    ComboBoxState* s = comboState(combo);
    // An unchanged state returns early, so the parent does not get CBN_SETFOCUS or CBN_KILLFOCUS
    // twice in a row.
    if (!s || s->focused == focused)
        return;
    s->focused = focused;
    // Losing the focus closes the list without accepting the line gone to, and does so before the
    // parent hears CBN_KILLFOCUS.
    if (!focused && s->dropped)
        closeUp(combo, false);
    redrawCombo(combo);
    notifyComboParent(combo, focused ? CBN_SETFOCUS : CBN_KILLFOCUS);
}

HWND comboOfEdit(HWND edit) {
    HWND parent = edit ? GetParent(edit) : HWND(0);
    ComboBoxState* s = parent ? comboState(parent) : nullptr;
    // Having a combo box as parent is not enough: the window must be its current edit. Once
    // WM_DESTROY has cleared s->edit, the answer is 0.
    return s && s->edit == edit ? parent : HWND(0);
}

// True means the combo box has used up the key, by the same rules fieldKey applies to a combo box
// without an edit.
bool comboTakesEditKey(HWND edit, UINT msg, WPARAM key) {
    HWND combo = comboOfEdit(edit);
    return combo && fieldKey(combo, msg, key);
}

UINT comboEditDialogCode(HWND edit) {
    HWND combo = comboOfEdit(edit);
    ComboBoxState* s = combo ? comboState(combo) : nullptr;
    // While the list is dropped, Enter, Escape and Tab must come to the edit and from there to
    // fieldKey, instead of being used by the dialog.
    return s && s->dropped ? UINT(DLGC_WANTALLKEYS) : 0u;
}

void notifyComboParent(HWND combo, int code) {
    // The id travels in wParam; the window and the code share lParam, low and high word.
    // WM_COMMAND below unpacks the parts' notifications the same way.
    if (HWND parent = GetParent(combo))
        SendMessage(parent, WM_COMMAND, WPARAM(GetWindowWord(combo, GWW_ID)), MAKELPARAM(combo, WORD(code)));
}

LRESULT comboBoxWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        ComboBoxState* fresh = newWindowState<ComboBoxState>(hwnd);
        const CREATESTRUCT* cs = pointerFromParam<const CREATESTRUCT>(lParam);
        if (fresh && cs) {
            // Saved before the scroll bar bits are removed, because listStyleFor needs WS_VSCROLL
            // from it. The kind is set here once and does not follow later style changes.
            fresh->style = DWORD(cs->style);
            fresh->kind = kindOf(fresh->style);
            // The scroll bars asked for are the list's; the field has none.
            if (DWORD(cs->style) & (WS_VSCROLL | WS_HSCROLL))
                SetWindowLong(hwnd, GWL_STYLE, LONG(DWORD(cs->style) & ~DWORD(WS_VSCROLL | WS_HSCROLL)));
        }
    }
    ComboBoxState* s = comboState(hwnd);
    if (!s)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    if (isComboMessage(msg))
        return comboMessage(hwnd, *s, msg, wParam, lParam);
    switch (msg) {
    case WM_CREATE: {
        const CREATESTRUCT* cs = pointerFromParam<const CREATESTRUCT>(lParam);
        // -1 makes the creation of the window fail.
        return cs && create(hwnd, *cs) ? 0 : -1;
    }
    case WM_DESTROY:
        if (s->dropped && s->list)
            stopTrackingDroppedList(s->list);
        s->dropped = false;
        // The dropped kinds' list is a popup of the dialog, not a child:
        // it goes with its combo box, while the combo's parent still hears
        // of its lines' deletion.
        if (HWND list = std::exchange(s->list, HWND(0)))
            DestroyWindow(list);
        // The edit goes with its parent; what it says meanwhile is not
        // heard.
        s->edit = 0;
        return 0;
    case WM_PAINT:
        return paintInPaintDC(hwnd, paintComboBox);
    case WM_ERASEBKGND:
        return 1;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS | (s->dropped ? DLGC_WANTALLKEYS : 0);
    case WM_SETFONT:
        setFont(hwnd, HFONT(wParam), lParam != 0);
        return 0;
    case WM_GETFONT:
        return s->font;
    case WM_WINDOWPOSCHANGING: {
        WINDOWPOS* wp = pointerFromParam<WINDOWPOS>(lParam);
        // A drop-down combo box's height is its height with the list
        // dropped; the window itself is as high as its field.
        if (wp && isDropping(*s) && !(wp->flags & SWP_NOSIZE) && wp->cy != s->fieldHeight) {
            if (!s->sizing)
                s->droppedHeight = wp->cy;
            wp->cy = INT(s->fieldHeight);
        }
        return 0;
    }
    case WM_SIZE:
        layout(hwnd);
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_SETFOCUS:
        // The focus of the edit kinds is their edit's, which comes with its
        // whole text selected.
        if (HWND edit = s->edit) {
            SetFocus(edit);
            // Handlers of the focus change may have destroyed the edit or moved the focus on, so
            // both are checked before the text is selected.
            if (IsWindow(edit) && GetFocus() == edit)
                SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
            return 0;
        }
        comboFocusChanged(hwnd, true);
        return 0;
    case WM_KILLFOCUS:
        // With an edit, the combo box loses the focus just by passing it on, which is no loss for
        // the control as a whole.
        if (!s->edit)
            comboFocusChanged(hwnd, false);
        return 0;
    case WM_ENABLE:
        // Disabling closes a dropped list without accepting its line.
        if (!wParam && s->dropped)
            closeUp(hwnd, false);
        // Only the simple kind's list is enabled and disabled along with the combo box, as it is
        // always in view.
        if ((s = comboState(hwnd)) && s->list && s->kind == ComboKind::Simple)
            EnableWindow(s->list, BOOL(wParam));
        if ((s = comboState(hwnd)) && s->edit)
            EnableWindow(s->edit, BOOL(wParam));
        redrawCombo(hwnd);
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (fieldKey(hwnd, msg, wParam))
            return 0;
        break;
    case WM_CHAR:
        // Typed characters go to the list so that it can search for a line. With an edit they are
        // the edit's own business and are dropped here.
        if (s->kind == ComboKind::DropDownList)
            toList(hwnd, WM_CHAR, wParam, lParam);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        fieldMouseDown(hwnd, POINT{INT(LOWORD(lParam)), INT(HIWORD(lParam))});
        return 0;
    case WM_CANCELMODE:
        if (s->dropped)
            closeUp(hwnd, false);
        return 0;
    case WM_COMMAND:
        // The low word of lParam names the sender. A notification from a window that is neither
        // the list nor the edit is ignored.
        if (s->list && HWND(LOWORD(lParam)) == s->list)
            listNotification(hwnd, HIWORD(lParam));
        else if (s->edit && HWND(LOWORD(lParam)) == s->edit)
            comboEditNotification(hwnd, HIWORD(lParam));
        return 0;
    case WM_CTLCOLOR:
        // The parts ask in the combo's name.
        if (HWND parent = GetParent(hwnd))
            return SendMessage(parent, WM_CTLCOLOR, wParam, lParam);
        break;
    case WM_GETTEXT:
        // The text is the edit's where there is one, and otherwise that of the selected line,
        // empty if none is selected.
        if (s->edit)
            return SendMessage(s->edit, msg, wParam, lParam);
        if (s->kind == ComboKind::DropDownList)
            return getText(hwnd, wParam, lParam);
        break;
    case WM_GETTEXTLENGTH:
        if (s->edit)
            return SendMessage(s->edit, msg, wParam, lParam);
        // The length excludes the closing zero, so the caller must pass WM_GETTEXT one more to get
        // the whole text.
        if (s->kind == ComboKind::DropDownList)
            return LRESULT(selectedText(hwnd).size());
        break;
    case WM_SETTEXT:
        if (s->edit)
            return setComboEditText(hwnd, pointerFromParam<const char>(lParam));
        break;
    default:
        break;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

std::string dumpComboBox(HWND combo, int depth) {
    ComboBoxState* s = comboState(combo);
    // A combo box adds nothing of its own to the dump: the lines are its list's, at the depth
    // given.
    return s && s->list ? dumpListBox(s->list, depth) : std::string();
}

} // namespace user
