// The scroll-bar functions. A window's own bars follow its WS_HSCROLL and
// WS_VSCROLL style bits: setting a range of 0 to 0 hides the bar, another
// range shows it.
#include "platform/os/api/scrollbar.h"
#include "platform/os/api/paint.h"
#include "platform/os/api/styles.h"
#include "platform/os/api/window.h"
#include "platform/os/user/nonclient/Frame.h"
#include "platform/os/user/scroll/ScrollBarState.h"
#include "platform/os/user/window/Window.h"

#include <algorithm>

namespace user {

ScrollBarValues* scrollBarValues(HWND hwnd, INT fnBar) {
    ScrollBarState* state = windowState<ScrollBarState>(hwnd);
    if (!state)
        return nullptr;
    switch (fnBar) {
    case SB_HORZ:
        return &state->horizontal;
    case SB_VERT:
        return &state->vertical;
    case SB_CTL:
        return &state->control;
    default:
        return nullptr;
    }
}

namespace {

DWORD styleBitOf(INT fnBar) { return fnBar == SB_HORZ ? WS_HSCROLL : fnBar == SB_VERT ? WS_VSCROLL : 0; }

// Shows or hides a window's own bar by its style bit and lays the frame out
// again when that changed.
void showWindowBar(HWND hwnd, INT fnBar, bool show) {
    const DWORD bit = styleBitOf(fnBar);
    if (!bit)
        return;
    const DWORD style = DWORD(GetWindowLong(hwnd, GWL_STYLE));
    const DWORD wanted = show ? (style | bit) : (style & ~bit);
    if (wanted == style)
        return;
    SetWindowLong(hwnd, GWL_STYLE, LONG(wanted));
    SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void redrawBar(HWND hwnd, INT fnBar) {
    if (fnBar == SB_CTL)
        InvalidateRect(hwnd, nullptr, TRUE);
    else
        redrawFrame(hwnd);
}

} // namespace

} // namespace user

using user::ScrollBarValues;

INT SetScrollPos(HWND hwnd, INT fnBar, INT nPos, BOOL fRedraw) {
    ScrollBarValues* bar = user::scrollBarValues(hwnd, fnBar);
    if (!bar)
        return 0;
    const INT previous = bar->pos;
    bar->pos = std::clamp(nPos, bar->minPos, std::max(bar->minPos, bar->maxPos));
    if (fRedraw && bar->pos != previous)
        user::redrawBar(hwnd, fnBar);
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
    bar->pos = std::clamp(bar->pos, nMin, std::max(nMin, nMax));
    if (fnBar != SB_CTL)
        user::showWindowBar(hwnd, fnBar, !(nMin == 0 && nMax == 0));
    if (fRedraw)
        user::redrawBar(hwnd, fnBar);
}

void GetScrollRange(HWND hwnd, INT fnBar, INT* lpnMinPos, INT* lpnMaxPos) {
    ScrollBarValues* bar = user::scrollBarValues(hwnd, fnBar);
    if (lpnMinPos)
        *lpnMinPos = bar ? bar->minPos : 0;
    if (lpnMaxPos)
        *lpnMaxPos = bar ? bar->maxPos : 0;
}

void ShowScrollBar(HWND hwnd, INT fnBar, BOOL fShow) {
    if (!IsWindow(hwnd))
        return;
    if (fnBar == SB_CTL) {
        ShowWindow(hwnd, fShow ? SW_SHOW : SW_HIDE);
        return;
    }
    if (fnBar == SB_BOTH) {
        user::showWindowBar(hwnd, SB_HORZ, fShow);
        user::showWindowBar(hwnd, SB_VERT, fShow);
        return;
    }
    user::showWindowBar(hwnd, fnBar, fShow);
}

BOOL EnableScrollBar(HWND hwnd, INT fnBar, UINT fuArrowFlags) {
    if (fnBar == SB_BOTH)
        return EnableScrollBar(hwnd, SB_HORZ, fuArrowFlags) && EnableScrollBar(hwnd, SB_VERT, fuArrowFlags);
    ScrollBarValues* bar = user::scrollBarValues(hwnd, fnBar);
    if (!bar || bar->disabledArrows == (fuArrowFlags & ESB_DISABLE_BOTH))
        return FALSE;
    bar->disabledArrows = fuArrowFlags & ESB_DISABLE_BOTH;
    user::redrawBar(hwnd, fnBar);
    return TRUE;
}
