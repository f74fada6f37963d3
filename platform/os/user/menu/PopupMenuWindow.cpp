/*
 * Lays out, paints and hit-tests one popup of a menu; nothing here chooses a command or runs a
 * loop. layoutPopupMenu turns the items into columns and rectangles, createPopupMenuWindow hands
 * that layout over as a creation parameter, and the window procedure copies it into the window's
 * own PopupState. Painting, selection and hit testing then read that copy, which is not measured
 * again, while item texts and flags are read from the menu at each paint. A new window is hidden
 * until showPopupMenuWindow places it.
 */
#include "platform/os/user/menu/PopupMenuWindow.h"
#include "platform/os/user/paint/PaintInPaintDC.h"

#include <algorithm>
#include <string>

#include "platform/os/api/gdi.h"
#include "platform/os/api/kernel.h"
#include "platform/os/user/look/LookPainter.h"
#include "platform/os/user/menu/Menu.h"
#include "platform/os/user/menu/MenuText.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/user/window/WindowClass.h"
#include "platform/os/windows.h"

namespace user {

namespace {

struct PopupState {
    HMENU menu = 0;
    PopupMenuLayout layout;
    // Index of the highlighted item, or -1 for none.
    int selected = -1;
};

PopupState* stateOf(HWND popup) { return findWindowState<PopupState>(popup); }

// The check-mark column and the right margin are as wide as the check mark.
constexpr INT kCheckColumn = 16;
constexpr INT kRightMargin = 16;
constexpr INT kSeparatorHeight = 8;
// Layout coordinates count from the window's corner and include this border, so the first item
// starts at 1,1. The popup has no non-client border, so the same numbers serve for painting and
// for screen conversion.
constexpr INT kFrame = 1;
constexpr UINT kBreaks = MF_MENUBREAK | MF_MENUBARBREAK;

// Expects the caller to have selected menuFont() into the DC, since the layout was measured with
// that font.
void paintItem(HDC dc, const PopupState& s, int index) {
    Menu* menu = menuFromHandle(s.menu);
    // The menu can vanish or change its item count after the layout was made, so the index must
    // fit both lists.
    if (!menu || index < 0 || size_t(index) >= menu->items().size() || size_t(index) >= s.layout.items.size())
        return;
    const MenuItem& item = menu->items()[index];
    RECT r = s.layout.items[index];
    const PopupMenuColumn& column = s.layout.columns[size_t(s.layout.columnOf[index])];
    LookPainter look(dc);
    if (item.isSeparator()) {
        look.fill(r, COLOR_MENU);
        look.horizontalLine(r.left, r.right, (r.top + r.bottom) / 2, COLOR_MENUTEXT);
        return;
    }
    // A disabled item that is not grayed looks like any other: it only
    // cannot be chosen.
    bool selected = index == s.selected;
    bool grayed = item.flags & MF_GRAYED;
    // Gray wins over the highlight for the text, but a selected grayed item still gets the
    // highlight background below.
    int ink = grayed ? COLOR_GRAYTEXT : (selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
    look.fill(r, selected ? COLOR_HIGHLIGHT : COLOR_MENU);
    if (item.flags & MF_CHECKED)
        look.menuCheckMark(r, kCheckColumn, ink);
    MenuItemText text = splitMenuText(item.text);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(ink));
    RECT labelBox{column.textLeft, r.top, r.right, r.bottom};
    DrawText(dc, text.label.c_str(), INT(text.label.size()), &labelBox, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    if (!text.accelerator.empty()) {
        RECT acceleratorBox{column.acceleratorLeft, r.top, r.right, r.bottom};
        DrawText(dc, text.accelerator.c_str(), INT(text.accelerator.size()), &acceleratorBox,
                 DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    }
}

void paintFrame(HDC dc, const PopupState& s) {
    RECT all{0, 0, s.layout.width, s.layout.height};
    LookPainter look(dc);
    look.fill(all, COLOR_MENU);
    look.frame(all, COLOR_WINDOWFRAME);
    // The layout leaves one pixel before such a column: if the previous one ends at 81, this one
    // starts at 82 and the line is drawn at 81.
    for (const PopupMenuColumn& column : s.layout.columns)
        if (column.line)
            look.verticalLine(column.left - 1, kFrame, s.layout.height - kFrame, COLOR_MENUTEXT);
}

void paintPopup(HWND hwnd, HDC dc) {
    PopupState* s = stateOf(hwnd);
    if (!s)
        return;
    HGDIOBJ oldFont = SelectObject(dc, menuFont());
    paintFrame(dc, *s);
    for (size_t i = 0; i < s->layout.items.size(); ++i)
        paintItem(dc, *s, int(i));
    SelectObject(dc, oldFont);
}

// Draws at once through a window DC instead of invalidating. An index of -1 does nothing, so
// callers need not test for "no selection".
void repaintItem(HWND hwnd, int index) {
    PopupState* s = stateOf(hwnd);
    if (!s || index < 0 || size_t(index) >= s->layout.items.size())
        return;
    HDC dc = GetDC(hwnd);
    HGDIOBJ oldFont = SelectObject(dc, menuFont());
    paintItem(dc, *s, index);
    SelectObject(dc, oldFont);
    ReleaseDC(hwnd, dc);
}

} // namespace

LRESULT popupMenuWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_PAINT:
        return user::paintInPaintDC(hwnd, paintPopup);
    case WM_ERASEBKGND:
        // paintFrame fills the whole popup, so a separate erase would only add flicker.
        return 1;
    case WM_MOUSEACTIVATE:
        // A click on the popup must not take activation away from the window that has it.
        return MA_NOACTIVATE;
    case WM_NCCREATE: {
        // The menu and its layout come with the creation parameters.
        auto* cs = pointerFromParam<CREATESTRUCT>(lParam);
        const auto* init = cs ? static_cast<const PopupState*>(cs->lpCreateParams) : nullptr;
        // The state is copied because the creator's object is a local that lives only as long as
        // the CreateWindowEx call.
        if (PopupState* s = newWindowState<PopupState>(hwnd); s && init)
            *s = *init;
        break;
    }
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

PopupMenuLayout layoutPopupMenu(HMENU hmenu) {
    PopupMenuLayout layout;
    Menu* menu = menuFromHandle(hmenu);
    if (!menu)
        return layout;
    const auto& items = menu->items();
    HDC dc = GetDC(0);
    HGDIOBJ oldFont = SelectObject(dc, menuFont());
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    // The widths of each column's labels and accelerator texts.
    struct Widths {
        INT label = 0, accelerator = 0;
    };
    std::vector<Widths> widths;
    for (size_t i = 0; i < items.size(); ++i) {
        // The first item opens a column whatever its flags. With a break flag on the third of four
        // items, columnOf becomes 0, 0, 1, 1.
        if (widths.empty() || (i > 0 && (items[i].flags & kBreaks))) {
            widths.emplace_back();
            layout.columns.push_back(PopupMenuColumn{});
            layout.columns.back().line = i > 0 && (items[i].flags & MF_MENUBARBREAK);
        }
        // Recorded before separators are skipped, so that columnOf keeps one entry per item.
        layout.columnOf.push_back(int(widths.size() - 1));
        if (items[i].isSeparator())
            continue;
        MenuItemText text = splitMenuText(items[i].text);
        Widths& w = widths.back();
        w.label = std::max(w.label, menuTextWidth(dc, text.label));
        if (!text.accelerator.empty())
            w.accelerator = std::max(w.accelerator, menuTextWidth(dc, text.accelerator));
    }
    SelectObject(dc, oldFont);
    ReleaseDC(0, dc);

    INT itemHeight = INT(tm.tmHeight + 2);
    INT x = kFrame;
    for (size_t c = 0; c < layout.columns.size(); ++c) {
        PopupMenuColumn& column = layout.columns[c];
        if (column.line)
            x = INT(x + 1);
        // Only a column with accelerators gets the gap. With x = 1, label width 40, accelerator
        // width 30 and average character width 6: textLeft is 17, acceleratorLeft 17 + 40 + 18 =
        // 75, and right 75 + 30 + 16 = 121.
        INT gap = widths[c].accelerator ? INT(tm.tmAveCharWidth * 3) : INT(0);
        column.left = x;
        column.textLeft = INT(x + kCheckColumn);
        column.acceleratorLeft = INT(column.textLeft + widths[c].label + gap);
        column.right = INT(column.acceleratorLeft + widths[c].accelerator + kRightMargin);
        x = column.right;
    }
    layout.width = INT(x + kFrame);
    // Each column stacks its items from the top on its own; the tallest one sets the popup's
    // height.
    std::vector<INT> bottoms(layout.columns.size(), kFrame);
    for (size_t i = 0; i < items.size(); ++i) {
        size_t c = size_t(layout.columnOf[i]);
        INT h = items[i].isSeparator() ? kSeparatorHeight : itemHeight;
        layout.items.push_back(RECT{layout.columns[c].left, bottoms[c], layout.columns[c].right, INT(bottoms[c] + h)});
        bottoms[c] = INT(bottoms[c] + h);
    }
    INT bottom = kFrame;
    for (INT b : bottoms)
        bottom = std::max(bottom, b);
    layout.height = INT(bottom + kFrame);
    // A menu without items still gets a visible strip, 2 + 16 + 16 = 34 wide and 2 high.
    if (layout.columns.empty())
        layout.width = INT(2 * kFrame + kCheckColumn + kRightMargin);
    return layout;
}

HWND createPopupMenuWindow(HMENU menu, HWND owner, const PopupMenuLayout& layout) {
    PopupState init{menu, layout, -1};
    return CreateWindowEx(WS_EX_TOPMOST, kPopupMenuClass, "", WS_POPUP, 0, 0, layout.width, layout.height, owner, 0, 0,
                          &init);
}

void showPopupMenuWindow(HWND popup, INT x, INT y) {
    // SWP_NOSIZE makes the zero sizes ignored, so the popup keeps the size from its layout.
    SetWindowPos(popup, HWND_TOP, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // Paints now rather than when the queue next yields WM_PAINT.
    UpdateWindow(popup);
}

void setPopupSelection(HWND popup, int index) {
    PopupState* s = stateOf(popup);
    if (!s || s->selected == index)
        return;
    int previous = s->selected;
    // Must change before the repaints: paintItem compares with it, so the previous item would
    // otherwise be drawn highlighted again.
    s->selected = index;
    repaintItem(popup, previous);
    repaintItem(popup, index);
}

int popupSelection(HWND popup) {
    PopupState* s = stateOf(popup);
    return s ? s->selected : -1;
}

// Gives an empty rectangle for a window without state or an index out of range.
RECT popupItemOnScreen(HWND popup, int index) {
    PopupState* s = stateOf(popup);
    if (!s || index < 0 || size_t(index) >= s->layout.items.size())
        return RECT{};
    RECT window;
    GetWindowRect(popup, &window);
    RECT r = s->layout.items[size_t(index)];
    OffsetRect(&r, window.left, window.top);
    return r;
}

// Returns -1 both outside the popup and on its frame or the blank space under a shorter column;
// inside, which may be null, tells these apart. Separators and grayed items are returned like any
// other, so the caller has to filter them.
int popupItemAt(HWND popup, POINT screen, bool* inside) {
    PopupState* s = stateOf(popup);
    RECT window;
    GetWindowRect(popup, &window);
    bool in = s && PtInRect(&window, screen);
    if (inside)
        *inside = in;
    if (!in)
        return -1;
    POINT local{INT(screen.x - window.left), INT(screen.y - window.top)};
    for (size_t i = 0; i < s->layout.items.size(); ++i)
        if (PtInRect(&s->layout.items[i], local))
            return int(i);
    return -1;
}

} // namespace user
