// SetWindowPos and what builds on it: moving, sizing, z-order, showing and
// hiding, deferred positions, and the coordinate queries.
//
// What a change uncovers repaints in the windows below; a window that moved,
// changed size or appeared is drawn again whole (frame, client, children).
#include "platform/os/user/desktop/IconTitles.h"
#include "platform/os/user/input/Input.h"
#include "platform/os/user/paint/Painting.h"
#include "platform/os/user/window/DeferredPositions.h"
#include "platform/os/user/window/Placement.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/windows.h"

#include <vector>

namespace user {

namespace {
// The part of the screen the window occupies, empty while it isn't really visible. SetWindowPos
// takes it before and after a change, so a show has an empty "before" and a hide an empty "after".
gdi::Region screenArea(const Window* w) {
    if (!isReallyVisible(w))
        return {};
    return visibleRegion(w, Area::Window, false);
}

bool sameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
} // namespace

} // namespace user

using user::Window;

// Any message sent from here may destroy the window, so w is looked up again from hwnd after each
// one. A window lost before the new rectangles are stored gives FALSE; one lost later gives TRUE,
// since the change was made.
BOOL SetWindowPos(HWND hwnd, HWND hwndInsertAfter, INT x, INT y, INT cx, INT cy, UINT fuFlags) {
    Window* w = user::windowOf(hwnd);
    if (!w || w == user::desktop())
        return FALSE;
    // Showing a visible window or hiding a hidden one drops its flag, so neither request counts as
    // a change of visibility below.
    if ((fuFlags & SWP_SHOWWINDOW) && w->isVisibleFlag())
        fuFlags &= ~SWP_SHOWWINDOW;
    if ((fuFlags & SWP_HIDEWINDOW) && !w->isVisibleFlag())
        fuFlags &= ~SWP_HIDEWINDOW;
    WINDOWPOS wp{hwnd, hwndInsertAfter, x, y, cx, cy, fuFlags};
    // The handler of WM_WINDOWPOSCHANGING sees the real position and size even when the caller's
    // numbers are to be ignored, and they stay usable if it clears the flag.
    if (fuFlags & SWP_NOMOVE) {
        wp.x = w->windowRect.left;
        wp.y = w->windowRect.top;
    }
    if (fuFlags & SWP_NOSIZE) {
        wp.cx = INT(w->windowRect.right - w->windowRect.left);
        wp.cy = INT(w->windowRect.bottom - w->windowRect.top);
    }
    if (wp.cx < 0)
        wp.cx = 0;
    if (wp.cy < 0)
        wp.cy = 0;
    SendMessage(hwnd, WM_WINDOWPOSCHANGING, 0, user::paramFromPointer(&wp));
    if (!(w = user::windowOf(hwnd)))
        return FALSE;
    // The handler may have edited wp, so the flags, position and size are taken from it from here
    // on.
    UINT flags = wp.flags;

    // Must be taken before the rectangles, z-order or style change; otherwise what the window
    // covered can't be worked out.
    gdi::Region before = user::screenArea(w);
    RECT oldWindow = w->windowRect, oldClient = w->clientRect;
    RECT newWindow = oldWindow;
    // The move keeps the size, and the resize then measures from the new left and top, so the
    // order matters. From 10,10,110,60, a move to 30,20 gives 30,20,130,70; a size of 50 by 40
    // then gives 30,20,80,60.
    if (!(flags & SWP_NOMOVE))
        OffsetRect(&newWindow, INT(wp.x - oldWindow.left), INT(wp.y - oldWindow.top));
    if (!(flags & SWP_NOSIZE)) {
        newWindow.right = INT(newWindow.left + wp.cx);
        newWindow.bottom = INT(newWindow.top + wp.cy);
    }
    bool moved = newWindow.left != oldWindow.left || newWindow.top != oldWindow.top;
    bool sized = (newWindow.right - newWindow.left) != (oldWindow.right - oldWindow.left) ||
                 (newWindow.bottom - newWindow.top) != (oldWindow.bottom - oldWindow.top);

    // Without a move, resize or SWP_FRAMECHANGED the client area is kept and WM_NCCALCSIZE isn't
    // sent. When it is sent, rgrc[0] goes in as the new window rectangle and comes back as the new
    // client rectangle.
    RECT newClient = oldClient;
    if (moved || sized || (flags & SWP_FRAMECHANGED)) {
        NCCALCSIZE_PARAMS params{};
        params.rgrc[0] = newWindow;
        params.rgrc[1] = oldWindow;
        params.rgrc[2] = oldClient;
        params.lppos = &wp;
        SendMessage(hwnd, WM_NCCALCSIZE, TRUE, user::paramFromPointer(&params));
        if (!(w = user::windowOf(hwnd)))
            return FALSE;
        newClient = params.rgrc[0];
    }
    w->windowRect = newWindow;
    w->clientRect = newClient;
    if (!(flags & SWP_NOZORDER)) {
        // A top-level window sent to the top takes its owned group along; children and other
        // places in the order move the one window.
        if (!w->isChild() && (hwndInsertAfter == HWND_TOP || hwndInsertAfter == HWND_TOPMOST)) {
            if (hwndInsertAfter == HWND_TOPMOST)
                w->exStyle |= WS_EX_TOPMOST;
            user::bringOwnedGroupToTop(w);
        } else {
            user::placeInZOrder(w, hwndInsertAfter);
        }
    }
    bool shown = (flags & SWP_SHOWWINDOW) != 0;
    bool hidden = (flags & SWP_HIDEWINDOW) != 0;
    if (shown)
        w->style |= WS_VISIBLE;
    if (hidden)
        w->style &= ~DWORD(WS_VISIBLE);
    // The client keeps what it had where it still lies.
    if (sized)
        w->update.intersect(gdi::IntRect{0, 0, newClient.right - newClient.left, newClient.bottom - newClient.top});

    if (!(flags & SWP_NOREDRAW)) {
        gdi::Region after = user::screenArea(w);
        // Whatever was covered before and isn't now. For a hide that is the whole former area, for
        // a show nothing.
        gdi::Region uncovered = before;
        uncovered.subtract(after);
        if (user::isReallyVisible(w)) {
            if (shown || moved || sized || (flags & SWP_FRAMECHANGED) || !user::sameRect(oldClient, newClient)) {
                user::invalidateWhole(w);
            } else {
                // Here the window kept its place and size, as in a pure z-order change, so only
                // the parts that came out from under others are redrawn.
                gdi::Region exposed = after;
                exposed.subtract(before);
                user::invalidateScreenArea(exposed);
            }
        }
        user::invalidateScreenArea(uncovered);
        user::invalidateIconTitle(w);
    }
    user::refreshOpenDCs();

    if (hidden) {
        // Focus must not stay inside a hidden child: if the child or a descendant has it, the
        // parent gets it.
        if (HWND focus = GetFocus(); focus && (focus == hwnd || IsChild(hwnd, focus)) && w->isChild())
            SetFocus(w->parent->handle);
        if (!(w = user::windowOf(hwnd)))
            return TRUE;
        // SWP_NOACTIVATE holds back only the branch below, so the hide DestroyWindow asks for
        // still gets here.
        user::activateOtherThan(w);
    } else if (!(flags & SWP_NOACTIVATE) && !w->isChild() && user::isReallyVisible(w)) {
        user::activateWindow(w, WA_ACTIVE);
    }
    if (!(w = user::windowOf(hwnd)))
        return TRUE;
    wp.x = w->windowRect.left;
    wp.y = w->windowRect.top;
    wp.cx = INT(w->windowRect.right - w->windowRect.left);
    wp.cy = INT(w->windowRect.bottom - w->windowRect.top);
    // The default handling sends WM_MOVE and WM_SIZE for what changed.
    wp.flags = flags;
    // The flags sent on compare client rectangles, not the request: a frame change that shifts the
    // client origin counts as a move even under SWP_NOMOVE.
    if (oldClient.left == w->clientRect.left && oldClient.top == w->clientRect.top)
        wp.flags |= SWP_NOMOVE;
    else
        wp.flags &= ~SWP_NOMOVE;
    // SWP_FRAMECHANGED reports a size change even when the client size stayed the same.
    if (oldClient.right - oldClient.left == w->clientRect.right - w->clientRect.left &&
        oldClient.bottom - oldClient.top == w->clientRect.bottom - w->clientRect.top && !(flags & SWP_FRAMECHANGED))
        wp.flags |= SWP_NOSIZE;
    else
        wp.flags &= ~SWP_NOSIZE;
    SendMessage(hwnd, WM_WINDOWPOSCHANGED, 0, user::paramFromPointer(&wp));
    return TRUE;
}

// SWP_NOZORDER makes the 0 passed as insert-after irrelevant.
BOOL MoveWindow(HWND hwnd, INT x, INT y, INT cx, INT cy, BOOL fRepaint) {
    return SetWindowPos(hwnd, 0, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE | (fRepaint ? 0 : SWP_NOREDRAW));
}

// Without SWP_NOACTIVATE, this also activates a visible top-level window.
BOOL BringWindowToTop(HWND hwnd) { return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

// The count only has to be non-negative; the list grows as positions are added.
HDWP BeginDeferWindowPos(INT cWindows) {
    if (cWindows < 0)
        return 0;
    return user::newDeferredPositions();
}

HDWP DeferWindowPos(HDWP hdwp, HWND hwnd, HWND hwndInsertAfter, INT x, INT y, INT cx, INT cy, UINT fuFlags) {
    user::DeferredPositions* d = user::deferredPositionsOf(hdwp);
    if (!d)
        return 0;
    // A failed call ends the whole block: the caller has lost its handle.
    Window* w = user::windowOf(hwnd);
    if (!w || w == user::desktop()) {
        user::freeDeferredPositions(hdwp);
        return 0;
    }
    const WINDOWPOS position{hwnd, hwndInsertAfter, x, y, cx, cy, fuFlags};
    // A window queued twice keeps its first place in the order but takes the later position whole:
    // A, B, then A again runs as new A, B.
    for (WINDOWPOS& p : d->positions)
        if (p.hwnd == hwnd) {
            p = position;
            return hdwp;
        }
    d->positions.push_back(position);
    return hdwp;
}

BOOL EndDeferWindowPos(HDWP hdwp) {
    user::DeferredPositions* d = user::deferredPositionsOf(hdwp);
    if (!d)
        return FALSE;
    // The list is taken out and the handle freed first, because SetWindowPos sends messages whose
    // handlers could otherwise change the list during the loop.
    std::vector<WINDOWPOS> positions = std::move(d->positions);
    user::freeDeferredPositions(hdwp);
    // A window destroyed since it was queued makes its own call fail, and the rest still go ahead.
    for (const WINDOWPOS& p : positions)
        SetWindowPos(p.hwnd, p.hwndInsertAfter, p.x, p.y, p.cx, p.cy, p.flags);
    return TRUE;
}

// An unknown handle leaves the caller's rectangle untouched.
void GetWindowRect(HWND hwnd, RECT* lprc) {
    Window* w = user::windowOf(hwnd);
    if (!w || !lprc)
        return;
    *lprc = user::toRect(user::windowRectOnScreen(w));
}

// Relative to the client's own origin, so right and bottom are its width and height.
void GetClientRect(HWND hwnd, RECT* lprc) {
    Window* w = user::windowOf(hwnd);
    if (!w || !lprc)
        return;
    *lprc = RECT{0, 0, INT(w->clientRect.right - w->clientRect.left), INT(w->clientRect.bottom - w->clientRect.top)};
}

void ClientToScreen(HWND hwnd, POINT* lppt) {
    Window* w = user::windowOf(hwnd);
    if (!w || !lppt)
        return;
    POINT o = user::clientOriginOnScreen(w);
    lppt->x = INT(lppt->x + o.x);
    lppt->y = INT(lppt->y + o.y);
}

void ScreenToClient(HWND hwnd, POINT* lppt) {
    Window* w = user::windowOf(hwnd);
    if (!w || !lppt)
        return;
    POINT o = user::clientOriginOnScreen(w);
    lppt->x = INT(lppt->x - o.x);
    lppt->y = INT(lppt->y - o.y);
}

// A handle without a window keeps the origin 0,0, so that side counts as screen coordinates. With
// origins 100,50 and 30,20, the point 5,5 becomes 75,35.
void MapWindowPoints(HWND hwndFrom, HWND hwndTo, POINT* lppt, UINT cPoints) {
    if (!lppt)
        return;
    POINT from{0, 0}, to{0, 0};
    if (Window* f = user::windowOf(hwndFrom))
        from = user::clientOriginOnScreen(f);
    if (Window* t = user::windowOf(hwndTo))
        to = user::clientOriginOnScreen(t);
    for (UINT i = 0; i < cPoints; ++i) {
        lppt[i].x = INT(lppt[i].x + from.x - to.x);
        lppt[i].y = INT(lppt[i].y + from.y - to.y);
    }
}
