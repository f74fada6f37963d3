// The window procedure of the "edit" class: where each message of an edit
// goes. The control's state is an EditControl on its window.
#include "platform/os/user/caret/Caret.h"
#include "platform/os/user/controls/combobox/ComboBox.h"
#include "platform/os/user/controls/edit/Edit.h"
#include "platform/os/user/controls/edit/EditActions.h"
#include "platform/os/user/paint/PaintInPaintDC.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/windows.h"

#include <algorithm>
#include <cstring>

namespace user {

namespace {

// The caret is one border wide and one line high, and shows where it
// belongs at once (showEditState hides it when that is out of view).
void makeCaret(HWND hwnd, EditControl& e) {
    CreateCaret(hwnd, 0, INT(GetSystemMetrics(SM_CXBORDER)), e.metrics.lineHeight);
    e.caretHiddenOutside = false;
    const POINT at = e.pointOf(e.caret, e.caretAtLineEnd);
    SetCaretPos(at.x, at.y);
    ShowCaret(hwnd);
}

void gainFocus(HWND hwnd) {
    EditControl* e = editOf(hwnd);
    if (!e)
        return;
    e->focused = true;
    makeCaret(hwnd, *e);
    if (e->anchor != e->caret)
        e->dirty.add(e->layout.lineOf(e->selectionStart()), e->layout.lineOf(e->selectionEnd()));
    showEditState(hwnd);
    notifyEditParent(hwnd, EN_SETFOCUS);
}

void loseFocus(HWND hwnd) {
    EditControl* e = editOf(hwnd);
    if (!e)
        return;
    endEditMouse(hwnd);
    if (e->anchor != e->caret && !(e->style() & ES_NOHIDESEL))
        e->dirty.add(e->layout.lineOf(e->selectionStart()), e->layout.lineOf(e->selectionEnd()));
    e->focused = false;
    if (caretWindow() == hwnd)
        DestroyCaret();
    showEditState(hwnd);
    notifyEditParent(hwnd, EN_KILLFOCUS);
}

void setFont(HWND hwnd, HFONT font, bool redraw) {
    EditControl* e = editOf(hwnd);
    if (!e)
        return;
    e->font = font;
    e->measureFont();
    e->layOutAll();
    if (e->focused && caretWindow() == hwnd)
        makeCaret(hwnd, *e);
    if (!redraw)
        e->dirty.clear();
    showEditState(hwnd);
}

// A single-line edit wants characters and arrows; a multi-line one with
// ES_WANTRETURN wants Enter as well (all keys but Tab and Escape, which stay
// the dialog's), and Ctrl+Enter and Ctrl+Tab always break the line or put
// a tab in it.
UINT dialogCode(const EditControl& e, LPARAM message) {
    UINT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    if (!e.multiLine())
        return code;
    const MSG* msg = pointerFromParam<const MSG>(message);
    const bool keyDown = msg && msg->message == WM_KEYDOWN;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    if (keyDown && (msg->wParam == VK_RETURN || msg->wParam == VK_TAB) && ctrl)
        return code | DLGC_WANTALLKEYS;
    if (!(e.style() & ES_WANTRETURN))
        return code;
    if (keyDown && (msg->wParam == VK_TAB || msg->wParam == VK_ESCAPE))
        return code;
    return code | DLGC_WANTALLKEYS;
}

LRESULT copyTextTo(HWND hwnd, WPARAM size, LPARAM buffer) {
    EditControl* e = editOf(hwnd);
    char* to = pointerFromParam<char>(buffer);
    if (!e || !to || size == 0)
        return 0;
    e->followBuffer();
    const std::string text = e->textForProgram();
    const size_t n = std::min<size_t>(text.size(), size_t(size) - 1);
    std::memcpy(to, text.data(), n);
    to[n] = '\0';
    return LRESULT(n);
}

LRESULT create(HWND hwnd, LPARAM lParam) {
    EditControl* e = editOf(hwnd);
    const CREATESTRUCT* cs = pointerFromParam<const CREATESTRUCT>(lParam);
    const char* text = cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName) ? cs->lpszName : nullptr;
    if (!e || !e->create(hwnd, text))
        return -1;
    // The bars stand for the place in the lines (the width), 0 to 100.
    if (e->hasVerticalBar)
        SetScrollRange(hwnd, SB_VERT, 0, 100, FALSE);
    if (e->hasHorizontalBar)
        SetScrollRange(hwnd, SB_HORZ, 0, 100, FALSE);
    return 0;
}

POINT pointOf(LPARAM lParam) { return POINT{INT(LOWORD(lParam)), INT(HIWORD(lParam))}; }

} // namespace

LRESULT editWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        if (!newWindowState<EditControl>(hwnd))
            return FALSE;
        // The text is the control's own, kept in its buffer, not the
        // window's.
        const CREATESTRUCT* cs = pointerFromParam<const CREATESTRUCT>(lParam);
        if (!cs)
            return DefWindowProc(hwnd, msg, wParam, lParam);
        CREATESTRUCT withoutText = *cs;
        withoutText.lpszName = nullptr;
        return DefWindowProc(hwnd, msg, wParam, paramFromPointer(&withoutText));
    }
    EditControl* e = editOf(hwnd);
    if (!e)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    // The program may have changed the text through its handle.
    if (msg != WM_CREATE)
        e->followBuffer();
    bool handled = false;
    LRESULT answer = editMessage(hwnd, msg, wParam, lParam, handled);
    if (handled)
        return answer;
    switch (msg) {
    case WM_CREATE:
        return create(hwnd, lParam);
    case WM_PAINT:
        return paintInPaintDC(hwnd, paintEdit);
    case WM_ERASEBKGND:
        return 1;
    case WM_SIZE:
        e->layOutAll();
        showEditState(hwnd);
        return 0;
    case WM_SETFOCUS:
        gainFocus(hwnd);
        return 0;
    case WM_KILLFOCUS:
        loseFocus(hwnd);
        return 0;
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_SETFONT:
        setFont(hwnd, HFONT(wParam), lParam != 0);
        return 0;
    case WM_GETFONT:
        return LRESULT(e->font);
    case WM_GETDLGCODE:
        return dialogCode(*e, lParam) | comboEditDialogCode(hwnd);
    case WM_SETTEXT:
        return setWholeText(hwnd, pointerFromParam<const char>(lParam)) ? TRUE : FALSE;
    case WM_GETTEXT:
        return copyTextTo(hwnd, wParam, lParam);
    case WM_GETTEXTLENGTH:
        e->followBuffer();
        return LRESULT(e->lengthForProgram());
    case WM_KEYDOWN:
        if (!comboTakesEditKey(hwnd, msg, wParam))
            editKeyDown(hwnd, wParam);
        return 0;
    case WM_CHAR:
        editCharacter(hwnd, wParam);
        return 0;
    case WM_SYSKEYDOWN:
        if (comboTakesEditKey(hwnd, msg, wParam))
            return 0;
        // Alt+Backspace undoes.
        if (wParam == VK_BACK && (lParam & (1L << 29))) {
            if (e->readOnly())
                MessageBeep(0);
            else
                undoLastChange(hwnd);
            return 0;
        }
        break;
    case WM_SYSCHAR:
        if (wParam == 0x08 && (lParam & (1L << 29)))
            return 0; // the character of Alt+Backspace, which undid
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        editMouseDown(hwnd, pointOf(lParam), wParam, msg == WM_LBUTTONDBLCLK);
        return 0;
    case WM_MOUSEMOVE:
        editMouseMove(hwnd, pointOf(lParam));
        return 0;
    case WM_LBUTTONUP:
    case WM_CANCELMODE:
        endEditMouse(hwnd);
        return 0;
    case WM_CUT:
        cutSelection(hwnd);
        return 0;
    case WM_COPY:
        copySelection(hwnd);
        return 0;
    case WM_PASTE:
        pasteClipboard(hwnd);
        return 0;
    case WM_CLEAR:
        clearSelection(hwnd);
        return 0;
    case WM_UNDO:
        return undoLastChange(hwnd) ? TRUE : FALSE;
    case WM_VSCROLL:
    case WM_HSCROLL:
        editScrollBar(hwnd, msg == WM_VSCROLL, wParam, INT(LOWORD(lParam)));
        return 0;
    case WM_DESTROY:
        endEditMouse(hwnd);
        break;
    default:
        break;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

} // namespace user
