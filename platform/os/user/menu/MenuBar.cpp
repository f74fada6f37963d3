// The menu bar of a top-level window: SetMenu, GetMenu, DrawMenuBar, its
// height and painting for the non-client code, and the marks of menu mode.
#include "platform/os/user/menu/MenuBar.h"

#include <algorithm>

#include "platform/os/api/gdi.h"
#include "platform/os/user/look/LookPainter.h"
#include "platform/os/user/menu/Menu.h"
#include "platform/os/user/menu/MenuText.h"
#include "platform/os/user/menu/SystemMenuTracker.h"
#include "platform/os/user/nonclient/Frame.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/windows.h"

namespace user {

namespace {

// What the window keeps of its bar: the layout last measured, and what
// menu mode shows selected.
struct MenuBarState {
    // These three fields are the key of the kept layout: menuBarLayout measures again as soon as
    // one of them differs from what it is asked for.
    HMENU menu = 0;
    unsigned revision = 0;
    // No real bar is -1 wide, so the first request measures even if menu and revision are both 0.
    int width = -1;
    MenuBarLayout layout;
    int selected = -1;
    bool systemBoxSelected = false;
};

// Child windows have no bar: SetMenu refuses them and GetMenu answers 0 for them.
bool isChild(HWND hwnd) { return GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD; }

// The bitmap is drawn at its own size, cut at the item's right edge and centred in height: one 12
// high in a row of 20 starts 4 below the row's top.
void drawBitmapItem(HDC dc, HBITMAP bitmap, const RECT& r) {
    BITMAP bm{};
    if (!GetObject(bitmap, sizeof bm, &bm))
        return;
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, bitmap);
    INT y = INT(r.top + (r.bottom - r.top - bm.bmHeight) / 2);
    BitBlt(dc, r.left, y, INT(std::min<int>(bm.bmWidth, r.right - r.left)), bm.bmHeight, memory, 0, 0, SRCCOPY);
    // The bitmap has to leave the memory DC before that goes: it belongs to the menu item, and a
    // bitmap can be selected into only one DC at a time.
    SelectObject(memory, old);
    DeleteDC(memory);
}

// Grayed wins over selected for the text colour, so a grayed item under the selection keeps its
// gray text on the highlight.
void drawTextItem(HDC dc, const MenuItem& item, const RECT& r, bool selected, int padding) {
    bool grayed = item.flags & MF_GRAYED;
    if (selected)
        LookPainter(dc).fill(r, COLOR_HIGHLIGHT);
    SetTextColor(dc, GetSysColor(grayed ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    RECT text{INT(r.left + padding), r.top, r.right, r.bottom};
    DrawText(dc, item.text.c_str(), INT(item.text.size()), &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
}

// The bar lies outside the client area, so it is painted through the window DC, whose origin
// matches the window coordinates of menuBarRect.
void repaintBar(HWND hwnd) {
    RECT bar = menuBarRect(hwnd);
    if (IsRectEmpty(&bar))
        return;
    HDC dc = GetWindowDC(hwnd);
    if (!dc)
        return;
    paintMenuBar(hwnd, dc, bar);
    ReleaseDC(hwnd, dc);
}

} // namespace

RECT menuBarRect(HWND hwnd) {
    Window* w = windowOf(hwnd);
    if (!w || !GetMenu(hwnd))
        return RECT{};
    return frameLayout(w, w->windowRect.right - w->windowRect.left, w->windowRect.bottom - w->windowRect.top).menuBar;
}

// The reference is to the layout kept on the window. A later call with another width, or after a
// change to the menu, overwrites it, so don't hold it across such calls.
const MenuBarLayout& menuBarLayout(HWND hwnd, int width) {
    static const MenuBarLayout none;
    HMENU menu = GetMenu(hwnd);
    MenuBarState* s = windowState<MenuBarState>(hwnd);
    if (!s)
        return none;
    // GetMenu has already dropped a handle without a menu object, so the lookup can't give null
    // here.
    unsigned revision = menu ? menuFromHandle(menu)->revision() : 0;
    if (s->menu != menu || s->revision != revision || s->width != width) {
        s->layout = layoutMenuBar(menu, width);
        s->menu = menu;
        s->revision = revision;
        s->width = width;
    }
    return s->layout;
}

void selectMenuBarItem(HWND hwnd, int index) {
    MenuBarState* s = windowState<MenuBarState>(hwnd);
    if (!s || s->selected == index)
        return;
    // Stored before the repaint, because paintMenuBar reads the selection back from the window's
    // state.
    s->selected = index;
    repaintBar(hwnd);
}

int selectedMenuBarItem(HWND hwnd) {
    MenuBarState* s = findWindowState<MenuBarState>(hwnd);
    return s ? s->selected : -1;
}

void selectSystemMenuBox(HWND hwnd, bool selected) {
    MenuBarState* s = windowState<MenuBarState>(hwnd);
    if (!s || s->systemBoxSelected == selected)
        return;
    // Kept even if no box is showing now, so that the next painting of the frame can mark it.
    s->systemBoxSelected = selected;
    RECT box = systemMenuBoxRect(hwnd);
    if (IsRectEmpty(&box))
        return;
    HDC dc = GetWindowDC(hwnd);
    if (!dc)
        return;
    // The box is drawn plain first: the mark is an inversion, and on a box already inverted it
    // would cancel itself.
    LookPainter(dc).systemMenuBox(box);
    paintSystemMenuBoxMark(hwnd, dc, box);
    ReleaseDC(hwnd, dc);
}

int menuBarHeight(HWND hwnd, int barWidth) {
    if (!GetMenu(hwnd))
        return 0;
    return menuBarLayout(hwnd, barWidth).height;
}

void paintMenuBar(HWND hwnd, HDC dc, const RECT& barRect) {
    Menu* menu = menuFromHandle(GetMenu(hwnd));
    LookPainter look(dc);
    // The lowest pixel row is left to the line: a bar from 0 to 20 is filled over rows 0 to 18 and
    // has its line at 19.
    look.fill(RECT{barRect.left, barRect.top, barRect.right, INT(barRect.bottom - 1)}, COLOR_MENU);
    look.horizontalLine(barRect.left, barRect.right, barRect.bottom - 1, COLOR_WINDOWFRAME);
    if (!menu)
        return;
    const MenuBarLayout& layout = menuBarLayout(hwnd, barRect.right - barRect.left);
    int selected = selectedMenuBarItem(hwnd);
    HGDIOBJ oldFont = SelectObject(dc, menuFont());
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    int oldMode = SetBkMode(dc, TRANSPARENT);
    COLORREF oldColor = GetTextColor(dc);
    const auto& items = menu->items();
    for (size_t i = 0; i < items.size() && i < layout.items.size(); ++i) {
        RECT r = layout.items[i];
        if (IsRectEmpty(&r))
            continue;
        // The layout counts from the bar's top left; the DC wants the bar's own place added.
        OffsetRect(&r, barRect.left, barRect.top);
        // An item wider than the bar is cut at the bar's right edge.
        r.right = std::min(r.right, barRect.right);
        if (IsRectEmpty(&r))
            continue;
        bool isSelected = int(i) == selected;
        if (items[i].flags & MF_BITMAP) {
            drawBitmapItem(dc, HBITMAP(items[i].data), r);
            if (isSelected)
                InvertRect(dc, &r);
        } else {
            drawTextItem(dc, items[i], r, isSelected, tm.tmAveCharWidth);
        }
    }
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
}

void paintSystemMenuBoxMark(HWND hwnd, HDC windowDC, const RECT& box) {
    MenuBarState* s = findWindowState<MenuBarState>(hwnd);
    if (s && s->systemBoxSelected && !IsRectEmpty(&box))
        InvertRect(windowDC, &box);
}

} // namespace user

BOOL SetMenu(HWND hwnd, HMENU hMenu) {
    // A null handle is accepted and takes the bar away; a handle without a menu object is refused.
    if (!IsWindow(hwnd) || user::isChild(hwnd) || (hMenu && !user::menuFromHandle(hMenu)))
        return FALSE;
    // The window manager redraws the frame: the bar takes its room from the
    // client area, or gives it back.
    user::setWindowMenu(hwnd, hMenu);
    return TRUE;
}

HMENU GetMenu(HWND hwnd) {
    if (!IsWindow(hwnd) || user::isChild(hwnd))
        return 0;
    HMENU menu = user::windowMenu(hwnd);
    // A menu destroyed while still set on the window counts as no menu, so callers may look up the
    // answer without a check for a stale handle.
    return user::menuFromHandle(menu) ? menu : HMENU(0);
}

void DrawMenuBar(HWND hwnd) {
    if (GetMenu(hwnd))
        user::redrawFrame(hwnd);
}
