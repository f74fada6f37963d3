// Which child is active, in the platform's order when B replaces A:
// WM_NCACTIVATE(FALSE) and WM_MDIACTIVATE(FALSE, MAKELPARAM(B, A)) to A;
// while A was maximised B is maximised and A restored behind it; B comes to
// the top of its siblings, hears WM_NCACTIVATE (its caption active while
// the frame is) and WM_MDIACTIVATE(TRUE, MAKELPARAM(B, A)), the Window menu
// checks B, and B takes the focus when the frame is the active window.
// WM_MDIGETACTIVE answers B from the first message on.
#include "platform/os/user/mdi/MdiClient.h"
#include "platform/os/windows.h"

#include "platform/os/user/window/Window.h"

#include <algorithm>

namespace user {

namespace {

bool frameIsActive(HWND client) {
    Window* top = topLevelOf(windowOf(client));
    return top && top->handle == GetActiveWindow();
}

bool canBecomeActive(HWND child) { return IsWindowVisible(child) && IsWindowEnabled(child); }

// The listed children in z-order, topmost first.
std::vector<HWND> childrenInZOrder(HWND client) {
    std::vector<HWND> ordered;
    for (HWND h = GetWindow(client, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        if (isListedChild(client, h))
            ordered.push_back(h);
    return ordered;
}

} // namespace

void activateMdiChild(HWND client, HWND child) { activateMdiChild(client, child, false); }

void activateMdiChild(HWND client, HWND child, bool oldIsLeaving) {
    MdiClientState* s = mdiClientState(client);
    if (!s || (child && !isListedChild(client, child)))
        return;
    HWND old = IsWindow(s->active) ? s->active : HWND(0);
    if (child == old) {
        if (child && frameIsActive(client) && GetFocus() != child && !IsChild(child, GetFocus()))
            SetFocus(child);
        return;
    }
    bool keepMaximized = old && child && IsZoomed(old);
    s->active = child;
    if (old) {
        SendMessage(old, WM_NCACTIVATE, FALSE, 0);
        SendMessage(old, WM_MDIACTIVATE, FALSE, MAKELPARAM(child, old));
    }
    // A handler may have activated another child or destroyed this one.
    if (!(s = mdiClientState(client)) || s->active != child)
        return;
    if (!child) {
        updateWindowMenuList(client);
        return;
    }
    if (keepMaximized) {
        if (!IsZoomed(child))
            ShowWindow(child, SW_SHOWMAXIMIZED);
        if (!oldIsLeaving && IsWindow(old) && IsZoomed(old))
            ShowWindow(old, SW_RESTORE);
    }
    if (!IsWindow(child))
        return;
    SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessage(child, WM_NCACTIVATE, frameIsActive(client) ? TRUE : FALSE, 0);
    SendMessage(child, WM_MDIACTIVATE, TRUE, MAKELPARAM(child, old));
    if (!(s = mdiClientState(client)) || s->active != child)
        return;
    updateWindowMenuList(client);
    if (frameIsActive(client))
        SetFocus(child);
}

void activateNextMdiChild(HWND client, HWND from, bool previous) {
    MdiClientState* s = mdiClientState(client);
    if (!s)
        return;
    if (!from)
        from = s->active;
    if (!isListedChild(client, from))
        return;
    std::vector<HWND> ordered = childrenInZOrder(client);
    std::vector<HWND> candidates;
    std::copy_if(ordered.begin(), ordered.end(), std::back_inserter(candidates),
                 [from](HWND h) { return h == from || canBecomeActive(h); });
    auto at = std::find(candidates.begin(), candidates.end(), from);
    if (candidates.size() < 2 || at == candidates.end())
        return;
    HWND target =
        previous ? candidates.back() : (std::next(at) == candidates.end() ? candidates.front() : *std::next(at));
    if (target == from)
        target = previous ? *std::prev(candidates.end(), 2) : target;
    activateMdiChild(client, target);
    // Going forward, the one left goes behind all the others, so that the
    // next step reaches a child not seen yet.
    if (!previous && IsWindow(from))
        SetWindowPos(from, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

HWND mdiChildAfter(HWND client, HWND leaving) {
    for (HWND h : childrenInZOrder(client))
        if (h != leaving && canBecomeActive(h))
            return h;
    return 0;
}

HWND inactiveMdiChildAt(HWND hwnd) {
    for (Window* w = windowOf(hwnd); w && w->isChild() && w->parent; w = w->parent) {
        MdiClientState* s = mdiClientState(w->parent->handle);
        if (s && isListedChild(w->parent->handle, w->handle))
            return s->active == w->handle ? HWND(0) : w->handle;
    }
    return 0;
}

} // namespace user
