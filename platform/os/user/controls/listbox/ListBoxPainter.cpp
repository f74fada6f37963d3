// Drawing a list box: plain lines in the platform's look (the highlight for
// the selection, the dotted frame for the focus), or the owner's drawing
// through WM_DRAWITEM.
#include "platform/os/user/controls/listbox/ListBoxState.h"

#include <algorithm>

#include "platform/os/api/listbox.h"
#include "platform/os/user/controls/ControlColors.h"
#include "platform/os/user/controls/listbox/TabbedText.h"
#include "platform/os/user/look/LookPainter.h"
#include "platform/os/user/metrics/SystemColors.h"
#include "platform/os/windows.h"

namespace user {

namespace {

// The text starts this far into the line.
constexpr int kTextMargin = 2;

bool isOwnerDrawn(const ListBoxState& s) { return s.style.ownerDraw != OwnerDrawKind::None; }

// The list of a combo box asks in the combo's name, so that the program
// sees its combo box.
HWND colorAsker(HWND box, const ListBoxState& s) { return s.combo && IsWindow(s.combo) ? s.combo : box; }

// The colours for the DC: the owner's answer to WM_CTLCOLOR. The answer
// may have ended the box: 0 then.
struct LineColors {
    HBRUSH background = 0;
    COLORREF text = 0;
};
bool askColors(HWND box, HDC dc, LineColors& colors) {
    ListBoxState* s = listBoxState(box);
    if (!s)
        return false;
    colors.background = controlColorBrush(colorAsker(box, *s), dc, CTLCOLOR_LISTBOX);
    colors.text = GetTextColor(dc);
    return listBoxState(box) != nullptr;
}

UINT lineState(HWND box, const ListBoxState& s, int index) {
    UINT state = 0;
    if (isLineSelected(s, index))
        state |= ODS_SELECTED;
    if ((index >= 0 && index == s.focusShown) || (index < 0 && s.emptyFocusShown))
        state |= ODS_FOCUS;
    if (!IsWindowEnabled(box))
        state |= ODS_DISABLED;
    return state;
}

RECT emptyFocusRect(HWND box, const ListBoxState& s) {
    return RECT{0, 0, INT(std::max(clientWidth(box), 0)), INT(s.itemHeight)};
}

void sendDrawItem(HWND box, HDC dc, int index, UINT action) {
    ListBoxState* s = listBoxState(box);
    if (!s)
        return;
    ListOwner owner = listOwner(box);
    if (!owner.window)
        return;
    RECT r = index >= 0 ? lineRect(box, *s, index) : emptyFocusRect(box, *s);
    DWORD data = index >= 0 ? s->items[size_t(index)].data : 0;
    DRAWITEMSTRUCT dis{owner.type,    owner.id, UINT(index), action, lineState(box, *s, index),
                       owner.control, dc,       r,           data};
    // The owner draws inside the line.
    INT saved = SaveDC(dc);
    IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
    SendMessage(owner.window, WM_DRAWITEM, WPARAM(owner.id), paramFromPointer(&dis));
    RestoreDC(dc, saved);
}

void drawPlainLine(HWND box, HDC dc, const ListBoxState& s, int index, const LineColors& colors) {
    RECT r = lineRect(box, s, index);
    const bool selected = isLineSelected(s, index);
    if (selected)
        LookPainter(dc).fill(r, COLOR_HIGHLIGHT);
    else
        FillRect(dc, &r, colors.background);
    COLORREF ink = selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : colors.text;
    if (!IsWindowEnabled(box))
        ink = GetSysColor(COLOR_GRAYTEXT);
    SetTextColor(dc, ink);
    SetBkMode(dc, TRANSPARENT);
    const std::string& text = s.items[size_t(index)].text;
    const int x = kTextMargin - s.horizontalPos;
    if (s.style.useTabStops)
        drawTabbedText(dc, x, r.top, text, s.tabStops, s.defaultTabStop, r);
    else
        ExtTextOut(dc, INT(x), r.top, ETO_CLIPPED, &r, text.c_str(), UINT(std::min<size_t>(text.size(), 0x7FFF)),
                   nullptr);
    if (index == s.focusShown)
        LookPainter(dc).focusFrame(r);
}

HGDIOBJ selectBoxFont(HDC dc, const ListBoxState& s) {
    return SelectObject(dc, s.font ? HGDIOBJ(s.font) : GetStockObject(SYSTEM_FONT));
}

bool canDraw(HWND box, const ListBoxState& s) { return s.redraw && IsWindowVisible(box); }

} // namespace

void paintListBox(HWND box, HDC dc) {
    ListBoxState* s = listBoxState(box);
    if (!s)
        return;
    HGDIOBJ oldFont = selectBoxFont(dc, *s);
    LineColors colors;
    if (!askColors(box, dc, colors) || !(s = listBoxState(box)))
        return;
    RECT client{};
    GetClientRect(box, &client);
    const int height = client.bottom;
    if (isOwnerDrawn(*s)) {
        FillRect(dc, &client, colors.background);
        for (int i = s->top; (s = listBoxState(box)) && i < int(s->items.size()); ++i) {
            if (lineRect(box, *s, i).top >= height)
                break;
            sendDrawItem(box, dc, i, ODA_DRAWENTIRE);
        }
        if (s && s->items.empty() && s->emptyFocusShown)
            sendDrawItem(box, dc, -1, ODA_FOCUS);
    } else {
        int bottom = 0;
        for (int i = s->top; i < int(s->items.size()); ++i) {
            RECT r = lineRect(box, *s, i);
            if (r.top >= height)
                break;
            drawPlainLine(box, dc, *s, i, colors);
            bottom = r.bottom;
        }
        RECT rest{client.left, INT(std::max(bottom, 0)), client.right, client.bottom};
        if (rest.top < rest.bottom)
            FillRect(dc, &rest, colors.background);
        if (s->items.empty() && s->emptyFocusShown)
            LookPainter(dc).focusFrame(emptyFocusRect(box, *s));
    }
    SelectObject(dc, oldFont);
}

void drawLineNow(HWND box, int index, UINT action) {
    ListBoxState* s = listBoxState(box);
    if (!s || !canDraw(box, *s))
        return;
    if (index >= 0) {
        RECT r = lineRect(box, *s, index);
        if (r.bottom <= 0 || r.top >= clientHeight(box))
            return;
    }
    HDC dc = GetDC(box);
    HGDIOBJ oldFont = selectBoxFont(dc, *s);
    LineColors colors;
    if (askColors(box, dc, colors) && (s = listBoxState(box))) {
        if (isOwnerDrawn(*s))
            sendDrawItem(box, dc, index, action);
        else if (index < 0)
            LookPainter(dc).focusFrame(emptyFocusRect(box, *s));
        else if (size_t(index) < s->items.size())
            drawPlainLine(box, dc, *s, index, colors);
    }
    SelectObject(dc, oldFont);
    ReleaseDC(box, dc);
}

void invalidateFrom(HWND box, int index) {
    ListBoxState* s = listBoxState(box);
    if (!s || !s->redraw)
        return;
    RECT r{};
    GetClientRect(box, &r);
    if (index > 0 && size_t(index) <= s->items.size()) {
        RECT line = lineRect(box, *s, index);
        r.top = INT(std::clamp(int(line.top), 0, int(r.bottom)));
    }
    if (r.top < r.bottom)
        InvalidateRect(box, &r, TRUE);
}

void invalidateAll(HWND box) {
    ListBoxState* s = listBoxState(box);
    if (s && s->redraw)
        InvalidateRect(box, nullptr, TRUE);
}

} // namespace user
