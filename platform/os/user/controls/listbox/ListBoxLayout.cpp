// Where a list box's lines are: their rectangles, the line under a point,
// the top line, scrolling and the scroll bars, and the height cut to whole
// lines.
#include "platform/os/user/controls/listbox/ListBoxState.h"

#include <algorithm>

#include "platform/os/api/listbox.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/windows.h"

namespace user {

namespace {

RECT clientOf(HWND box) {
    RECT rc{};
    GetClientRect(box, &rc);
    return rc;
}

// The text metrics of the box's font.
TEXTMETRIC fontMetrics(HWND box) {
    TEXTMETRIC tm{};
    ListBoxState* s = listBoxState(box);
    HDC dc = GetDC(box);
    HGDIOBJ old = SelectObject(dc, s && s->font ? HGDIOBJ(s->font) : GetStockObject(SYSTEM_FONT));
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(box, dc);
    return tm;
}

// Sets a bar's range and position only when they change, and has the frame
// painted later rather than laid out again for every line added. A range
// of 0 hides the bar.
void setBar(HWND box, INT bar, int maxPos, int pos) {
    const DWORD bit = bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
    const bool shown = (DWORD(GetWindowLong(box, GWL_STYLE)) & bit) != 0;
    INT oldMin = 0, oldMax = 0;
    GetScrollRange(box, bar, &oldMin, &oldMax);
    if (maxPos <= 0) {
        if (shown || oldMin != 0 || oldMax != 0)
            SetScrollRange(box, bar, 0, 0, TRUE);
        return;
    }
    const bool rangeChanged = oldMin != 0 || oldMax != maxPos;
    const bool posChanged = GetScrollPos(box, bar) != pos;
    if (rangeChanged)
        SetScrollRange(box, bar, 0, INT(maxPos), FALSE);
    if (posChanged)
        SetScrollPos(box, bar, INT(pos), FALSE);
    // A hidden bar whose range is already right is only switched on. When its range has just
    // changed, neither branch runs and the code counts on SetScrollRange to bring the bar in.
    if (!shown && !rangeChanged) {
        ShowScrollBar(box, bar, TRUE);
    } else if (shown && (rangeChanged || posChanged)) {
        RECT none{0, 0, 0, 0};
        RedrawWindow(box, &none, 0, RDW_INVALIDATE | RDW_FRAME);
    }
}

} // namespace

int clientWidth(HWND box) {
    RECT rc = clientOf(box);
    return rc.right - rc.left;
}

int clientHeight(HWND box) {
    RECT rc = clientOf(box);
    return rc.bottom - rc.top;
}

int fontLineHeight(HWND box) { return std::max(1, int(fontMetrics(box).tmHeight)); }

// Only a box whose lines vary in height uses a height per line; the other kinds, and an index
// outside the list, get the common itemHeight.
int lineHeight(const ListBoxState& s, int index) {
    if (s.style.ownerDraw == OwnerDrawKind::Variable && index >= 0 && size_t(index) < s.items.size())
        return s.items[size_t(index)].height;
    return s.itemHeight;
}

RECT lineRect(HWND box, const ListBoxState& s, int index) {
    int y = 0;
    if (s.style.ownerDraw == OwnerDrawKind::Variable) {
        for (int i = s.top; i < index; ++i)
            y += lineHeight(s, i);
        for (int i = index; i < s.top; ++i)
            y -= lineHeight(s, i);
    } else {
        y = (index - s.top) * s.itemHeight;
    }
    // Holds the coordinates within the signed 16-bit range: 0x7000 is 28672, which leaves 4095
    // pixels up to 0x7FFF for the line's own height.
    y = std::clamp(y, -0x7000, 0x7000);
    int width = std::max(clientWidth(box), 0);
    return RECT{0, INT(y), INT(width), INT(std::min(y + lineHeight(s, index), 0x7FFF))};
}

int lineAt(HWND box, const ListBoxState& s, POINT pt) {
    if (pt.x < 0 || pt.x >= clientWidth(box) || pt.y < 0 || pt.y >= clientHeight(box))
        return -1;
    const int count = int(s.items.size());
    if (s.style.ownerDraw != OwnerDrawKind::Variable) {
        // pt.y is 0 or more here, so the index can't fall above the top line. With top 5, 16-pixel
        // lines and y 40 it is 5 + 40 / 16 = 7.
        int index = s.top + pt.y / std::max(1, s.itemHeight);
        return index < count ? index : -1;
    }
    int y = 0;
    for (int i = s.top; i < count; ++i) {
        y += lineHeight(s, i);
        if (pt.y < y)
            return i;
    }
    return -1;
}

// Counts whole lines but answers at least 1, so that paging still moves in a box lower than one
// line. With varying heights the count starts at the current top line, so it can change as the box
// scrolls.
int linesPerPage(HWND box, const ListBoxState& s) {
    const int height = clientHeight(box);
    if (s.style.ownerDraw != OwnerDrawKind::Variable)
        return std::max(1, height / std::max(1, s.itemHeight));
    int lines = 0, y = 0;
    for (int i = s.top; i < int(s.items.size()); ++i) {
        y += lineHeight(s, i);
        if (y > height)
            break;
        ++lines;
    }
    return std::max(1, lines);
}

// The largest top line setTop accepts, and the end of the vertical bar's range: 20 lines at 6 to a
// page give 14, and a list shorter than the page gives 0.
int lastTop(HWND box, const ListBoxState& s) {
    const int count = int(s.items.size());
    const int height = clientHeight(box);
    if (s.style.ownerDraw != OwnerDrawKind::Variable)
        return std::max(0, count - std::max(1, height / std::max(1, s.itemHeight)));
    int y = 0, top = count;
    while (top > 0 && y + lineHeight(s, top - 1) <= height) {
        y += lineHeight(s, top - 1);
        --top;
    }
    // A last line taller than the box is still shown from its top.
    return std::min(top, std::max(0, count - 1));
}

void setTop(HWND box, int top) {
    ListBoxState* s = listBoxState(box);
    if (!s)
        return;
    // Callers may pass a line out of range, such as top - 1 at the very top; the clamp corrects
    // it, and an unchanged top costs no repaint.
    top = std::clamp(top, 0, lastTop(box, *s));
    if (top == s->top)
        return;
    s->top = top;
    updateScrollBars(box);
    invalidateAll(box);
}

void scrollIntoView(HWND box, int index) {
    ListBoxState* s = listBoxState(box);
    if (!s || index < 0 || size_t(index) >= s->items.size())
        return;
    if (index < s->top) {
        setTop(box, index);
        return;
    }
    const int height = clientHeight(box);
    RECT r = lineRect(box, *s, index);
    if (r.bottom <= height)
        return;
    // The fewest lines off the top that bring the line's bottom in.
    int top = s->top;
    int bottom = r.bottom;
    while (top < index && bottom > height) {
        bottom -= lineHeight(*s, top);
        ++top;
    }
    setTop(box, top);
}

void updateScrollBars(HWND box) {
    // Showing one bar narrows or lowers the box, which may call for the
    // other: two rounds settle it.
    for (int round = 0; round < 2; ++round) {
        ListBoxState* s = listBoxState(box);
        if (!s || !s->redraw)
            return;
        if (s->style.verticalBar)
            setBar(box, SB_VERT, lastTop(box, *s), s->top);
        if (!(s = listBoxState(box)))
            return;
        if (s->style.horizontalBar) {
            // An extent of 300 in a client width of 200 leaves 100 to scroll. With no room left
            // the position returns to 0 and setBar hides the bar.
            int room = s->horizontalExtent - clientWidth(box);
            s->horizontalPos = std::clamp(s->horizontalPos, 0, std::max(0, room));
            setBar(box, SB_HORZ, room, s->horizontalPos);
        }
    }
}

void fitIntegralHeight(HWND box) {
    ListBoxState* s = listBoxState(box);
    if (!s || !s->style.integralHeight || s->style.ownerDraw == OwnerDrawKind::Variable || s->fittingHeight)
        return;
    const int height = clientHeight(box);
    // A client height of 100 with 16-pixel lines becomes 96, so the window loses 4 pixels. A box
    // lower than one line gives 0 and keeps its size.
    const int whole = height - height % std::max(1, s->itemHeight);
    if (whole == height || whole <= 0)
        return;
    RECT window{};
    GetWindowRect(box, &window);
    // SetWindowPos can send size messages before it returns; with the flag set, a nested call of
    // this method returns at once.
    s->fittingHeight = true;
    SetWindowPos(box, 0, 0, 0, window.right - window.left, INT(window.bottom - window.top - (height - whole)),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if ((s = listBoxState(box)))
        s->fittingHeight = false;
}

void scrollVertically(HWND box, UINT code, int position) {
    ListBoxState* s = listBoxState(box);
    if (!s)
        return;
    // One line less than a page, so that a line of the old page stays in view. The cases below
    // leave the range check to setTop.
    const int page = std::max(1, linesPerPage(box, *s) - 1);
    switch (code) {
    case SB_LINEUP:
        setTop(box, s->top - 1);
        break;
    case SB_LINEDOWN:
        setTop(box, s->top + 1);
        break;
    case SB_PAGEUP:
        setTop(box, s->top - page);
        break;
    case SB_PAGEDOWN:
        setTop(box, s->top + page);
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        setTop(box, position);
        break;
    case SB_TOP:
        setTop(box, 0);
        break;
    case SB_BOTTOM:
        setTop(box, lastTop(box, *s));
        break;
    default:
        break;
    }
}

void scrollHorizontally(HWND box, UINT code, int position) {
    ListBoxState* s = listBoxState(box);
    if (!s)
        return;
    const int width = clientWidth(box);
    const int room = std::max(0, s->horizontalExtent - width);
    const int step = std::max(1, int(fontMetrics(box).tmAveCharWidth));
    if (!(s = listBoxState(box)))
        return;
    int pos = s->horizontalPos;
    switch (code) {
    case SB_LINELEFT:
        pos -= step;
        break;
    case SB_LINERIGHT:
        pos += step;
        break;
    case SB_PAGELEFT:
        pos -= width;
        break;
    case SB_PAGERIGHT:
        pos += width;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        pos = position;
        break;
    case SB_LEFT:
        pos = 0;
        break;
    case SB_RIGHT:
        pos = room;
        break;
    default:
        return;
    }
    // Arrow and page steps can overshoot either end. With an extent of 300 and a width of 200, a
    // page right from 50 asks for 250 and stops at 100.
    pos = std::clamp(pos, 0, room);
    if (pos == s->horizontalPos)
        return;
    s->horizontalPos = pos;
    updateScrollBars(box);
    invalidateAll(box);
}

} // namespace user
