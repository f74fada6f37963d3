// The scroll-bar functions. A window's own bars follow its WS_HSCROLL and
// WS_VSCROLL style bits: setting a range of 0 to 0 hides the bar, another
// range shows it. Changes are drawn at once over the bar alone; only
// showing or hiding a bar lays the window's frame out again.
#include "platform/os/api/scrollbar.h"
#include "platform/os/api/styles.h"
#include "platform/os/api/window.h"
#include "platform/os/user/controls/scrollbar/ScrollBarControl.h"
#include "platform/os/user/scroll/ScrollBar.h"
#include "platform/os/user/scroll/ScrollBarState.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/user/window/WindowClass.h"

#include <algorithm>

namespace user {

ScrollBarValues* scrollBarValues(HWND hwnd, INT fnBar) {
    Window* w = windowOf(hwnd);
    if (!w || (fnBar != SB_HORZ && fnBar != SB_VERT && fnBar != SB_CTL))
        return nullptr;
    if (fnBar == SB_CTL && !(w->windowClass && w->windowClass->name == kScrollBarClass))
        return nullptr;
    ScrollBarState* state = w->states.find<ScrollBarState>();
    if (!state) {
        state = &w->states.make<ScrollBarState>();
        if (w->style & WS_HSCROLL)
            state->horizontal.maxPos = 100;
        if (w->style & WS_VSCROLL)
            state->vertical.maxPos = 100;
    }
    switch (fnBar) {
    case SB_HORZ:
        return &state->horizontal;
    case SB_VERT:
        return &state->vertical;
    default:
        return &state->control;
    }
}

namespace {

DWORD styleBitsOf(INT fnBar) {
    switch (fnBar) {
    case SB_HORZ:
        return WS_HSCROLL;
    case SB_VERT:
        return WS_VSCROLL;
    case SB_BOTH:
        return WS_HSCROLL | WS_VSCROLL;
    default:
        return 0;
    }
}

// Shows or hides a window's own bars by their style bits, all in one new
// layout of the frame; true when that changed anything.
bool showWindowBars(HWND hwnd, DWORD bits, bool show) {
    if (!bits || !IsWindow(hwnd))
        return false;
    const DWORD style = DWORD(GetWindowLong(hwnd, GWL_STYLE));
    const DWORD wanted = show ? (style | bits) : (style & ~bits);
    if (wanted == style)
        return false;
    SetWindowLong(hwnd, GWL_STYLE, LONG(wanted));
    SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return true;
}

INT clampedPosition(const ScrollBarValues& bar, INT pos) {
    return std::clamp(pos, bar.minPos, std::max(bar.minPos, bar.maxPos));
}

bool enableArrows(HWND hwnd, INT fnBar, UINT flags) {
    ScrollBarValues* bar = scrollBarValues(hwnd, fnBar);
    const UINT disabled = flags & ESB_DISABLE_BOTH;
    if (!bar || bar->disabledArrows == disabled)
        return false;
    bar->disabledArrows = disabled;
    ScrollBar(hwnd, fnBar).redraw();
    return true;
}

} // namespace

} // namespace user

using user::ScrollBarValues;

INT SetScrollPos(HWND hwnd, INT fnBar, INT nPos, BOOL fRedraw) {
    ScrollBarValues* bar = user::scrollBarValues(hwnd, fnBar);
    if (!bar)
        return 0;
    const INT previous = bar->pos;
    bar->pos = user::clampedPosition(*bar, nPos);
    if (fRedraw && bar->pos != previous)
        user::ScrollBar(hwnd, fnBar).redraw();
    return previous;
}

INT GetScrollPos(HWND hwnd, INT fnBar) {
    ScrollBarValues* bar = user::scrollBarValues(hwnd, fnBar);
    return bar ? bar->pos : 0;
}

void SetScrollRange(HWND hwnd, INT fnBar, INT nMin, INT nMax, BOOL fRedraw) {
    ScrollBarValues* bar = user::scrollBarValues(hwnd, fnBar);
    if (!bar)
        return;
    bar->minPos = nMin;
    bar->maxPos = nMax;
    bar->pos = user::clampedPosition(*bar, bar->pos);
    // A bar that appears or goes is drawn with the frame's new layout.
    if (user::showWindowBars(hwnd, user::styleBitsOf(fnBar), !(nMin == 0 && nMax == 0)))
        return;
    if (fRedraw)
        user::ScrollBar(hwnd, fnBar).redraw();
}

void GetScrollRange(HWND hwnd, INT fnBar, INT* lpnMinPos, INT* lpnMaxPos) {
    ScrollBarValues* bar = user::scrollBarValues(hwnd, fnBar);
    if (lpnMinPos)
        *lpnMinPos = bar ? bar->minPos : 0;
    if (lpnMaxPos)
        *lpnMaxPos = bar ? bar->maxPos : 0;
}

void ShowScrollBar(HWND hwnd, INT fnBar, BOOL fShow) {
    if (fnBar == SB_CTL) {
        if (user::scrollBarValues(hwnd, SB_CTL))
            ShowWindow(hwnd, fShow ? SW_SHOW : SW_HIDE);
        return;
    }
    user::showWindowBars(hwnd, user::styleBitsOf(fnBar), fShow != FALSE);
}

BOOL EnableScrollBar(HWND hwnd, INT fnBar, UINT fuArrowFlags) {
    if (fnBar != SB_BOTH)
        return user::enableArrows(hwnd, fnBar, fuArrowFlags) ? TRUE : FALSE;
    const bool horizontal = user::enableArrows(hwnd, SB_HORZ, fuArrowFlags);
    const bool vertical = user::enableArrows(hwnd, SB_VERT, fuArrowFlags);
    return horizontal || vertical ? TRUE : FALSE;
}
