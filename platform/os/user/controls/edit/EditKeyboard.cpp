// The keyboard of an edit: the moves of the caret, with Shift extending the
// selection, and the keys that change the text (see Edit.h for which come
// as characters).
#include "platform/os/user/controls/edit/EditActions.h"
#include "platform/os/user/controls/edit/EditWords.h"
#include "platform/os/windows.h"

#include <algorithm>
#include <string>

namespace user {

namespace {

// Turns key presses and characters into caret moves and text changes. editKeyDown works from
// virtual key codes and editCharacter from character codes; both look up the control and call
// followBuffer() before a helper reads its text or lines. Moves end in moveCaret, with Shift
// passed on as extend, and changes end in replaceText, replaceSelection or the clipboard and undo
// functions. The helpers for deleting, typing and undoing answer a read-only edit with a beep.
bool keyHeld(INT key) { return GetKeyState(key) < 0; }

// Up, Down, Page Up and Page Down: to the line that many lines away, at the
// x where the run of vertical moves began.
void moveVertically(HWND hwnd, EditControl& e, int lines, bool extend) {
    const size_t from = e.caretLine();
    // A negative goalX means that no run of vertical moves is under way. It is stored with xOffset
    // added, so a sideways scroll between two moves doesn't shift the column.
    if (e.goalX < 0)
        e.goalX = e.pointOf(e.caret, e.caretAtLineEnd).x + e.xOffset;
    const int32_t last = int32_t(e.layout.count()) - 1;
    const size_t to = size_t(std::clamp<int32_t>(int32_t(from) + lines, 0, last));
    const int32_t x = e.goalX - e.xOffset - e.lineLeft(to);
    const UINT index = e.layout.indexAt(e.text(), e.metrics, to, x);
    const EditLine& line = e.layout[to];
    const bool atEnd = index == line.end && !line.hardBreak && to + 1 < e.layout.count();
    moveCaret(hwnd, index, extend, atEnd, true);
}

void page(HWND hwnd, EditControl& e, int direction, bool extend) {
    const int lines = e.visibleLines() * direction;
    // The view is asked to move by as many lines as the caret then does.
    e.scrollTo(int32_t(e.topLine) + lines, e.xOffset);
    moveVertically(hwnd, e, lines, extend);
}

void lineStartOrEnd(HWND hwnd, EditControl& e, bool end, bool extend) {
    const EditLine line = e.layout[e.caretLine()];
    if (!end) {
        moveCaret(hwnd, line.start, extend);
        return;
    }
    // As in moveVertically, the end of a wrapped line is also the next line's start, so the caret
    // has to be told which side it is on.
    const bool wrapped = !line.hardBreak && e.caretLine() + 1 < e.layout.count();
    moveCaret(hwnd, line.end, extend, wrapped);
}

// Left and Right: a selection without Shift gives way to the caret at its
// edge on that side.
void sideways(HWND hwnd, EditControl& e, bool right, bool byWord, bool extend) {
    std::string_view text = e.text();
    // With 3-7 selected, Right goes to 7 and Left to 3, without a further step. A move by word
    // starts from the caret even when there is a selection.
    if (!extend && !byWord && e.anchor != e.caret) {
        moveCaret(hwnd, right ? e.selectionEnd() : e.selectionStart(), false);
        return;
    }
    UINT to = byWord ? (right ? nextWordStart(text, e.caret) : previousWordStart(text, e.caret))
                     : (right ? nextCharacter(text, e.caret, e.multiLine())
                              : previousCharacter(text, e.caret, e.multiLine()));
    moveCaret(hwnd, to, extend);
}

void deleteForward(HWND hwnd, EditControl& e) {
    if (e.readOnly()) {
        MessageBeep(0);
        return;
    }
    if (e.anchor != e.caret) {
        replaceSelection(hwnd, std::string(), EditChange::Clear);
        return;
    }
    // At the end of the text there is no next character, and nothing is replaced.
    const UINT next = nextCharacter(e.text(), e.caret, e.multiLine());
    if (next > e.caret)
        replaceText(hwnd, e.caret, UINT(next - e.caret), std::string(), EditChange::Delete);
}

void deleteBackward(HWND hwnd, EditControl& e) {
    if (e.readOnly()) {
        MessageBeep(0);
        return;
    }
    if (e.anchor != e.caret) {
        const UINT start = e.selectionStart();
        replaceText(hwnd, start, UINT(e.selectionEnd() - start), std::string(), EditChange::Backspace);
        return;
    }
    const UINT previous = previousCharacter(e.text(), e.caret, e.multiLine());
    if (previous < e.caret)
        replaceText(hwnd, previous, UINT(e.caret - previous), std::string(), EditChange::Backspace);
}

void type(HWND hwnd, EditControl& e, std::string text) {
    if (e.readOnly()) {
        MessageBeep(0);
        return;
    }
    replaceSelection(hwnd, std::move(text), EditChange::Typing);
}

void undoByKey(HWND hwnd, EditControl& e) {
    if (e.readOnly())
        MessageBeep(0);
    else
        undoLastChange(hwnd);
}

} // namespace

void editKeyDown(HWND hwnd, WPARAM key) {
    EditControl* e = editOf(hwnd);
    if (!e)
        return;
    e->followBuffer();
    const bool shift = keyHeld(VK_SHIFT);
    const bool ctrl = keyHeld(VK_CONTROL);
    const bool multi = e->multiLine();
    switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
        sideways(hwnd, *e, key == VK_RIGHT, ctrl, shift);
        return;
    // In a single-line edit Up acts as Left and Down as Right, by one character even with Ctrl
    // held.
    case VK_UP:
    case VK_DOWN:
        if (multi)
            moveVertically(hwnd, *e, key == VK_DOWN ? 1 : -1, shift);
        else
            sideways(hwnd, *e, key == VK_DOWN, false, shift);
        return;
    case VK_PRIOR:
    case VK_NEXT:
        if (multi)
            page(hwnd, *e, key == VK_NEXT ? 1 : -1, shift);
        return;
    case VK_HOME:
        if (ctrl && multi)
            moveCaret(hwnd, 0, shift);
        else
            lineStartOrEnd(hwnd, *e, false, shift);
        return;
    case VK_END:
        if (ctrl && multi)
            moveCaret(hwnd, e->length(), shift);
        else
            lineStartOrEnd(hwnd, *e, true, shift);
        return;
    case VK_DELETE:
        if (shift)
            cutSelection(hwnd);
        else
            deleteForward(hwnd, *e);
        return;
    // Ctrl is tested first, so Ctrl+Shift+Insert copies. Insert alone does nothing.
    case VK_INSERT:
        if (ctrl)
            copySelection(hwnd);
        else if (shift)
            pasteClipboard(hwnd);
        return;
    default:
        return;
    }
}

void editCharacter(HWND hwnd, WPARAM character) {
    EditControl* e = editOf(hwnd);
    if (!e)
        return;
    e->followBuffer();
    // Unsigned, so that characters from 0x80 up don't turn negative and fall under the control
    // character test below.
    const auto c = static_cast<unsigned char>(character & 0xFF);
    switch (c) {
    case 0x08:
        deleteBackward(hwnd, *e);
        return;
    case 0x03: // Ctrl+C
        copySelection(hwnd);
        return;
    case 0x16: // Ctrl+V
        pasteClipboard(hwnd);
        return;
    case 0x18: // Ctrl+X
        cutSelection(hwnd);
        return;
    case 0x1A: // Ctrl+Z
        undoByKey(hwnd, *e);
        return;
    // Either code inserts the CR LF pair, since the layout breaks lines at nothing less.
    case '\r':
    case '\n': // Ctrl+Enter
        if (e->multiLine())
            type(hwnd, *e, "\r\n");
        return;
    case '\t':
        if (e->multiLine())
            type(hwnd, *e, "\t");
        return;
    default:
        if (c < 0x20 || c == 0x7F)
            return;
        type(hwnd, *e, std::string(1, char(c)));
        return;
    }
}

} // namespace user
