// Focus, activation, capture and enabling.
//
// Activation order, as the platform sends it when B replaces A:
// WM_NCACTIVATE(FALSE) and WM_ACTIVATE(WA_INACTIVE) to A, B comes to the top
// of the z-order with its owned popups, WM_ACTIVATEAPP(TRUE) when nothing was
// active before, WM_NCACTIVATE(TRUE) and WM_ACTIVATE to B, whose default
// handling gives it the focus. A keeps its focus through all of it, so that
// it sees which of its windows had the focus as it is deactivated; only
// when B takes the focus does A lose it (or, when B takes none, right after
// B's WM_ACTIVATE).
#include "platform/os/user/input/Input.h"
#include "platform/os/windows.h"

#include "platform/os/user/desktop/PaletteBroadcast.h"
#include "platform/os/user/input/InputState.h"
#include "platform/os/user/message/Hooks.h"
#include "platform/os/user/startup/UserState.h"
#include "platform/os/user/window/Window.h"

namespace user {

namespace {
InputState& input() { return userState().input; }

// Already above every other window of its kind: no z-order change needed.
bool isOnTop(const Window* w) {
    if (!w->parent)
        return true;
    for (const Window* s : w->parent->children) {
        if (s == w)
            return true;
        if (s->isVisibleFlag() && s->owner != w && ((s->exStyle & WS_EX_TOPMOST) == (w->exStyle & WS_EX_TOPMOST)))
            return false;
    }
    return true;
}

bool canBeActive(const Window* w) { return w && w->isVisibleFlag() && !w->isDisabledFlag() && !w->destroying; }

void sendActivateApp(bool activating, HWND other) {
    Window* d = desktop();
    if (!d)
        return;
    std::vector<HWND> tops;
    for (Window* w : d->children)
        if (w->handle != d->handle)
            tops.push_back(w->handle);
    for (HWND h : tops)
        SendMessage(h, WM_ACTIVATEAPP, activating ? TRUE : FALSE, MAKELPARAM(other, 0));
}

void deactivate(HWND old, HWND next) {
    if (!alive(old))
        return;
    SendMessage(old, WM_NCACTIVATE, FALSE, 0);
    if (!alive(old))
        return;
    SendMessage(old, WM_ACTIVATE, WA_INACTIVE, MAKELPARAM(next, IsIconic(old)));
}

bool focusLeavesDisabledWindow(const Window* disabled, HWND focus) {
    if (!focus)
        return false;
    if (focus == disabled->handle)
        return true;
    // A top-level window disabled for a modal one keeps its controls' focus
    // until the modal window activates: deactivated, it must still see
    // which of its controls had the focus, to give it back later. A
    // disabled control or group takes the focus from what it holds, since
    // its window stays active.
    return disabled->isChild() && IsChild(disabled->handle, focus);
}
} // namespace

bool activateWindow(Window* window, UINT how) {
    if (window)
        window = topLevelOf(window);
    HWND target = window ? window->handle : 0;
    if (target == input().active)
        return true;
    if (hasHooks(WH_CBT)) {
        CBTACTIVATESTRUCT info{BOOL(how == WA_CLICKACTIVE), input().active};
        if (callHooks(WH_CBT, HCBT_ACTIVATE, target, paramFromPointer(&info)))
            return false;
    }
    HWND old = input().active;
    input().active = target;
    deactivate(old, target);
    if (!target) {
        if (old)
            sendActivateApp(false, 0);
        if (input().focus)
            SetFocus(0);
        return true;
    }
    if (!alive(target) || input().active != target)
        return false;
    Window* w = windowOf(target);
    // The owner keeps track of which of its popups was active last.
    for (Window* o = w->owner; o; o = o->owner)
        o->lastActivePopup = refTo(w);
    w->lastActivePopup = refTo(w);
    if (!isOnTop(w))
        SetWindowPos(target, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // On the 8-bit screen the window may realise its palette first.
    queryNewPalette(target);
    if (!old)
        sendActivateApp(true, 0);
    if (!alive(target) || input().active != target)
        return false;
    SendMessage(target, WM_NCACTIVATE, TRUE, 0);
    if (!alive(target) || input().active != target)
        return false;
    SendMessage(target, WM_ACTIVATE, how, MAKELPARAM(old, IsIconic(target)));
    // The focus belongs to the active window. The window that was active
    // kept its own until it had seen itself deactivated; when the new one
    // took none (a dialog without controls), it must not stay behind there.
    if (HWND focus = input().focus; focus && input().active == target && focus != target && !IsChild(target, focus))
        SetFocus(0);
    return true;
}

void activateOtherThan(Window* window) {
    // Only a top-level window hands the activation on; hiding or destroying
    // a control leaves its dialog active.
    if (!window || window->isChild() || topLevelOf(window) == nullptr || topLevelOf(window)->handle != input().active)
        return;
    Window* top = topLevelOf(window);
    // The owner first, then the topmost window that can be active.
    Window* next = nullptr;
    for (Window* o = top->owner; o && !next; o = o->owner)
        if (canBeActive(o) && !isAncestor(window, o))
            next = o;
    if (!next)
        if (Window* d = desktop())
            for (Window* w : d->children)
                if (w != top && canBeActive(w) && !w->isMinimized() && !isAncestor(window, w)) {
                    next = w;
                    break;
                }
    activateWindow(next, WA_ACTIVE);
}

void forgetWindowInput(Window* window) {
    if (Window* f = windowOf(input().focus); f && isAncestor(window, f)) {
        // The focus moves to the parent, as the platform does, unless the
        // parent goes too.
        Window* parent = window->isChild() ? window->parent : nullptr;
        SetFocus(parent && !parent->destroying ? parent->handle : 0);
        if (Window* f2 = windowOf(input().focus); f2 && isAncestor(window, f2))
            input().focus = 0;
    }
    if (Window* c = windowOf(input().capture); c && isAncestor(window, c))
        ReleaseCapture();
    if (window->handle == input().active) {
        activateOtherThan(window);
        if (input().active == window->handle)
            input().active = 0;
    }
}

} // namespace user

HWND SetFocus(HWND hwnd) {
    HWND old = user::input().focus;
    user::Window* w = user::windowOf(hwnd);
    if (hwnd && !w)
        return 0;
    if (hwnd == old)
        return old;
    if (user::hasHooks(WH_CBT) && user::callHooks(WH_CBT, HCBT_SETFOCUS, hwnd, MAKELPARAM(old, 0)))
        return 0;
    if (w) {
        // The focus belongs to the active window: activate its top level.
        user::Window* top = user::topLevelOf(w);
        if (top && top->handle != user::input().active) {
            user::activateWindow(top, WA_ACTIVE);
            if (!user::alive(hwnd))
                return 0;
            // Activation may have set the focus elsewhere already.
            if (user::input().focus == hwnd)
                return old;
            old = user::input().focus;
        }
    }
    user::input().focus = hwnd;
    if (old && user::alive(old))
        SendMessage(old, WM_KILLFOCUS, hwnd, 0);
    if (hwnd && user::alive(hwnd) && user::input().focus == hwnd)
        SendMessage(hwnd, WM_SETFOCUS, old, 0);
    return old;
}

HWND GetFocus() { return user::input().focus; }

HWND SetActiveWindow(HWND hwnd) {
    HWND old = user::input().active;
    user::Window* w = user::windowOf(hwnd);
    if (!w || w->isChild())
        return old;
    user::activateWindow(w, WA_ACTIVE);
    return old;
}

HWND GetActiveWindow() { return user::input().active; }

HWND SetCapture(HWND hwnd) {
    HWND old = user::input().capture;
    if (hwnd && !user::windowOf(hwnd))
        return old;
    user::input().capture = hwnd;
    return old;
}

void ReleaseCapture() {
    user::input().capture = 0;
    user::refreshCursorForPosition();
}

HWND GetCapture() { return user::input().capture; }

BOOL EnableWindow(HWND hwnd, BOOL fEnable) {
    user::Window* w = user::windowOf(hwnd);
    if (!w)
        return FALSE;
    bool wasDisabled = w->isDisabledFlag();
    if (fEnable && wasDisabled) {
        w->style &= ~DWORD(WS_DISABLED);
        SendMessage(hwnd, WM_ENABLE, TRUE, 0);
    } else if (!fEnable && !wasDisabled) {
        // The platform sends WM_CANCELMODE first so that a tracking window
        // lets go, and takes the focus away from a disabled window.
        SendMessage(hwnd, WM_CANCELMODE, 0, 0);
        if (!(w = user::windowOf(hwnd)))
            return FALSE;
        w->style |= WS_DISABLED;
        if (user::focusLeavesDisabledWindow(w, user::input().focus))
            SetFocus(0);
        SendMessage(hwnd, WM_ENABLE, FALSE, 0);
    }
    return wasDisabled ? TRUE : FALSE;
}

HWND GetLastActivePopup(HWND hwndOwner) {
    user::Window* w = user::windowOf(hwndOwner);
    if (!w)
        return 0;
    user::Window* popup = user::windowOf(w->lastActivePopup);
    if (popup && popup->isVisibleFlag())
        return popup->handle;
    // The enabled visible popup that this window owns, topmost first.
    if (user::Window* d = user::desktop())
        for (user::Window* top : d->children)
            if (top != w && top->owner == w && top->isVisibleFlag() && !top->isDisabledFlag())
                return top->handle;
    return hwndOwner;
}
