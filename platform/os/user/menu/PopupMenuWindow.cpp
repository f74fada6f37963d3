#include "platform/os/user/menu/PopupMenuWindow.h"
#include "platform/os/user/paint/PaintInPaintDC.h"

#include <algorithm>
#include <string>

#include "platform/os/api/gdi.h"
#include "platform/os/api/kernel.h"
#include "platform/os/user/look/LookPainter.h"
#include "platform/os/user/menu/Menu.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/user/window/WindowClass.h"
#include "platform/os/windows.h"

namespace user {

namespace {

struct PopupState {
    HMENU menu = 0;
    PopupMenuLayout layout;
    int selected = -1;
};

PopupState* stateOf(HWND popup) { return findWindowState<PopupState>(popup); }

// The check-mark column and the right margin are as wide as the check mark.
constexpr INT kCheckColumn = 16;
constexpr INT kRightMargin = 16;
constexpr INT kSeparatorHeight = 8;
constexpr INT kFrame = 1;

void splitAtTab(const std::string& text, std::string& label, std::string& accelerator) {
    size_t tab = text.find('\t');
    label = text.substr(0, tab);
    accelerator = tab == std::string::npos ? std::string() : text.substr(tab + 1);
}

// The width of a label as DrawText shows it: '&' marks are not drawn.
INT labelWidth(HDC dc, const std::string& label) {
    RECT r{0, 0, 0, 0};
    DrawText(dc, label.c_str(), INT(label.size()), &r, DT_SINGLELINE | DT_CALCRECT);
    return INT(r.right - r.left);
}

HFONT menuFont() { return HFONT(GetStockObject(SYSTEM_FONT)); }

void paintItem(HDC dc, const PopupState& s, int index) {
    Menu* menu = menuFromHandle(s.menu);
    if (!menu || index < 0 || size_t(index) >= menu->items().size())
        return;
    const MenuItem& item = menu->items()[index];
    RECT r = s.layout.items[index];
    LookPainter look(dc);
    if (item.isSeparator()) {
        look.fill(r, COLOR_MENU);
        look.horizontalLine(r.left, r.right, (r.top + r.bottom) / 2, COLOR_MENUTEXT);
        return;
    }
    bool selected = index == s.selected;
    bool grayed = item.flags & (MF_GRAYED | MF_DISABLED);
    int ink = grayed ? COLOR_GRAYTEXT : (selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
    look.fill(r, selected ? COLOR_HIGHLIGHT : COLOR_MENU);
    if (item.flags & MF_CHECKED)
        look.menuCheckMark(r, kCheckColumn, ink);
    std::string label, accelerator;
    splitAtTab(item.text, label, accelerator);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(ink));
    RECT text{INT(s.layout.textLeft), r.top, INT(s.layout.tabRight), r.bottom};
    DrawText(dc, label.c_str(), INT(label.size()), &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    if (!accelerator.empty())
        DrawText(dc, accelerator.c_str(), INT(accelerator.size()), &text, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
}

void paintFrame(HDC dc, const PopupState& s) {
    RECT all{0, 0, s.layout.width, s.layout.height};
    LookPainter look(dc);
    look.fill(all, COLOR_MENU);
    look.frame(all, COLOR_WINDOWFRAME);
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
        return 1;
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_NCCREATE: {
        // The menu and its layout come with the creation parameters.
        auto* cs = pointerFromParam<CREATESTRUCT>(lParam);
        const auto* init = cs ? static_cast<const PopupState*>(cs->lpCreateParams) : nullptr;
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
    HDC dc = GetDC(0);
    HGDIOBJ oldFont = SelectObject(dc, menuFont());
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    INT itemHeight = INT(tm.tmHeight + 2);
    INT labelMax = 0, acceleratorMax = 0;
    for (const MenuItem& item : menu->items()) {
        if (item.isSeparator())
            continue;
        std::string label, accelerator;
        splitAtTab(item.text, label, accelerator);
        labelMax = std::max(labelMax, labelWidth(dc, label));
        if (!accelerator.empty())
            acceleratorMax = std::max(acceleratorMax, labelWidth(dc, accelerator));
    }
    SelectObject(dc, oldFont);
    ReleaseDC(0, dc);

    INT gap = acceleratorMax ? INT(tm.tmAveCharWidth * 3) : INT(0);
    layout.textLeft = INT(kFrame + kCheckColumn);
    layout.tabRight = INT(layout.textLeft + labelMax + gap + acceleratorMax);
    layout.width = INT(layout.tabRight + kRightMargin + kFrame);
    INT y = kFrame;
    for (const MenuItem& item : menu->items()) {
        INT h = item.isSeparator() ? kSeparatorHeight : itemHeight;
        layout.items.push_back(RECT{INT(kFrame), y, INT(layout.width - kFrame), INT(y + h)});
        y = INT(y + h);
    }
    layout.height = INT(y + kFrame);
    return layout;
}

HWND createPopupMenuWindow(HMENU menu, HWND owner, const PopupMenuLayout& layout) {
    PopupState init{menu, layout, -1};
    return CreateWindowEx(WS_EX_TOPMOST, kPopupMenuClass, "", WS_POPUP, 0, 0, layout.width, layout.height, owner, 0, 0,
                          &init);
}

void showPopupMenuWindow(HWND popup, INT x, INT y) {
    SetWindowPos(popup, HWND_TOP, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    UpdateWindow(popup);
}

void setPopupSelection(HWND popup, int index) {
    PopupState* s = stateOf(popup);
    if (!s || s->selected == index)
        return;
    int previous = s->selected;
    s->selected = index;
    repaintItem(popup, previous);
    repaintItem(popup, index);
}

int popupSelection(HWND popup) {
    PopupState* s = stateOf(popup);
    return s ? s->selected : -1;
}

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
