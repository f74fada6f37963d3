// The EM_ messages of an edit, and its own scroll bars. Every index and
// count a message brings is checked: a line past the last answers -1 (an
// index) or 0 (a length, a copy), an index past the text stands for the
// text's end.
#include "platform/os/user/controls/edit/EditActions.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/windows.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace user {

namespace {

// Answers the EM_ messages of an edit and turns scroll bar requests into scrolling. editMessage
// looks up the control, calls followBuffer() before a handler uses text or lines, and switches to
// the handler; its handled flag stays false for a message outside the range or a window without
// edit state. Handlers that change the metrics, the formatting rectangle or the buffer call
// layOutAll() and then showEditState(), while those that scroll call scrollTo() and then
// showEditState(). editScrollBar is a separate entry that lets the parent know first.
constexpr WORD kWholeText = 0xFFFF; // -1 in a WORD

// The line that -1 names: the caret's, or the selection start's.
size_t currentLine(EditControl& e) { return e.anchor == e.caret ? e.caretLine() : e.layout.lineOf(e.selectionStart()); }

// The low word of range becomes the anchor and the high word the caret, so the order matters: 8
// and 3 select 3-8 with the caret at 3. In a text of 10 characters, 2 and 0xFFFF give anchor 2 and
// caret 10.
LRESULT setSelectionMessage(HWND hwnd, EditControl& e, WPARAM noScroll, LPARAM range) {
    const UINT length = e.length();
    const WORD start = LOWORD(range), end = HIWORD(range);
    UINT caret = end == kWholeText ? length : std::min<UINT>(end, length);
    UINT anchor = start == kWholeText ? caret : std::min<UINT>(start, length);
    if (start == kWholeText)
        caret = anchor = e.caret; // -1 takes the selection away, the caret stays
    selectRange(hwnd, anchor, caret, noScroll == 0);
    return TRUE;
}

// Here -1 means the caret's line even when there is a selection, unlike in lineFromChar, which
// then takes the line of the selection's start.
LRESULT lineIndex(EditControl& e, WPARAM line) {
    const INT asked = INT(line);
    if (asked == -1)
        return LRESULT(e.layout[e.caretLine()].start);
    if (asked < 0 || size_t(asked) >= e.layout.count())
        return -1;
    return LRESULT(e.layout[size_t(asked)].start);
}

LRESULT lineLength(EditControl& e, WPARAM index) {
    const INT asked = INT(index);
    if (!e.multiLine())
        return LRESULT(e.length());
    if (asked == -1) {
        // What the lines of the selection hold outside it.
        const EditLine& first = e.layout[e.layout.lineOf(e.selectionStart())];
        const EditLine& last = e.layout[e.layout.lineOf(e.selectionEnd())];
        const UINT before = UINT(e.selectionStart() - first.start);
        // A selection can end inside a CR LF, past the line's end; the test keeps the unsigned
        // difference from wrapping round.
        const UINT after = last.end > e.selectionEnd() ? UINT(last.end - e.selectionEnd()) : UINT(0);
        return LRESULT(before + after);
    }
    if (asked < 0 || UINT(asked) > e.length())
        return 0;
    const EditLine& line = e.layout[e.layout.lineOf(UINT(asked))];
    return LRESULT(line.end - line.start);
}

LRESULT lineFromChar(EditControl& e, WPARAM index) {
    const INT asked = INT(index);
    if (asked == -1)
        return LRESULT(currentLine(e));
    return LRESULT(e.layout.lineOf(std::min<UINT>(UINT(index), e.length())));
}

// EM_GETLINE: the line's characters into the buffer, whose first word says
// how many it takes; no terminator.
LRESULT copyLine(EditControl& e, WPARAM line, LPARAM buffer) {
    char* to = pointerFromParam<char>(buffer);
    if (!to)
        return 0;
    WORD room = 0;
    // The size has to be read before the copy, which writes the characters over it. memcpy also
    // lets the buffer lie at an odd address.
    std::memcpy(&room, to, sizeof room);
    // A single-line edit has its one line, whichever is asked for.
    const INT asked = e.multiLine() ? INT(line) : INT(0);
    if (asked < 0 || size_t(asked) >= e.layout.count())
        return 0;
    const size_t index = size_t(asked);
    const EditLine& l = e.layout[index];
    const size_t n = std::min<size_t>(room, l.end - l.start);
    std::memcpy(to, e.text().data() + l.start, n);
    return LRESULT(n);
}

LRESULT setFormatRect(HWND hwnd, EditControl& e, LPARAM rect, bool redraw) {
    if (!e.multiLine())
        return 0;
    if (const RECT* r = pointerFromParam<RECT>(rect)) {
        RECT f = *r;
        // A rectangle turned inside out shrinks to nothing at its left or top edge: left 50 and
        // right 20 become 50 and 50.
        if (f.right < f.left)
            f.right = f.left;
        if (f.bottom < f.top)
            f.bottom = f.top;
        e.format = f;
        e.formatFixed = true;
    } else {
        e.formatFixed = false;
    }
    e.layOutAll();
    // For EM_SETRECTNP the pending drawing is dropped, after the new layout and before
    // showEditState() could act on it.
    if (!redraw)
        e.dirty.clear();
    showEditState(hwnd);
    return 0;
}

LRESULT scrollMessage(HWND hwnd, EditControl& e, WPARAM request) {
    if (!e.multiLine())
        return FALSE;
    int32_t lines = 0;
    switch (request) {
    case SB_LINEUP:
        lines = -1;
        break;
    case SB_LINEDOWN:
        lines = 1;
        break;
    case SB_PAGEUP:
        lines = -e.visibleLines();
        break;
    case SB_PAGEDOWN:
        lines = e.visibleLines();
        break;
    default:
        return FALSE;
    }
    const size_t before = e.topLine;
    e.scrollTo(int32_t(e.topLine) + lines, e.xOffset);
    showEditState(hwnd);
    return MAKELRESULT(WORD(int32_t(e.topLine) - int32_t(before)), TRUE);
}

LRESULT lineScroll(HWND hwnd, EditControl& e, LPARAM amounts) {
    if (!e.multiLine())
        return FALSE;
    const INT lines = INT(LOWORD(amounts));
    const INT characters = INT(HIWORD(amounts));
    // The sideways amount comes in characters and is turned into pixels: 3 characters at an
    // average width of 7 add 21.
    e.scrollTo(int32_t(e.topLine) + lines, e.xOffset + int32_t(characters) * e.metrics.aveCharWidth);
    showEditState(hwnd);
    return TRUE;
}

LRESULT setTabStops(HWND hwnd, EditControl& e, WPARAM count, LPARAM stops) {
    if (!e.multiLine())
        return FALSE;
    const INT* values = pointerFromParam<INT>(stops);
    // A count of 0 needs no array and empties the list of stops.
    if (count > 0 && !values)
        return FALSE;
    e.tabUnits.assign(values, values + count);
    // Stops that aren't positive are dropped: 16, 0, -4, 32 leaves 16, 32.
    e.tabUnits.erase(std::remove_if(e.tabUnits.begin(), e.tabUnits.end(), [](int32_t v) { return v <= 0; }),
                     e.tabUnits.end());
    // Before the layout, whose tab widths depend on the stops in metrics.
    e.applyTabStops();
    e.layOutAll();
    showEditState(hwnd);
    return TRUE;
}

LRESULT setPasswordChar(HWND hwnd, EditControl& e, WPARAM character) {
    if (e.multiLine())
        return FALSE;
    e.metrics.passwordChar = char(character & 0xFF);
    Window* w = windowOf(hwnd);
    // The style bit follows the character, so that a character of 0 also takes ES_PASSWORD away.
    if (w)
        w->style = e.metrics.passwordChar ? (w->style | ES_PASSWORD) : (w->style & ~DWORD(ES_PASSWORD));
    // Each character now takes the width of the password character, or its own again, so the old
    // line widths no longer hold.
    e.layOutAll();
    showEditState(hwnd);
    return TRUE;
}

LRESULT setHandle(HWND hwnd, EditControl& e, WPARAM handle) {
    // A handle that adopt() refuses leaves the edit as it was.
    if (!e.multiLine() || !e.buffer.adopt(HGLOBAL(handle)))
        return 0;
    // The undo record, the selection and the scroll position belong to the former text and start
    // afresh with the new one.
    e.undo = EditUndo{};
    e.modified = false;
    e.anchor = e.caret = 0;
    e.caretAtLineEnd = false;
    e.topLine = 0;
    e.xOffset = 0;
    e.layOutAll();
    showEditState(hwnd);
    return 0;
}

// A multi-line edit answers a line number, a single-line one the index of the character at the
// left of its formatting rectangle.
LRESULT firstVisible(EditControl& e) {
    if (e.multiLine())
        return LRESULT(e.topLine);
    bool atLineEnd = false;
    return LRESULT(e.indexAt(POINT{e.format.left, e.format.top}, atLineEnd));
}

} // namespace

LRESULT editMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) {
    handled = false;
    if (msg < EM_GETSEL || msg > EM_SETREADONLY)
        return 0;
    EditControl* e = editOf(hwnd);
    if (!e)
        return 0;
    e->followBuffer();
    handled = true;
    switch (msg) {
    case EM_GETSEL:
        return MAKELRESULT(WORD(e->selectionStart()), WORD(e->selectionEnd()));
    case EM_SETSEL:
        return setSelectionMessage(hwnd, *e, wParam, lParam);
    case EM_GETRECT:
        if (RECT* r = pointerFromParam<RECT>(lParam))
            *r = e->format;
        return 0;
    case EM_SETRECT:
    case EM_SETRECTNP:
        return setFormatRect(hwnd, *e, lParam, msg == EM_SETRECT);
    case EM_SCROLL:
        return scrollMessage(hwnd, *e, wParam);
    case EM_LINESCROLL:
        return lineScroll(hwnd, *e, lParam);
    case EM_GETMODIFY:
        return e->modified ? TRUE : FALSE;
    case EM_SETMODIFY:
        e->modified = wParam != 0;
        return 0;
    case EM_GETLINECOUNT:
        return LRESULT(e->layout.count());
    case EM_LINEINDEX:
        return lineIndex(*e, wParam);
    case EM_SETHANDLE:
        return setHandle(hwnd, *e, wParam);
    case EM_GETHANDLE:
        return e->multiLine() ? LRESULT(e->buffer.handle()) : 0;
    case EM_LINELENGTH:
        return lineLength(*e, wParam);
    case EM_REPLACESEL: {
        const char* text = pointerFromParam<const char>(lParam);
        // The bound stops the scan of a text without a terminator. One character beyond kMaxLength
        // is let through, so a text that is too long still measures as too long.
        if (text)
            replaceSelection(hwnd, std::string(text, strnlen(text, EditBuffer::kMaxLength + 1)), EditChange::Replace);
        return 0;
    }
    case EM_GETLINE:
        return copyLine(*e, wParam, lParam);
    case EM_LIMITTEXT:
        // 0 asks for the largest limit there is, and larger requests are cut to it.
        e->limit = wParam == 0 ? EditBuffer::kMaxLength : std::min<UINT>(UINT(wParam), EditBuffer::kMaxLength);
        return 0;
    case EM_CANUNDO:
        return e->undo.valid ? TRUE : FALSE;
    case EM_UNDO:
        return undoLastChange(hwnd) ? TRUE : FALSE;
    case EM_FMTLINES:
        if (!e->multiLine())
            return FALSE;
        e->formatLines = wParam != 0;
        return e->formatLines ? TRUE : FALSE;
    case EM_LINEFROMCHAR:
        return lineFromChar(*e, wParam);
    case EM_SETTABSTOPS:
        return setTabStops(hwnd, *e, wParam, lParam);
    case EM_SETPASSWORDCHAR:
        return setPasswordChar(hwnd, *e, wParam);
    case EM_EMPTYUNDOBUFFER:
        e->undo = EditUndo{};
        return 0;
    case EM_GETFIRSTVISIBLELINE:
        return firstVisible(*e);
    case EM_SETREADONLY: {
        const DWORD style = DWORD(GetWindowLong(hwnd, GWL_STYLE));
        SetWindowLong(hwnd, GWL_STYLE, LONG(wParam ? (style | ES_READONLY) : (style & ~DWORD(ES_READONLY))));
        return TRUE;
    }
    default:
        handled = false;
        return 0;
    }
}

void editScrollBar(HWND hwnd, bool vertical, WPARAM request, INT thumb) {
    // The parent's code runs here and may destroy the edit, so the control is looked up only
    // afterwards.
    if (!notifyEditParent(hwnd, vertical ? EN_VSCROLL : EN_HSCROLL))
        return;
    EditControl* e = editOf(hwnd);
    if (!e)
        return;
    e->followBuffer();
    // Vertical amounts are in lines, horizontal ones in pixels; page, step, last and at all keep
    // to the unit of the bar.
    const int32_t page = vertical ? e->visibleLines() : int32_t(e->format.right) - e->format.left;
    const int32_t step = vertical ? 1 : e->metrics.aveCharWidth;
    const int32_t last = vertical ? int32_t(e->layout.count()) - 1 : e->maxXOffset();
    int32_t at = vertical ? int32_t(e->topLine) : e->xOffset;
    switch (request) {
    case SB_LINEUP:
        at -= step;
        break;
    case SB_LINEDOWN:
        at += step;
        break;
    case SB_PAGEUP:
        at -= page;
        break;
    case SB_PAGEDOWN:
        at += page;
        break;
    case SB_TOP:
        at = 0;
        break;
    case SB_BOTTOM:
        at = last;
        break;
    // Adding 50 rounds to the nearest position: with 41 lines last is 40, and a thumb at 33 gives
    // (1320 + 50) / 100 = 13.
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        // The bars run from 0 to 100 over the lines (the width).
        at = (std::clamp<int32_t>(thumb, 0, 100) * last + 50) / 100;
        break;
    default:
        return;
    }
    if (vertical)
        e->scrollTo(at, e->xOffset);
    else
        e->scrollTo(int32_t(e->topLine), at);
    showEditState(hwnd);
}

} // namespace user
