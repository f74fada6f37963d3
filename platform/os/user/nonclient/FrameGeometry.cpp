/*
 * Works out where the parts of a window's frame lie, and answers hit tests and size questions from
 * that. The frame kind follows from the style bits and gives the border thickness; frameLayout
 * then cuts caption, menu bar and scroll bars off the inside, and what is left is the client area.
 * The default client rectangle and the hit test both use this one layout, as the painter does, so
 * a part is hit where it is drawn. AdjustWindowRectEx goes the other way, from client to window,
 * with its own sums that have to match.
 */
#include "platform/os/user/nonclient/Frame.h"
#include "platform/os/windows.h"

#include "platform/os/user/dialog/DialogState.h"
#include "platform/os/user/menu/SystemMenuTracker.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/user/window/WindowClass.h"

#include <algorithm>

namespace user {

namespace {
// The dialog manager's DS_MODALFRAME, a class style bit that only the dialog
// class gives this meaning.
constexpr DWORD dialogModalFrame = 0x80;

bool isDialogClass(const Window* w) { return w->windowClass && w->windowClass->name == kDialogClass; }

RECT makeRect(int l, int t, int r, int b) { return RECT{INT(l), INT(t), INT(r), INT(b)}; }
} // namespace

// The order decides between mixed styles: a dialog frame wins over WS_THICKFRAME. WS_CAPTION is
// WS_BORDER and WS_DLGFRAME together, so the last test matches only WS_DLGFRAME without WS_BORDER,
// and a plain captioned window falls through to Border.
FrameKind frameKindOf(DWORD style, DWORD exStyle, bool dialogClass) {
    if ((exStyle & WS_EX_DLGMODALFRAME) || (dialogClass && (style & dialogModalFrame)) ||
        (style & WS_CAPTION) == WS_DLGFRAME)
        return FrameKind::DialogFrame;
    if (style & WS_THICKFRAME)
        return FrameKind::ThickFrame;
    if (style & WS_BORDER)
        return FrameKind::Border;
    return FrameKind::None;
}

int frameThickness(FrameKind kind) {
    switch (kind) {
    case FrameKind::DialogFrame:
        return GetSystemMetrics(SM_CXDLGFRAME);
    case FrameKind::ThickFrame:
        return GetSystemMetrics(SM_CXFRAME);
    case FrameKind::Border:
        return GetSystemMetrics(SM_CXBORDER);
    case FrameKind::None:
        break;
    }
    return 0;
}

// Both bits of WS_CAPTION must be set; WS_BORDER alone is no caption.
bool hasCaption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }

FrameLayout frameLayout(const Window* window, int width, int height) {
    FrameLayout f;
    // A minimised window, or one without a parent, is all client area and has no frame parts.
    if (window->isMinimized() || !window->parent) {
        f.client = makeRect(0, 0, width, height);
        return f;
    }
    f.kind = frameKindOf(window->style, window->exStyle, isDialogClass(window));
    int b = frameThickness(f.kind);
    f.thickness = b;
    // The limits keep the rectangle from turning inside out: a width of 6 with a border of 4 gives
    // right = max(4, 2) = 4, equal to left.
    int left = b, top = b, right = std::max(b, width - b), bottom = std::max(b, height - b);
    if (hasCaption(window->style)) {
        int cy = GetSystemMetrics(SM_CYCAPTION);
        // The caption's bottom line is part of its height.
        f.caption = makeRect(left, top, right, top + cy - 1);
        int box = GetSystemMetrics(SM_CXSIZE);
        if (window->style & WS_SYSMENU)
            f.systemBox = makeRect(left, top, left + box, top + cy - 1);
        // The boxes are placed from the right. In a window 200 wide with a border of 4, maximise
        // takes 178 to 196 and minimise 159 to 177, one pixel apart; without a maximise box,
        // minimise moves up to the edge.
        int x = right;
        if (window->style & WS_MAXIMIZEBOX) {
            f.maximizeBox = makeRect(x - box, top, x, top + cy - 1);
            x -= box + 1;
        }
        if (window->style & WS_MINIMIZEBOX)
            f.minimizeBox = makeRect(x - box, top, x, top + cy - 1);
        top += cy;
    }
    if (!window->isChild()) {
        int menu = menuBarHeight(window->handle, right - left);
        if (menu > 0) {
            f.menuBar = makeRect(left, top, right, top + menu);
            top += menu;
        }
    }
    if (window->style & WS_VSCROLL) {
        int cx = GetSystemMetrics(SM_CXVSCROLL);
        f.verticalScroll = makeRect(std::max(left, right - cx), top, right, bottom);
        right = std::max(left, right - cx);
    }
    if (window->style & WS_HSCROLL) {
        int cy = GetSystemMetrics(SM_CYHSCROLL);
        f.horizontalScroll = makeRect(left, std::max(top, bottom - cy), right, bottom);
        bottom = std::max(top, bottom - cy);
        // The vertical bar was laid out to the full height before the horizontal one took its
        // strip. Shortening it leaves the corner between them to neither bar.
        if (window->style & WS_VSCROLL)
            f.verticalScroll.bottom = INT(bottom);
    }
    // In a window too low for its caption and menu, top passes bottom; the smaller value gives an
    // empty client area and not a negative one.
    f.client = makeRect(left, std::min(top, bottom), right, bottom);
    return f;
}

RECT defaultClientRect(const Window* window, const RECT& windowRect) {
    FrameLayout f = frameLayout(window, windowRect.right - windowRect.left, windowRect.bottom - windowRect.top);
    RECT r = f.client;
    OffsetRect(&r, windowRect.left, windowRect.top);
    return r;
}

// The point is in screen coordinates and is moved into window coordinates before the layout is
// searched. The boxes lie inside the caption rectangle, so they must be tested before it.
INT defaultHitTest(const Window* window, POINT screen) {
    gdi::IntRect wr = windowRectOnScreen(window);
    if (!wr.contains(screen.x, screen.y))
        return HTNOWHERE;
    if (window->isMinimized())
        return HTCAPTION;
    POINT p{INT(screen.x - wr.left), INT(screen.y - wr.top)};
    FrameLayout f = frameLayout(window, wr.right - wr.left, wr.bottom - wr.top);
    if (PtInRect(&f.client, p))
        return HTCLIENT;
    if (PtInRect(&f.systemBox, p))
        return HTSYSMENU;
    if (PtInRect(&f.minimizeBox, p))
        return HTMINBUTTON;
    if (PtInRect(&f.maximizeBox, p))
        return HTMAXBUTTON;
    RECT captionArea = f.caption;
    // This takes in the line under the caption, which the layout leaves out of the caption
    // rectangle.
    captionArea.bottom = INT(captionArea.bottom + 1);
    if (PtInRect(&captionArea, p))
        return HTCAPTION;
    if (PtInRect(&f.menuBar, p))
        return HTMENU;
    if (PtInRect(&f.verticalScroll, p))
        return HTVSCROLL;
    if (PtInRect(&f.horizontalScroll, p))
        return HTHSCROLL;
    // Only a thick frame that is not maximised answers with sizing codes.
    if (f.kind == FrameKind::ThickFrame && !window->isMaximized()) {
        int w = wr.right - wr.left, h = wr.bottom - wr.top;
        int b = f.thickness, corner = GetSystemMetrics(SM_CXSIZE);
        bool left = p.x < b, right = p.x >= w - b, top = p.y < b, bottom = p.y >= h - b;
        bool nearLeft = p.x < corner, nearRight = p.x >= w - corner;
        bool nearTop = p.y < corner, nearBottom = p.y >= h - corner;
        // Corners come before sides, since a corner point also lies on a side. They reach 18
        // pixels along the border: with a border of 4, the point (2, 10) is HTTOPLEFT and (2, 50)
        // is HTLEFT.
        if ((top && nearLeft) || (left && nearTop))
            return HTTOPLEFT;
        if ((top && nearRight) || (right && nearTop))
            return HTTOPRIGHT;
        if ((bottom && nearLeft) || (left && nearBottom))
            return HTBOTTOMLEFT;
        if ((bottom && nearRight) || (right && nearBottom))
            return HTBOTTOMRIGHT;
        if (left)
            return HTLEFT;
        if (right)
            return HTRIGHT;
        if (top)
            return HTTOP;
        if (bottom)
            return HTBOTTOM;
    }
    // What remains is a frame that cannot be sized, or the corner between two scroll bars.
    return HTBORDER;
}

} // namespace user

// A client area of 0, 0, 100, 100 with a thick frame, caption and menu becomes -4, -42, 104, 104,
// as 4 + 20 + 18 = 42 rows go on top. Scroll bars are not counted, the menu counts as one row, and
// the dialog class's own frame bit is ignored because no class is known here.
void AdjustWindowRectEx(RECT* lprc, DWORD dwStyle, BOOL fMenu, DWORD dwExStyle) {
    if (!lprc)
        return;
    int b = user::frameThickness(user::frameKindOf(dwStyle, dwExStyle, false));
    InflateRect(lprc, INT(b), INT(b));
    if (user::hasCaption(dwStyle))
        lprc->top = INT(lprc->top - GetSystemMetrics(SM_CYCAPTION));
    if (fMenu)
        lprc->top = INT(lprc->top - GetSystemMetrics(SM_CYMENU));
}

void AdjustWindowRect(RECT* lprc, DWORD dwStyle, BOOL fMenu) { AdjustWindowRectEx(lprc, dwStyle, fMenu, 0); }
