// The scroll-bar control. The mouse is followed by the scroll bars' own
// tracker, like a window's own bars; the control adds the keyboard while it
// has the focus, its alignment styles and the size box.
//
// Keys: Up and Left scroll a line up, Down and Right a line down, Page Up
// and Page Down a page, Home and End to the top and the bottom; releasing
// the key ends with SB_ENDSCROLL. A key toward a disabled arrow does
// nothing. While it has the focus its thumb shows the focus frame.
#include "platform/os/user/controls/scrollbar/ScrollBarControl.h"

#include "platform/os/api/gdi.h"
#include "platform/os/user/look/LookPainter.h"
#include "platform/os/user/paint/PaintInPaintDC.h"
#include "platform/os/user/scroll/ScrollBar.h"
#include "platform/os/user/scroll/ScrollBarTracker.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/windows.h"

#include <cstdio>

namespace user {

namespace {

struct ScrollBarControlState {
    WPARAM heldKey = 0; // the key whose request waits for its SB_ENDSCROLL
};

DWORD styleOf(HWND hwnd) { return DWORD(GetWindowLong(hwnd, GWL_STYLE)); }
bool isSizeBox(HWND hwnd) { return (styleOf(hwnd) & SBS_SIZEBOX) != 0; }

// The alignment styles give the bar the system's thickness (a size box
// both sizes) at one side of the rectangle it was made with.
void alignToSystemSize(HWND hwnd) {
    Window* w = windowOf(hwnd);
    if (!w)
        return;
    const DWORD style = w->style;
    const RECT r = w->windowRect;
    int x = r.left, y = r.top, cx = r.right - r.left, cy = r.bottom - r.top;
    const int thickX = GetSystemMetrics(SM_CXVSCROLL), thickY = GetSystemMetrics(SM_CYHSCROLL);
    const bool first = style & SBS_TOPALIGN, last = style & SBS_BOTTOMALIGN;
    if (!first && !last)
        return;
    const bool across = (style & SBS_SIZEBOX) || (style & SBS_VERT);
    const bool down = (style & SBS_SIZEBOX) || !(style & SBS_VERT);
    if (across) {
        if (last)
            x += cx - thickX;
        cx = thickX;
    }
    if (down) {
        if (last)
            y += cy - thickY;
        cy = thickY;
    }
    MoveWindow(hwnd, INT(x), INT(y), INT(cx), INT(cy), FALSE);
}

void paintSizeBox(HWND hwnd, HDC dc) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    LookPainter look(dc);
    look.frame(rc, COLOR_WINDOWFRAME);
    InflateRect(&rc, -1, -1);
    if (!IsRectEmpty(&rc))
        look.scrollThumb(rc);
}

// At once, after a change of the focus or the enabled state; a size box
// looks the same either way, and is no bar to draw.
void redrawBar(HWND hwnd) {
    if (!isSizeBox(hwnd))
        ScrollBar(hwnd, SB_CTL).redraw();
}

void paint(HWND hwnd, HDC dc) {
    if (isSizeBox(hwnd))
        paintSizeBox(hwnd, dc);
    else
        ScrollBar(hwnd, SB_CTL).paint(dc);
}

// The request of a key, and whether it goes toward the top (left) end.
bool requestOfKey(WPARAM key, WORD& request, bool& towardTop) {
    switch (key) {
    case VK_UP:
    case VK_LEFT:
        request = SB_LINEUP;
        break;
    case VK_DOWN:
    case VK_RIGHT:
        request = SB_LINEDOWN;
        break;
    case VK_PRIOR:
        request = SB_PAGEUP;
        break;
    case VK_NEXT:
        request = SB_PAGEDOWN;
        break;
    case VK_HOME:
        request = SB_TOP;
        break;
    case VK_END:
        request = SB_BOTTOM;
        break;
    default:
        return false;
    }
    towardTop = request == SB_LINEUP || request == SB_PAGEUP || request == SB_TOP;
    return true;
}

void keyDown(HWND hwnd, WPARAM key) {
    WORD request = 0;
    bool towardTop = false;
    if (isSizeBox(hwnd) || !requestOfKey(key, request, towardTop))
        return;
    const ScrollBar bar(hwnd, SB_CTL);
    if (!bar.arrowEnabled(towardTop ? ScrollBarPart::LineUp : ScrollBarPart::LineDown))
        return;
    if (auto* s = findWindowState<ScrollBarControlState>(hwnd))
        s->heldKey = key;
    bar.notify(request);
}

// The end of a key's scrolling: its release, or the focus going.
void endKeyScroll(HWND hwnd, WPARAM key) {
    auto* s = findWindowState<ScrollBarControlState>(hwnd);
    if (!s || !s->heldKey || (key && key != s->heldKey))
        return;
    s->heldKey = 0;
    ScrollBar(hwnd, SB_CTL).notify(SB_ENDSCROLL);
}

// A size box sizes its parent from the parent's bottom-right corner.
void startSizing(HWND hwnd, LPARAM lParam) {
    HWND parent = GetParent(hwnd);
    if (!parent)
        return;
    POINT p{INT(LOWORD(lParam)), INT(HIWORD(lParam))};
    ClientToScreen(hwnd, &p);
    SendMessage(parent, WM_SYSCOMMAND, SC_SIZE + (HTBOTTOMRIGHT - HTLEFT + 1), MAKELPARAM(p.x, p.y));
}

} // namespace

LRESULT scrollBarWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_NCCREATE:
        // The bar's values start empty: the range 0 to 0, position 0.
        newWindowState<ScrollBarState>(hwnd);
        newWindowState<ScrollBarControlState>(hwnd);
        break;
    case WM_CREATE:
        alignToSystemSize(hwnd);
        return 0;
    case WM_PAINT:
        return paintInPaintDC(hwnd, paint);
    case WM_ERASEBKGND:
        return 1;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_SETCURSOR:
        if (isSizeBox(hwnd) && LOWORD(lParam) == HTCLIENT) {
            SetCursor(LoadCursor(0, IDC_SIZENWSE));
            return TRUE;
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (isSizeBox(hwnd)) {
            startSizing(hwnd, lParam);
            return 0;
        }
        if ((styleOf(hwnd) & WS_TABSTOP) && GetFocus() != hwnd) {
            SetFocus(hwnd);
            if (!IsWindow(hwnd))
                return 0;
        }
        trackScrollBar(ScrollBar(hwnd, SB_CTL), POINT{INT(LOWORD(lParam)), INT(HIWORD(lParam))});
        return 0;
    case WM_KEYDOWN:
        keyDown(hwnd, wParam);
        return 0;
    case WM_KEYUP:
        endKeyScroll(hwnd, wParam);
        return 0;
    case WM_SETFOCUS:
        redrawBar(hwnd);
        return 0;
    case WM_KILLFOCUS:
        endKeyScroll(hwnd, 0);
        if (IsWindow(hwnd))
            redrawBar(hwnd);
        return 0;
    case WM_ENABLE:
        redrawBar(hwnd);
        return 0;
    default:
        break;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

std::string dumpScrollBar(HWND hwnd, int depth) {
    const ScrollBarValues* v = isSizeBox(hwnd) ? nullptr : scrollBarValues(hwnd, SB_CTL);
    if (!v)
        return {};
    char line[64];
    std::snprintf(line, sizeof line, "range=%d..%d pos=%d\n", int(v->minPos), int(v->maxPos), int(v->pos));
    return std::string(size_t(depth) * 2, ' ') + line;
}

} // namespace user
