// The "listbox" class's window procedure: the LB_ messages, and the window
// messages a list box answers.
#include "platform/os/user/controls/listbox/ListBox.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/os/api/listbox.h"
#include "platform/os/user/controls/combobox/ComboBox.h"
#include "platform/os/user/controls/listbox/DirectoryListing.h"
#include "platform/os/user/controls/listbox/ListBoxState.h"
#include "platform/os/user/desktop/DumpText.h"
#include "platform/os/user/dialog/DialogState.h"
#include "platform/os/user/paint/PaintInPaintDC.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/windows.h"

namespace user {

// Null when the window has no list box state. Handlers that call out to code which may destroy the
// box look the state up again afterwards instead of keeping the old pointer.
ListBoxState* listBoxState(HWND box) { return findWindowState<ListBoxState>(box); }

namespace {

// Tab stops default to every 32 dialog units of the box's font.
constexpr int kDefaultTabStop = 32;

// Where two styles of a pair are both set, the stronger wins: extended selection over multiple,
// variable owner drawing over fixed.
ListBoxStyle styleFrom(DWORD style) {
    ListBoxStyle s;
    if (style & LBS_EXTENDEDSEL)
        s.selection = SelectionKind::Extended;
    else if (style & LBS_MULTIPLESEL)
        s.selection = SelectionKind::Multiple;
    if (style & LBS_OWNERDRAWVARIABLE)
        s.ownerDraw = OwnerDrawKind::Variable;
    else if (style & LBS_OWNERDRAWFIXED)
        s.ownerDraw = OwnerDrawKind::Fixed;
    // A box that draws its own lines has to keep their strings; an owner-drawn one keeps them only
    // with LBS_HASSTRINGS, and otherwise a line is just its 32-bit data.
    s.hasStrings = s.ownerDraw == OwnerDrawKind::None || (style & LBS_HASSTRINGS);
    s.sort = style & LBS_SORT;
    s.notify = style & LBS_NOTIFY;
    s.wantKeyboard = style & LBS_WANTKEYBOARDINPUT;
    s.useTabStops = style & LBS_USETABSTOPS;
    s.integralHeight = !(style & LBS_NOINTEGRALHEIGHT);
    s.verticalBar = style & WS_VSCROLL;
    s.horizontalBar = style & WS_HSCROLL;
    return s;
}

bool isMultiple(const ListBoxState& s) { return s.style.selection != SelectionKind::Single; }

bool validIndex(const ListBoxState& s, int index) { return index >= 0 && size_t(index) < s.items.size(); }

// A horizontal dialog unit is a quarter of the font's base width: with a base of 8 pixels, 32
// units make 64. The division comes last so that small counts are not rounded away.
int dialogUnitsToPixels(HWND box, int units) {
    ListBoxState* s = listBoxState(box);
    INT baseX = 0, baseY = 0;
    fontBaseUnits(s ? s->font : HFONT(0), baseX, baseY);
    return units * baseX / 4;
}

void setTabStops(HWND box, int count, const INT* stops) {
    ListBoxState* s = listBoxState(box);
    if (!s)
        return;
    std::vector<int> pixels;
    for (int i = 0; i < count; ++i)
        pixels.push_back(dialogUnitsToPixels(box, stops[i]));
    // Programs may pass the stops in any order. Sorted, they can be walked from left to right, and
    // stops at or before the line's start are dropped.
    std::sort(pixels.begin(), pixels.end());
    pixels.erase(std::remove_if(pixels.begin(), pixels.end(), [](int p) { return p <= 0; }), pixels.end());
    if (!(s = listBoxState(box)))
        return;
    s->tabStops = std::move(pixels);
    invalidateAll(box);
}

void setFont(HWND box, HFONT font, bool redraw) {
    ListBoxState* s = listBoxState(box);
    if (!s)
        return;
    s->font = font;
    // An owner-drawn box keeps the height its owner gave, whatever the font. The tab stop and the
    // height of the window depend on the font, so they are worked out again before the scroll
    // bars.
    if (s->style.ownerDraw == OwnerDrawKind::None)
        s->itemHeight = fontLineHeight(box);
    s->defaultTabStop = dialogUnitsToPixels(box, kDefaultTabStop);
    fitIntegralHeight(box);
    updateScrollBars(box);
    if (redraw)
        invalidateAll(box);
}

// What WM_CREATE sets up: the line height, the bars hidden until needed.
void create(HWND box) {
    ListBoxState* s = listBoxState(box);
    if (!s)
        return;
    s->itemHeight = fontLineHeight(box);
    s->defaultTabStop = dialogUnitsToPixels(box, kDefaultTabStop);
    // The font's height stands until the owner has answered for fixed lines. Asking runs the
    // owner's code, so the state is looked up again before the answer is stored.
    if (s->style.ownerDraw == OwnerDrawKind::Fixed) {
        int height = measureLine(box, 0, 0);
        if (!(s = listBoxState(box)))
            return;
        s->itemHeight = height;
    }
    // A range whose ends are equal hides the bar.
    if (s->style.verticalBar)
        SetScrollRange(box, SB_VERT, 0, 0, FALSE);
    if (s->style.horizontalBar)
        SetScrollRange(box, SB_HORZ, 0, 0, FALSE);
}

// Focus: the frame drawn or taken away, and the parent told.
void focusChanged(HWND box, bool focused) {
    ListBoxState* s = listBoxState(box);
    if (!s)
        return;
    // Tracking ends while the box still counts as focused. The state is then looked up afresh,
    // since ending it may reach code outside the box.
    if (!focused)
        endTracking(box);
    if (!(s = listBoxState(box)))
        return;
    s->focused = focused;
    if (focused)
        showFocus(box);
    else
        hideFocus(box);
    // The parent is told last, when the flag and the frame already agree, because it may do
    // anything in answer, even destroy the box.
    notifyParent(box, focused ? LBN_SETFOCUS : LBN_KILLFOCUS);
}

LRESULT getText(const ListBoxState& s, int index, LPARAM buffer) {
    char* out = pointerFromParam<char>(buffer);
    if (!validIndex(s, index) || !out)
        return LB_ERR;
    const ListItem& line = s.items[size_t(index)];
    // The message carries no buffer size. A line without strings writes the bytes of its data and
    // no closing zero; a line with strings writes one more byte than the length answered.
    if (!s.style.hasStrings) {
        std::memcpy(out, &line.data, sizeof line.data);
        return LRESULT(sizeof line.data);
    }
    std::memcpy(out, line.text.c_str(), line.text.size() + 1);
    return LRESULT(line.text.size());
}

LRESULT setSel(HWND box, ListBoxState& s, bool selected, int index) {
    if (!isMultiple(s) || (index != -1 && !validIndex(s, index)))
        return LB_ERR;
    // Index -1 stands for all lines. It leaves the caret and the scroll position where they are,
    // while a single line takes the caret and is brought into view.
    if (index == -1) {
        selectRange(box, 0, int(s.items.size()) - 1, selected, false);
        return LB_OKAY;
    }
    setLineSelected(box, index, selected);
    moveCaret(box, index);
    scrollIntoView(box, index);
    return LB_OKAY;
}

LRESULT setCurSel(HWND box, ListBoxState& s, int index) {
    if (isMultiple(s) || index < -1 || index >= int(s.items.size()))
        return LB_ERR;
    selectOnly(box, index);
    // Index -1 clears the selection and still answers LB_ERR, so a caller cannot tell that answer
    // from a refusal.
    if (index < 0)
        return LB_ERR;
    moveCaret(box, index);
    scrollIntoView(box, index);
    return index;
}

LRESULT getSelItems(const ListBoxState& s, int room, LPARAM buffer) {
    INT* out = pointerFromParam<INT>(buffer);
    if (!isMultiple(s) || !out)
        return LB_ERR;
    int n = 0;
    for (int i = 0; i < int(s.items.size()) && n < room; ++i)
        if (s.items[size_t(i)].selected)
            out[n++] = INT(i);
    return n;
}

LRESULT selectString(HWND box, int start, LPARAM text) {
    ListBoxState* s = listBoxState(box);
    if (!s || isMultiple(*s))
        return LB_ERR;
    // The same search as LB_FINDSTRING. When nothing is found the selection stays as it was.
    LRESULT found = findLine(box, start, text, false);
    if (found < 0)
        return LB_ERR;
    return setCurSel(box, *s, int(found));
}

LRESULT getItemRect(HWND box, const ListBoxState& s, int index, LPARAM rect) {
    RECT* out = pointerFromParam<RECT>(rect);
    if (!validIndex(s, index) || !out)
        return LB_ERR;
    *out = lineRect(box, s, index);
    return LB_OKAY;
}

LRESULT setItemHeight(HWND box, ListBoxState& s, int index, int height) {
    // A line's own height is kept in a uint8_t, hence the limit of 255; the shared height keeps to
    // the same range.
    if (height <= 0 || height > 255)
        return LB_ERR;
    if (s.style.ownerDraw == OwnerDrawKind::Variable) {
        if (!validIndex(s, index))
            return LB_ERR;
        s.items[size_t(index)].height = uint8_t(height);
    } else {
        s.itemHeight = height;
    }
    // Other heights change how many lines fit, and with that the last line that may be at the top,
    // so top is brought back into range before the bars are set from it.
    s.top = std::clamp(s.top, 0, lastTop(box, s));
    updateScrollBars(box);
    invalidateAll(box);
    return LB_OKAY;
}

LRESULT listDirectory(HWND box, UINT attributes, LPARAM pathParam) {
    const char* pattern = pointerFromParam<const char>(pathParam);
    if (!pattern)
        return LB_ERR;
    std::vector<std::string> names;
    if (!directoryListing(pattern, attributes, names))
        return LB_ERR;
    // The answer is the index of the last name added, or LB_ERR when no name matched. If an
    // addition fails, its error is answered at once and the names before it stay in the box.
    LRESULT last = LB_ERR;
    for (const std::string& name : names) {
        LRESULT at = addLine(box, -1, paramFromPointer(name.c_str()), true);
        if (at == LB_ERRSPACE || at == LB_ERR)
            return at;
        last = at;
    }
    return last;
}

// The state must exist on entry. Most messages carry a line index in wParam, read once here; those
// that use wParam for a flag or a count take their lines from lParam.
LRESULT listMessage(HWND box, ListBoxState& s, UINT msg, WPARAM wParam, LPARAM lParam) {
    const int index = INT(wParam);
    switch (msg) {
    case LB_ADDSTRING:
        return addLine(box, -1, lParam, true);
    case LB_INSERTSTRING:
        return addLine(box, index, lParam, false);
    case LB_DELETESTRING:
        return deleteLine(box, index);
    case LB_RESETCONTENT:
        resetContent(box);
        return LB_OKAY;
    case LB_SETSEL:
        return setSel(box, s, wParam != 0, INT(LOWORD(lParam)));
    case LB_SETCURSEL:
        return setCurSel(box, s, index);
    case LB_GETSEL:
        return validIndex(s, index) ? LRESULT(isLineSelected(s, index) ? 1 : 0) : LRESULT(LB_ERR);
    case LB_GETCURSEL:
        // With multiple selection there is no single current line, so the caret's line is
        // answered, selected or not.
        if (isMultiple(s))
            return s.items.empty() ? LRESULT(LB_ERR) : LRESULT(s.caret);
        return s.selection >= 0 ? LRESULT(s.selection) : LRESULT(LB_ERR);
    case LB_GETTEXT:
        return getText(s, index, lParam);
    case LB_GETTEXTLEN:
        if (!validIndex(s, index))
            return LB_ERR;
        // Matches what LB_GETTEXT copies: the text without its closing zero, or the size of the
        // data.
        return s.style.hasStrings ? LRESULT(s.items[size_t(index)].text.size()) : LRESULT(sizeof(DWORD));
    case LB_GETCOUNT:
        return LRESULT(s.items.size());
    case LB_SELECTSTRING:
        return selectString(box, index, lParam);
    case LB_DIR:
        return listDirectory(box, UINT(wParam), lParam);
    case LB_GETTOPINDEX:
        return s.top;
    case LB_SETTOPINDEX:
        if (!validIndex(s, index))
            return LB_ERR;
        setTop(box, index);
        return LB_OKAY;
    case LB_FINDSTRING:
        return findLine(box, index, lParam, false);
    case LB_FINDSTRINGEXACT:
        return findLine(box, index, lParam, true);
    case LB_GETSELCOUNT: {
        if (!isMultiple(s))
            return LB_ERR;
        int n = 0;
        s.items.forEach([&](size_t, const ListItem& line) { n += line.selected ? 1 : 0; });
        return n;
    }
    case LB_GETSELITEMS:
        return getSelItems(s, index, lParam);
    case LB_SELITEMRANGE: {
        if (!isMultiple(s))
            return LB_ERR;
        // The ends may come in either order, and the range is cut at the last line: in a box of 10
        // lines, 20 and 5 select 5 to 9. A range wholly past the end is refused.
        int first = LOWORD(lParam), last = HIWORD(lParam);
        if (first > last)
            std::swap(first, last);
        if (first >= int(s.items.size()))
            return LB_ERR;
        selectRange(box, first, std::min(last, int(s.items.size()) - 1), wParam != 0, false);
        return LB_OKAY;
    }
    case LB_SETTABSTOPS: {
        const INT* stops = pointerFromParam<const INT>(lParam);
        // A count of zero needs no array and leaves the box with an empty list of stops.
        if (!s.style.useTabStops || (wParam > 0 && !stops))
            return FALSE;
        setTabStops(box, wParam, stops);
        return TRUE;
    }
    case LB_GETHORIZONTALEXTENT:
        return s.horizontalExtent;
    case LB_SETHORIZONTALEXTENT:
        s.horizontalExtent = std::min(int(wParam), 0x7FFF);
        updateScrollBars(box);
        invalidateAll(box);
        return LB_OKAY;
    case LB_GETITEMRECT:
        return getItemRect(box, s, index, lParam);
    case LB_GETITEMDATA:
        return validIndex(s, index) ? LRESULT(s.items[size_t(index)].data) : LRESULT(LB_ERR);
    case LB_SETITEMDATA:
        if (!validIndex(s, index))
            return LB_ERR;
        setItemData(box, index, DWORD(lParam));
        return LB_OKAY;
    case LB_SETCARETINDEX:
        if (!validIndex(s, index))
            return LB_ERR;
        moveCaret(box, index);
        scrollIntoView(box, index);
        return LB_OKAY;
    case LB_GETCARETINDEX:
        return std::max(s.caret, 0);
    case LB_SETITEMHEIGHT:
        return setItemHeight(box, s, index, LOWORD(lParam));
    case LB_GETITEMHEIGHT:
        // Only variable lines have heights of their own; for the others the index is ignored and
        // not checked.
        if (s.style.ownerDraw == OwnerDrawKind::Variable)
            return validIndex(s, index) ? LRESULT(s.items[size_t(index)].height) : LRESULT(LB_ERR);
        return s.itemHeight;
    default:
        return LB_ERR;
    }
}

// Relies on the LB_ numbers forming one block between these two. A number in the block that
// listMessage has no case for is answered with LB_ERR and does not reach DefWindowProc.
bool isListMessage(UINT msg) { return msg >= LB_ADDSTRING && msg <= LB_FINDSTRINGEXACT; }

POINT pointOf(LPARAM lParam) { return POINT{INT(LOWORD(lParam)), INT(HIWORD(lParam))}; }

// The box of a combo box takes its combo from the creation parameter, when
// the combo says it is making it.
void linkToCombo(HWND box, LPARAM createParam) {
    const CREATESTRUCT* cs = pointerFromParam<const CREATESTRUCT>(createParam);
    if (!cs)
        return;
    // A window handle fits in 16 bits, so a larger parameter is the program's own value. A small
    // one could still be that, which is why the combo must also confirm that it is making its
    // list.
    HWND combo = HWND(uintptr_t(cs->lpCreateParams) & 0xFFFF);
    if (uintptr_t(cs->lpCreateParams) > 0xFFFF || !comboIsMakingList(combo))
        return;
    if (ListBoxState* s = listBoxState(box))
        s->combo = combo;
}

LRESULT mouseMessage(HWND box, ListBoxState& s, UINT msg, WPARAM wParam, LPARAM lParam) {
    (void)wParam;
    POINT pt = pointOf(lParam);
    // While dropped, the list takes the mouse by its own set of handlers, and a double click
    // counts as a plain press. Otherwise the double click is passed on as such.
    if (s.dropped) {
        if (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK)
            droppedMouseDown(box, pt);
        else if (msg == WM_MOUSEMOVE)
            droppedMouseMove(box, pt);
        else if (msg == WM_LBUTTONUP)
            droppedMouseUp(box, pt);
        return 0;
    }
    if (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK)
        listMouseDown(box, pt, msg == WM_LBUTTONDBLCLK);
    else if (msg == WM_MOUSEMOVE)
        listMouseMove(box, pt);
    else if (msg == WM_LBUTTONUP)
        listMouseUp(box, pt);
    return 0;
}

} // namespace

LRESULT listBoxWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The state is made with the first message so that the style and the combo are in place by
    // WM_CREATE, which reads the style. The message then goes on to DefWindowProc below, which
    // completes the window's creation.
    if (msg == WM_NCCREATE) {
        ListBoxState* fresh = newWindowState<ListBoxState>(hwnd);
        const CREATESTRUCT* cs = pointerFromParam<const CREATESTRUCT>(lParam);
        if (fresh && cs)
            fresh->style = styleFrom(DWORD(cs->style));
        linkToCombo(hwnd, lParam);
    }
    ListBoxState* s = listBoxState(hwnd);
    if (!s)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    if (isListMessage(msg))
        return listMessage(hwnd, *s, msg, wParam, lParam);
    switch (msg) {
    case WM_CREATE:
        create(hwnd);
        return 0;
    case WM_DESTROY:
        // Tracking ends while the lines still exist; they are deleted after it.
        endTracking(hwnd);
        deleteLinesAtDestroy(hwnd);
        return 0;
    case WM_PAINT:
        return paintInPaintDC(hwnd, paintListBox);
    // Claims the background as erased, which leaves all the drawing to WM_PAINT.
    case WM_ERASEBKGND:
        return 1;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFONT:
        setFont(hwnd, HFONT(wParam), lParam != 0);
        return 0;
    case WM_GETFONT:
        return s->font;
    case WM_SETREDRAW:
        s->redraw = wParam != 0;
        // Turning redrawing back on catches up with whatever changed meanwhile: the bars first,
        // then the whole box.
        if (s->redraw) {
            updateScrollBars(hwnd);
            invalidateAll(hwnd);
        }
        return 0;
    case WM_SIZE:
        fitIntegralHeight(hwnd);
        // Fitting the height may resize the window and so run other code, hence the new lookup. In
        // a taller box more lines fit and the last possible top is smaller, so an old top could
        // leave empty room below.
        if ((s = listBoxState(hwnd))) {
            s->top = std::clamp(s->top, 0, lastTop(hwnd, *s));
            updateScrollBars(hwnd);
            invalidateAll(hwnd);
        }
        return 0;
    case WM_SETFOCUS:
        focusChanged(hwnd, true);
        return 0;
    case WM_KILLFOCUS:
        focusChanged(hwnd, false);
        return 0;
    case WM_ENABLE:
        invalidateAll(hwnd);
        return 0;
    case WM_KEYDOWN:
        listKeyDown(hwnd, wParam);
        return 0;
    case WM_CHAR:
        listCharacter(hwnd, char(wParam & 0xFF));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        return mouseMessage(hwnd, *s, msg, wParam, lParam);
    case WM_TIMER:
        listTimer(hwnd);
        return 0;
    case WM_CANCELMODE:
        // A dropped list is closed through its combo, with false as the outcome; a plain box just
        // ends its tracking.
        if (s->dropped)
            comboListEnded(s->combo, false);
        else
            endTracking(hwnd);
        return 0;
    case WM_MOUSEACTIVATE:
        // A click in a combo's list must not take the activation from the window in use, yet the
        // click itself is still delivered.
        if (s->combo)
            return MA_NOACTIVATE;
        break;
    case WM_VSCROLL:
        scrollVertically(hwnd, wParam, INT(LOWORD(lParam)));
        return 0;
    case WM_HSCROLL:
        scrollHorizontally(hwnd, wParam, INT(LOWORD(lParam)));
        return 0;
    default:
        break;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

std::string dumpListBox(HWND box, int depth) {
    ListBoxState* s = listBoxState(box);
    if (!s)
        return {};
    std::string out;
    const std::string indent(size_t(depth) * 2, ' ');
    // One text line per item, indented two spaces for each level of depth. A window without list
    // box state gives an empty string.
    s->items.forEach([&](size_t index, const ListItem& line) {
        out += indent + "item " + std::to_string(index);
        if (s->style.hasStrings) {
            out += " \"" + dumpText(line.text) + "\"";
        } else {
            // The label takes 6 characters, the eight hexadecimal digits 8 and the closing zero 1:
            // 15 of the 16 bytes.
            char data[16];
            std::snprintf(data, sizeof data, " data=%08X", unsigned(line.data));
            out += data;
        }
        // Asks the same function as LB_GETSEL, so the dump agrees with what a program is told.
        if (isLineSelected(*s, int(index)))
            out += " selected";
        out += '\n';
    });
    return out;
}

} // namespace user
