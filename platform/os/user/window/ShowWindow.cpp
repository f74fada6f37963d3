// ShowWindow and the window states: normal, minimised and maximised.
//
// A minimised window becomes an icon-sized window without a frame at the
// next free icon slot of its parent; its owned popups hide until it is
// restored. Restoring asks WM_QUERYOPEN first.
#include "platform/os/user/input/Input.h"
#include "platform/os/user/message/Hooks.h"
#include "platform/os/user/window/Placement.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/windows.h"

#include <utility>

namespace user {

namespace {
RECT currentRect(const Window* w) { return w->windowRect; }

// The size handed on is the difference of the edges: a rectangle of 10, 20, 110, 70 becomes
// position 10, 20 and size 100 by 50.
void placeAs(HWND hwnd, const RECT& r, bool show, bool activate) {
    // Callers change the minimised and maximised style bits just before this, so the frame has to
    // be worked out anew even where the size stays the same.
    UINT flags = SWP_FRAMECHANGED;
    if (show)
        flags |= SWP_SHOWWINDOW;
    // Without activation the window also keeps its place among its siblings, and HWND_TOP below
    // has no effect.
    if (!activate)
        flags |= SWP_NOACTIVATE | SWP_NOZORDER;
    SetWindowPos(hwnd, HWND_TOP, r.left, r.top, INT(r.right - r.left), INT(r.bottom - r.top), flags);
}

// Has to run before the style bits change. Once a window is minimised or maximised, windowRect
// holds the icon or the maximised rectangle, and saving that would lose the place to restore to.
void rememberNormal(Window* w) {
    if (!w->isMinimized() && !w->isMaximized()) {
        w->normalRect = currentRect(w);
        w->hasNormalRect = true;
    }
}

void hideOwnedPopups(Window* owner) {
    // Handles are collected first because the messages below run window procedures, which may
    // destroy windows or reorder the desktop's children.
    std::vector<HWND> popups;
    if (Window* d = desktop())
        for (Window* w : d->children)
            if (w->owner == owner && w->isVisibleFlag())
                popups.push_back(w->handle);
    for (HWND h : popups) {
        SendMessage(h, WM_SHOWWINDOW, FALSE, SW_PARENTCLOSING);
        if (Window* w = windowOf(h)) {
            // Marks just the popups hidden here, so that showOwnedPopups leaves alone those that
            // were already hidden. It is set before SetWindowPos, after which w may be gone.
            w->hiddenWithOwner = true;
            SetWindowPos(h, 0, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
        }
    }
}

// Undoes hideOwnedPopups for the popups that still carry its mark, with the same care about
// windows that die in a callback.
void showOwnedPopups(Window* owner) {
    std::vector<HWND> popups;
    if (Window* d = desktop())
        for (Window* w : d->children)
            if (w->owner == owner && w->hiddenWithOwner)
                popups.push_back(w->handle);
    for (HWND h : popups) {
        SendMessage(h, WM_SHOWWINDOW, TRUE, SW_PARENTOPENING);
        if (Window* w = windowOf(h)) {
            w->hiddenWithOwner = false;
            SetWindowPos(h, 0, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
        }
    }
}

// A window that opens from an icon while it is active gets back the focus
// it had, or takes it itself (a dialog then gives it to its control).
void giveFocusBack(HWND hwnd) {
    Window* w = windowOf(hwnd);
    if (!w || w->isMinimized() || GetActiveWindow() != hwnd)
        return;
    // Taking the reference out means one restore uses it once. If the window it named has been
    // destroyed, the lookup gives nullptr and the branch below decides.
    Window* before = windowOf(std::exchange(w->focusBeforeIcon, WindowRef{}));
    HWND focus = GetFocus();
    // The remembered window may have been moved, hidden or disabled in the meantime, so each of
    // these is checked before it gets the focus.
    if (before && isAncestor(w, before) && isReallyVisible(before) && IsWindowEnabled(before->handle)) {
        if (focus != before->handle)
            SetFocus(before->handle);
    } else if (!focus || (focus != hwnd && !IsChild(hwnd, focus))) {
        SetFocus(hwnd);
    }
}

// A nonzero answer from the CBT hook refuses the change. The hook may also destroy the window, so
// callers look it up again afterwards.
bool hookAllows(HWND hwnd, INT command) { return !hasHooks(WH_CBT) || !callHooks(WH_CBT, HCBT_MINMAX, hwnd, command); }

void minimize(HWND hwnd, bool activate, INT command) {
    Window* w = windowOf(hwnd);
    if (!w || !hookAllows(hwnd, command) || !(w = windowOf(hwnd)))
        return;
    if (!w->isMinimized()) {
        // Both lines read the old state and must come before the style changes below;
        // restoreMaximized later sends restore() to maximize().
        rememberNormal(w);
        w->restoreMaximized = w->isMaximized();
        // The focus leaves a window that becomes an icon; it comes back
        // with the restore.
        if (HWND focus = GetFocus(); focus && (focus == hwnd || IsChild(hwnd, focus))) {
            // Saved before SetFocus(0), which takes the focus away. The reference may name the
            // window itself or a descendant.
            w->focusBeforeIcon = refTo(windowOf(focus));
            SetFocus(0);
        }
        // The loss of focus is told to window procedures, which may have destroyed the window.
        if (!(w = windowOf(hwnd)))
            return;
        // The two states exclude each other, so setting one bit clears the other.
        w->style = (w->style | WS_MINIMIZE) & ~DWORD(WS_MAXIMIZE);
        RECT icon = iconRectFor(w);
        placeAs(hwnd, icon, true, activate);
        if ((w = windowOf(hwnd)))
            hideOwnedPopups(w);
    } else {
        // Already an icon: it is shown where it is, and the saved normal rectangle, focus and
        // maximised mark stay as they were.
        placeAs(hwnd, currentRect(w), true, activate);
    }
}

void maximize(HWND hwnd, bool activate) {
    Window* w = windowOf(hwnd);
    if (!w || !hookAllows(hwnd, SW_SHOWMAXIMIZED) || !(w = windowOf(hwnd)))
        return;
    // Read before the style loses WS_MINIMIZE, as it decides whether popups and focus come back at
    // the end.
    bool wasMinimized = w->isMinimized();
    // Does nothing when the window comes from an icon, so the normal rectangle saved earlier
    // survives.
    rememberNormal(w);
    // The defaults are filled in first and the window may then change them. A position of -4, -4
    // with a size of 648 by 488 gives the rectangle -4, -4, 644, 484.
    MINMAXINFO info = defaultMinMaxInfo(w);
    SendMessage(hwnd, WM_GETMINMAXINFO, 0, paramFromPointer(&info));
    if (!(w = windowOf(hwnd)))
        return;
    w->style = (w->style | WS_MAXIMIZE) & ~DWORD(WS_MINIMIZE);
    RECT r{info.ptMaxPosition.x, info.ptMaxPosition.y, INT(info.ptMaxPosition.x + info.ptMaxSize.x),
           INT(info.ptMaxPosition.y + info.ptMaxSize.y)};
    placeAs(hwnd, r, true, activate);
    if (wasMinimized) {
        if ((w = windowOf(hwnd)))
            showOwnedPopups(w);
        giveFocusBack(hwnd);
    }
}

// False when the window refused to open from an icon.
bool restore(HWND hwnd, bool activate) {
    Window* w = windowOf(hwnd);
    if (!w)
        return false;
    if (w->isMinimized()) {
        if (!SendMessage(hwnd, WM_QUERYOPEN, 0, 0))
            return false;
        if (!(w = windowOf(hwnd)) || !hookAllows(hwnd, SW_RESTORE) || !(w = windowOf(hwnd)))
            return false;
        // WS_MINIMIZE is still set here, so maximize() sees a minimised window and brings back
        // popups and focus itself. The hook is asked a second time there, with SW_SHOWMAXIMIZED.
        if (w->restoreMaximized) {
            maximize(hwnd, activate);
            return true;
        }
    } else if (!w->isMaximized()) {
        // Neither minimised nor maximised: the window is just shown in place, and no hook is
        // asked.
        placeAs(hwnd, currentRect(w), true, activate);
        return true;
    } else if (!hookAllows(hwnd, SW_RESTORE) || !(w = windowOf(hwnd))) {
        return false;
    }
    bool wasMinimized = w->isMinimized();
    w->style &= ~DWORD(WS_MINIMIZE | WS_MAXIMIZE);
    // Without a saved normal rectangle the window keeps the one it has.
    RECT r = w->hasNormalRect ? w->normalRect : currentRect(w);
    placeAs(hwnd, r, true, activate);
    if (wasMinimized) {
        if ((w = windowOf(hwnd)))
            showOwnedPopups(w);
        giveFocusBack(hwnd);
    }
    return true;
}
} // namespace

} // namespace user

using user::Window;

BOOL ShowWindow(HWND hwnd, INT nCmdShow) {
    Window* w = user::windowOf(hwnd);
    if (!w || w == user::desktop())
        return FALSE;
    // Both are read now because w may dangle after the first message. The result of the call is
    // the visibility before it, not its success.
    bool wasVisible = w->isVisibleFlag();
    bool topLevel = !w->isChild();
    // Sends WM_SHOWWINDOW when the visibility is about to change, and tells whether the window
    // lived through it; each case stops on false.
    auto announce = [&](bool show) {
        if (show != wasVisible)
            SendMessage(hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
        return user::alive(hwnd);
    };
    switch (nCmdShow) {
    case SW_HIDE:
        if (!wasVisible)
            return FALSE;
        if (!announce(false))
            return TRUE;
        SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        if (!announce(true))
            break;
        // SW_SHOWMINIMIZED alone activates the icon, and just for a top-level window.
        user::minimize(hwnd, nCmdShow == SW_SHOWMINIMIZED && topLevel, nCmdShow);
        // SW_MINIMIZE hands the activation on to the next window.
        if (nCmdShow == SW_MINIMIZE)
            if (Window* again = user::windowOf(hwnd))
                user::activateOtherThan(again);
        break;
    case SW_SHOWMAXIMIZED:
        if (!announce(true))
            break;
        user::maximize(hwnd, topLevel);
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWNOACTIVATE:
        if (!announce(true))
            break;
        user::restore(hwnd, topLevel && nCmdShow != SW_SHOWNOACTIVATE);
        break;
    case SW_SHOW:
    case SW_SHOWNA:
    default:
        if (!announce(true))
            break;
        // SW_SHOW raises and activates a top-level window. Child windows, SW_SHOWNA and unknown
        // commands show the window where it stands.
        SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0,
                     SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE |
                         ((nCmdShow == SW_SHOW && topLevel) ? 0 : SWP_NOACTIVATE | SWP_NOZORDER));
        break;
    }
    return wasVisible ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd) {
    Window* w = user::windowOf(hwnd);
    return w && w->isMinimized() ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd) {
    Window* w = user::windowOf(hwnd);
    return w && w->isMaximized() ? TRUE : FALSE;
}

BOOL OpenIcon(HWND hwnd) {
    if (!IsIconic(hwnd))
        return FALSE;
    ShowWindow(hwnd, SW_SHOWNORMAL);
    return TRUE;
}

// The window becomes an icon; it is not destroyed.
void CloseWindow(HWND hwnd) { ShowWindow(hwnd, SW_MINIMIZE); }
