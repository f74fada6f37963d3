// The "static" class: text, icons, and filled or framed rectangles.
#include "platform/os/user/controls/static/Static.h"

#include <cstdlib>
#include <string>

#include "platform/os/api/gdi.h"
#include "platform/os/user/controls/ControlColors.h"
#include "platform/os/user/look/LookPainter.h"
#include "platform/os/user/paint/PaintInPaintDC.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/user/window/WindowText.h"
#include "platform/os/windows.h"

namespace user {

namespace {

// Kept for each window. A font of 0 means the system font and an icon of 0 means that just the
// background is painted. Both handles are stored as given, and nothing here destroys them.
struct StaticState {
    HFONT font = 0;
    HICON icon = 0;
};

// The control's state, made on first use; nullptr once the window is gone.
StaticState* stateOf(HWND hwnd) { return windowState<StaticState>(hwnd); }

// The low four bits hold a single number, not separate flags, so a kind is compared with == or by
// range and never tested with &.
UINT kindOf(HWND hwnd) { return UINT(GetWindowLong(hwnd, GWL_STYLE) & 0x0F); }

// The icon that the text names in the window's module: "#123" by number,
// anything else by name.
HICON loadNamedIcon(HWND hwnd, const std::string& name) {
    if (name.empty())
        return 0;
    HINSTANCE instance = HINSTANCE(GetWindowWord(hwnd, GWW_HINSTANCE));
    if (name[0] == '#') {
        char* end = nullptr;
        // The digits must run to the end of the text and fit a 16-bit id. "#12x" stops at the x
        // and "#70000" is above 0xFFFF, so both drop through to the lookup by name, with the #
        // still in front.
        unsigned long id = std::strtoul(name.c_str() + 1, &end, 10);
        if (end && *end == '\0' && id > 0 && id <= 0xFFFF)
            return LoadIcon(instance, MAKEINTRESOURCE(id));
    }
    return LoadIcon(instance, name.c_str());
}

// Gives the control the system's icon size, whatever size it was made with, and leaves its place,
// its order and the activation alone.
void fitToIcon(HWND hwnd) {
    SetWindowPos(hwnd, 0, 0, 0, INT(GetSystemMetrics(SM_CXICON)), INT(GetSystemMetrics(SM_CYICON)),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void setIcon(HWND hwnd, HICON icon) {
    StaticState* s = stateOf(hwnd);
    if (!s)
        return;
    // Stored before the resize, which sends messages to the window; s is not used again after it.
    s->icon = icon;
    // With no icon the control keeps its size, and the repaint below shows the bare background.
    if (icon)
        fitToIcon(hwnd);
    InvalidateRect(hwnd, nullptr, TRUE);
}

// Turns the style into DrawText flags. SS_RIGHT with SS_NOPREFIX, for example, gives
// DT_EXPANDTABS, DT_RIGHT, DT_WORDBREAK and DT_NOPREFIX.
UINT textFormat(DWORD style) {
    UINT format = DT_EXPANDTABS;
    switch (style & 0x0F) {
    case SS_CENTER:
        format |= DT_CENTER | DT_WORDBREAK;
        break;
    case SS_RIGHT:
        format |= DT_RIGHT | DT_WORDBREAK;
        break;
    case SS_SIMPLE:
        format |= DT_SINGLELINE;
        break;
    case SS_LEFTNOWORDWRAP:
        break;
    // Left-aligned wrapped text, also for a kind that has no case of its own.
    default:
        format |= DT_WORDBREAK;
        break;
    }
    if (style & SS_NOPREFIX)
        format |= DT_NOPREFIX;
    return format;
}

void paintText(HWND hwnd, HDC dc, const RECT& rc) {
    DWORD style = DWORD(GetWindowLong(hwnd, GWL_STYLE));
    HBRUSH brush = controlColorBrush(hwnd, dc, CTLCOLOR_STATIC);
    // Filled before the test for an empty text, so that clearing the text also wipes the old one
    // from the screen.
    FillRect(dc, &rc, brush);
    std::string text = windowText(hwnd);
    if (text.empty())
        return;
    StaticState* s = stateOf(hwnd);
    HFONT font = s ? s->font : HFONT(0);
    HGDIOBJ oldFont = SelectObject(dc, font ? HGDIOBJ(font) : GetStockObject(SYSTEM_FONT));
    SetBkMode(dc, TRANSPARENT);
    // Comes after the request for the brush, so that the gray wins over a text colour chosen
    // during that request.
    if (!IsWindowEnabled(hwnd))
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    RECT area = rc;
    DrawText(dc, text.c_str(), INT(text.size()), &area, textFormat(style));
    SelectObject(dc, oldFont);
}

// Relies on the order of the SS_ values: the three filled kinds come first, then the three framed
// ones. SS_GRAYFRAME takes COLOR_BACKGROUND and, being above SS_WHITERECT, is drawn as an outline.
// The black kinds keep the first colour.
void paintShape(HDC dc, const RECT& rc, UINT kind) {
    INT color = COLOR_WINDOWFRAME;
    if (kind == SS_GRAYRECT || kind == SS_GRAYFRAME)
        color = COLOR_BACKGROUND;
    else if (kind == SS_WHITERECT || kind == SS_WHITEFRAME)
        color = COLOR_WINDOW;
    if (kind <= SS_WHITERECT)
        LookPainter(dc).fill(rc, color);
    else
        LookPainter(dc).frame(rc, color);
}

void paint(HWND hwnd, HDC dc) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    UINT kind = kindOf(hwnd);
    if (kind == SS_ICON) {
        FillRect(dc, &rc, controlColorBrush(hwnd, dc, CTLCOLOR_STATIC));
        StaticState* s = stateOf(hwnd);
        if (HICON icon = s ? s->icon : HICON(0))
            DrawIcon(dc, 0, 0, icon);
    } else if (kind >= SS_BLACKRECT && kind <= SS_WHITEFRAME) {
        // SS_USERITEM gets past both this range and the text branch below, so nothing is drawn for
        // it.
        paintShape(dc, rc, kind);
    } else if (kind != SS_USERITEM) {
        paintText(hwnd, dc, rc);
    }
}

} // namespace

LRESULT staticWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The message still goes on to DefWindowProc at the end, which stores the window's text.
    // WM_CREATE needs that text as the name of the icon.
    if (msg == WM_NCCREATE)
        newWindowState<StaticState>(hwnd);
    StaticState* s = stateOf(hwnd);
    if (!s)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    switch (msg) {
    case WM_CREATE:
        if (kindOf(hwnd) == SS_ICON)
            setIcon(hwnd, loadNamedIcon(hwnd, windowText(hwnd)));
        return 0;
    case WM_PAINT:
        return user::paintInPaintDC(hwnd, paint);
    // Reports the background as done, because the text and icon kinds fill the whole client area
    // themselves when painting.
    case WM_ERASEBKGND:
        return 1;
    case WM_NCHITTEST:
        // Lets the mouse through to the window underneath, so a label takes no clicks.
        return HTTRANSPARENT;
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_SETFONT:
        s->font = HFONT(wParam);
        if (lParam)
            InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return s->font;
    case WM_SETTEXT: {
        // The default handling must store the new text first, since the icon's name is read back
        // from the window.
        LRESULT r = DefWindowProc(hwnd, msg, wParam, lParam);
        if (kindOf(hwnd) == SS_ICON)
            setIcon(hwnd, loadNamedIcon(hwnd, windowText(hwnd)));
        else
            InvalidateRect(hwnd, nullptr, TRUE);
        return r;
    }
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case STM_SETICON: {
        // Read before setIcon overwrites it, as the sender gets the old handle back.
        HICON previous = s->icon;
        setIcon(hwnd, HICON(wParam));
        return previous;
    }
    case STM_GETICON:
        return s->icon;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

} // namespace user
