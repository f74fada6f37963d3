// Window words and longs, text, the window procedure, and the queries of the
// window tree.
#include "platform/os/user/nonclient/Frame.h"
#include "platform/os/user/paint/Painting.h"
#include "platform/os/user/window/ExtraBytes.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/user/window/WindowClass.h"
#include "platform/os/windows.h"

#include <cstring>

using user::Window;

namespace {
// True when window is owner itself or one of owner's owners.
bool isInOwnerChain(const Window* window, const Window* owner) {
    // No owner at all gives false, so clearing an owner passes this test.
    for (const Window* o = owner; o; o = o->owner)
        if (o == window)
            return true;
    return false;
}
} // namespace

WORD GetWindowWord(HWND hwnd, INT offset) {
    Window* w = user::windowOf(hwnd);
    if (!w)
        return 0;
    // Offsets from zero up address the window's extra bytes; negative ones name fields of the
    // window. A word that does not fit reads as 0.
    if (offset >= 0)
        return user::extraFits(w->extraBytes, offset, 2) ? WORD(user::readExtra(w->extraBytes, offset, 2)) : 0;
    switch (offset) {
    case GWW_HINSTANCE:
        return w->instance;
    case GWW_HWNDPARENT:
        // The same offset gives the parent of a child window but the owner of any other window, or
        // 0 without an owner.
        return w->isChild() ? w->parent->handle : (w->owner ? w->owner->handle : 0);
    case GWW_ID:
        return w->id;
    default:
        return 0;
    }
}

WORD SetWindowWord(HWND hwnd, INT offset, WORD value) {
    Window* w = user::windowOf(hwnd);
    if (!w)
        return 0;
    // Read before the write, as it is the result. A result of 0 can mean failure or an old value
    // of 0.
    WORD old = GetWindowWord(hwnd, offset);
    if (offset >= 0) {
        if (!user::extraFits(w->extraBytes, offset, 2))
            return 0;
        user::writeExtra(w->extraBytes, offset, 2, value);
        return old;
    }
    switch (offset) {
    case GWW_HINSTANCE:
        w->instance = value;
        break;
    case GWW_ID:
        w->id = value;
        break;
    case GWW_HWNDPARENT:
        if (!w->isChild()) {
            Window* owner = user::windowOf(value);
            // The owner is raised to its top-level window: naming a button inside a dialog makes
            // the dialog the owner. A value of 0 or the desktop's handle leaves the window without
            // an owner.
            owner = owner ? user::topLevelOf(owner) : nullptr;
            // An owner chain that came back to the window would never end.
            if (isInOwnerChain(w, owner))
                return 0;
            w->owner = owner;
        }
        break;
    default:
        return 0;
    }
    return old;
}

LONG GetWindowLong(HWND hwnd, INT offset) {
    Window* w = user::windowOf(hwnd);
    if (!w)
        return 0;
    if (offset >= 0)
        return user::extraFits(w->extraBytes, offset, 4) ? LONG(user::readExtra(w->extraBytes, offset, 4)) : 0;
    switch (offset) {
    case GWL_WNDPROC:
        return user::paramFromFunction(w->proc);
    case GWL_STYLE:
        return LONG(w->style);
    case GWL_EXSTYLE:
        return LONG(w->exStyle);
    default:
        // The remaining negative offsets are word-sized fields, so they are read as words and
        // widened.
        return LONG(GetWindowWord(hwnd, offset));
    }
}

LONG SetWindowLong(HWND hwnd, INT offset, LONG value) {
    Window* w = user::windowOf(hwnd);
    if (!w)
        return 0;
    LONG old = GetWindowLong(hwnd, offset);
    if (offset >= 0) {
        if (!user::extraFits(w->extraBytes, offset, 4))
            return 0;
        user::writeExtra(w->extraBytes, offset, 4, DWORD(value));
        return old;
    }
    switch (offset) {
    case GWL_WNDPROC:
        // A null procedure is refused and the current one stays, since messages are delivered by
        // calling it.
        if (WNDPROC proc = user::functionFromParam<WNDPROC>(value))
            w->proc = proc;
        else
            return 0;
        break;
    case GWL_STYLE:
        // The bits are stored as given; no message is sent and nothing is moved or redrawn here.
        w->style = DWORD(value);
        break;
    case GWL_EXSTYLE:
        w->exStyle = DWORD(value);
        break;
    default:
        // The word-sized fields take the low 16 bits: 0x00012345 stores 0x2345.
        return LONG(SetWindowWord(hwnd, offset, WORD(value)));
    }
    return old;
}

WNDPROC GetWindowProc(HWND hwnd) {
    Window* w = user::windowOf(hwnd);
    return w ? w->proc : nullptr;
}

WNDPROC SetWindowProc(HWND hwnd, WNDPROC proc) {
    Window* w = user::windowOf(hwnd);
    // A null procedure leaves the current one in place.
    if (!w || !proc)
        return nullptr;
    WNDPROC old = w->proc;
    w->proc = proc;
    return old;
}

// This is the class's procedure, which stays the same when SetWindowProc or SetWindowLong replaces
// the one of a single window.
WNDPROC GetClassWindowProc(HWND hwnd) {
    Window* w = user::windowOf(hwnd);
    return w && w->windowClass ? w->windowClass->proc : nullptr;
}

LRESULT CallWindowProc(WNDPROC lpPrevWndFunc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // A null procedure answers 0 instead of being called.
    if (!lpPrevWndFunc)
        return 0;
    return lpPrevWndFunc(hwnd, msg, wParam, lParam);
}

INT GetWindowText(HWND hwnd, LPSTR lpsz, INT cbMax) {
    if (!lpsz || cbMax <= 0 || !user::windowOf(hwnd))
        return 0;
    // A window procedure that leaves the buffer alone then still hands back an empty, terminated
    // string.
    lpsz[0] = 0;
    // The text is asked for by message, so the window's procedure decides what it is; it need not
    // be the stored text.
    return INT(SendMessage(hwnd, WM_GETTEXT, WPARAM(cbMax), user::paramFromPointer(lpsz)));
}

BOOL SetWindowText(HWND hwnd, LPCSTR lpsz) {
    if (!user::windowOf(hwnd))
        return FALSE;
    return SendMessage(hwnd, WM_SETTEXT, 0, user::paramFromPointer(lpsz)) ? TRUE : FALSE;
}

INT GetWindowTextLength(HWND hwnd) {
    if (!user::windowOf(hwnd))
        return 0;
    return INT(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

BOOL IsWindow(HWND hwnd) { return user::windowOf(hwnd) ? TRUE : FALSE; }

BOOL IsWindowVisible(HWND hwnd) {
    Window* w = user::windowOf(hwnd);
    // Asks for the ancestors too: a window with WS_VISIBLE inside a hidden parent is not visible.
    return w && user::isReallyVisible(w) ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = user::windowOf(hwnd);
    // Looks at the window's own flag alone; a disabled ancestor makes no difference here.
    return w && !w->isDisabledFlag() ? TRUE : FALSE;
}

BOOL IsChild(HWND hwndParent, HWND hwnd) {
    Window* parent = user::windowOf(hwndParent);
    Window* w = user::windowOf(hwnd);
    if (!parent || !w)
        return FALSE;
    // Climbs through windows with WS_CHILD and stops at the first without it. A grandchild
    // therefore counts, while the window itself does not, and a top-level window is no child of
    // the desktop.
    for (Window* p = w; p->isChild() && p->parent; p = p->parent)
        if (p->parent == parent)
            return TRUE;
    return FALSE;
}

HWND GetParent(HWND hwnd) {
    Window* w = user::windowOf(hwnd);
    if (!w)
        return 0;
    if (w->isChild())
        return w->parent ? w->parent->handle : 0;
    return w->owner ? w->owner->handle : 0;
}

HWND SetParent(HWND hwndChild, HWND hwndNewParent) {
    Window* w = user::windowOf(hwndChild);
    if (!w || w == user::desktop())
        return 0;
    // A new parent of 0 means the desktop, while a handle that names no window is refused below.
    Window* parent = hwndNewParent ? user::windowOf(hwndNewParent) : user::desktop();
    // Putting a window under itself or its own descendant would make a loop in the tree, and every
    // walk up the parents would run for ever.
    if (!parent || user::isAncestor(w, parent))
        return 0;
    HWND old = w->parent ? w->parent->handle : 0;
    bool visible = w->isVisibleFlag();
    // Hidden while still under the old parent and shown again under the new one. ShowWindow sends
    // messages, so the window is looked up anew afterwards.
    if (visible)
        ShowWindow(hwndChild, SW_HIDE);
    if (!(w = user::windowOf(hwndChild)))
        return 0;
    user::unlinkWindow(w);
    // windowRect is not changed here, so the window keeps its offset within the parent: a left
    // edge of 10 under a client origin of 100 appears at 110 on the screen.
    user::linkWindow(w, parent, HWND_TOP);
    // SW_SHOWNA shows it without activation and leaves it on top of its new siblings, where
    // linkWindow put it.
    if (visible)
        ShowWindow(hwndChild, SW_SHOWNA);
    return old;
}

HWND GetWindow(HWND hwnd, UINT cmd) {
    Window* w = user::windowOf(hwnd);
    if (!w)
        return 0;
    // Children are kept in z-order, so the first one is the topmost.
    if (cmd == GW_CHILD)
        return w->children.empty() ? 0 : w->children.front()->handle;
    if (cmd == GW_OWNER)
        return !w->isChild() && w->owner ? w->owner->handle : 0;
    // The desktop has no parent and so no siblings.
    if (!w->parent)
        return 0;
    const auto& siblings = w->parent->children;
    size_t i = 0;
    // Ends at the size of the list if the window is not in it; the bounds checks for next and
    // previous then give 0.
    while (i < siblings.size() && siblings[i] != w)
        ++i;
    switch (cmd) {
    case GW_HWNDFIRST:
        return siblings.front()->handle;
    case GW_HWNDLAST:
        return siblings.back()->handle;
    case GW_HWNDNEXT:
        return i + 1 < siblings.size() ? siblings[i + 1]->handle : 0;
    case GW_HWNDPREV:
        return i > 0 && i < siblings.size() ? siblings[i - 1]->handle : 0;
    default:
        return 0;
    }
}

HWND GetTopWindow(HWND hwnd) {
    // A handle of 0 asks about the desktop, which gives the topmost top-level window.
    Window* w = hwnd ? user::windowOf(hwnd) : user::desktop();
    if (!w || w->children.empty())
        return 0;
    return w->children.front()->handle;
}

HWND GetNextWindow(HWND hwnd, UINT cmd) { return GetWindow(hwnd, cmd); }

HWND GetDesktopWindow() {
    Window* d = user::desktop();
    return d ? d->handle : 0;
}

HWND FindWindow(LPCSTR lpszClassName, LPCSTR lpszWindowName) {
    Window* d = user::desktop();
    if (!d)
        return 0;
    // Goes through the top-level windows from the top and returns the first that meets both
    // conditions; a null name leaves its condition out.
    for (Window* w : d->children) {
        if (lpszClassName) {
            char name[256];
            if (!GetClassName(w->handle, name, sizeof name))
                continue;
            // An atom is compared directly. A name is resolved as seen from the window's own
            // instance, so a window whose program registered its own class of that name is matched
            // against that class.
            if (IS_INTRESOURCE(lpszClassName)) {
                if (!w->windowClass || w->windowClass->atom != WORD(uintptr_t(lpszClassName)))
                    continue;
            } else if (!user::findClass(lpszClassName, w->instance) ||
                       user::findClass(lpszClassName, w->instance) != w->windowClass) {
                continue;
            }
        }
        // The title has to match the stored text exactly, case included; no WM_GETTEXT is sent.
        if (lpszWindowName && w->text != lpszWindowName)
            continue;
        return w->handle;
    }
    return 0;
}

BOOL EnumChildWindows(HWND hwndParent, WNDENUMPROC lpEnumFunc, LPARAM lParam) {
    Window* parent = user::windowOf(hwndParent);
    if (!parent || !lpEnumFunc)
        return FALSE;
    // Every descendant, parents before their children; the list is taken
    // first so that the callback may create or destroy windows.
    std::vector<HWND> all;
    user::forEachWindow(parent, [&](Window* w) {
        if (w != parent)
            all.push_back(w->handle);
    });
    // Windows that died during an earlier call are skipped, and windows created meanwhile are not
    // visited. A zero from the callback ends the walk with FALSE.
    for (HWND h : all)
        if (user::alive(h) && !lpEnumFunc(h, lParam))
            return FALSE;
    return TRUE;
}

BOOL EnumWindows(WNDENUMPROC lpEnumFunc, LPARAM lParam) {
    Window* d = user::desktop();
    if (!d || !lpEnumFunc)
        return FALSE;
    // Copied for the same reason as in EnumChildWindows: the callback may change the desktop's
    // children.
    std::vector<HWND> tops;
    for (Window* w : d->children)
        tops.push_back(w->handle);
    for (HWND h : tops)
        if (user::alive(h) && !lpEnumFunc(h, lParam))
            return FALSE;
    return TRUE;
}

namespace user {

HMENU windowMenu(HWND hwnd) {
    Window* w = windowOf(hwnd);
    if (!w)
        return 0;
    // A child window has no menu bar, so the menu handle stands for its id.
    return w->isChild() ? HMENU(w->id) : w->menu;
}

void setWindowMenu(HWND hwnd, HMENU menu) {
    Window* w = windowOf(hwnd);
    if (!w)
        return;
    if (w->isChild()) {
        w->id = menu;
        return;
    }
    w->menu = menu;
    // Gaining or losing a menu bar changes the frame; the id of a child does not, so that branch
    // returns without a redraw.
    redrawFrame(hwnd);
}

} // namespace user
