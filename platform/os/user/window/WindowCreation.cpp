// CreateWindow and DestroyWindow, with the platform's message order.
//
// Creation: the WH_CBT hook (HCBT_CREATEWND) first, WM_GETMINMAXINFO for
// overlapped and thick-framed windows, WM_NCCREATE, WM_NCCALCSIZE,
// WM_CREATE, WM_SIZE and WM_MOVE, WM_PARENTNOTIFY to the parent chain of a
// child, and for WS_VISIBLE the show (WM_SHOWWINDOW, WM_WINDOWPOSCHANGING,
// activation, WM_WINDOWPOSCHANGED).
//
// Destruction: HCBT_DESTROYWND, WM_PARENTNOTIFY, the window is hidden,
// its owned windows are destroyed, focus, capture and activation leave it,
// WM_DESTROY goes to the window and then to its children (parents first),
// WM_NCDESTROY to the children first and then the window, and each window's
// timers, messages, DCs and menus go with its handle.
#include "platform/os/user/desktop/DesktopWindow.h"
#include "platform/os/user/input/Input.h"
#include "platform/os/user/menu/SystemMenuTracker.h"
#include "platform/os/user/message/Hooks.h"
#include "platform/os/user/message/MessageQueue.h"
#include "platform/os/user/paint/Painting.h"
#include "platform/os/user/startup/UserState.h"
#include "platform/os/user/timer/Timers.h"
#include "platform/os/user/window/Placement.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/user/window/WindowClass.h"
#include "platform/os/windows.h"

#include <algorithm>

namespace user {

namespace {
bool isOverlapped(DWORD style) { return (style & (WS_POPUP | WS_CHILD)) == 0; }

// The platform's default place of an overlapped window: a cascade down the
// screen, three quarters of its size.
void applyDefaults(DWORD style, INT& x, INT& y, INT& cx, INT& cy) {
    if (!isOverlapped(style)) {
        if (x == CW_USEDEFAULT)
            x = y = 0;
        if (cx == CW_USEDEFAULT)
            cx = cy = 0;
        return;
    }
    int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    if (x == CW_USEDEFAULT) {
        int n = userState().windows.cascadeIndex++ % 8;
        x = INT(n * step);
        y = INT(n * step);
    }
    if (cx == CW_USEDEFAULT) {
        cx = INT(sw * 3 / 4);
        cy = INT(sh * 3 / 4);
    }
}

void notifyParents(Window* child, UINT event) {
    HWND h = child->handle;
    WORD id = child->id;
    for (Window* w = child; w && w->isChild() && !(w->exStyle & WS_EX_NOPARENTNOTIFY);) {
        Window* parent = w->parent;
        if (!parent || parent == desktop())
            break;
        HWND p = parent->handle;
        SendMessage(p, WM_PARENTNOTIFY, event, MAKELPARAM(h, id));
        w = windowOf(p);
    }
}

// Windows a freed window owned outlive it when a hook kept them or when
// they were moved under another parent; they are left without an owner.
void forgetOwner(Window* root, const Window* gone) {
    if (root->owner == gone)
        root->owner = nullptr;
    for (Window* child : root->children)
        forgetOwner(child, gone);
}

void freeWindow(Window* w) {
    HWND h = w->handle;
    killWindowTimers(h);
    dropWindowMessages(h);
    closeWindowDCs(h);
    destroyWindowMenus(h);
    // What the class and the window manager kept for the window goes with
    // it, also when a subclass kept WM_NCDESTROY from the class.
    w->states.clear();
    if (desktop())
        forgetOwner(desktop(), w);
    unlinkWindow(w);
    if (w->windowClass)
        --w->windowClass->windowCount;
    freeWindowHandle(w);
    delete w;
}

void sendDestroy(HWND h) {
    SendMessage(h, WM_DESTROY, 0, 0);
    Window* w = windowOf(h);
    if (!w)
        return;
    std::vector<HWND> kids;
    for (Window* c : w->children)
        kids.push_back(c->handle);
    for (HWND k : kids)
        if (alive(k))
            sendDestroy(k);
}

void sendNcDestroyAndFree(Window* w) {
    while (!w->children.empty())
        sendNcDestroyAndFree(w->children.back());
    HWND h = w->handle;
    if (w->created)
        SendMessage(h, WM_NCDESTROY, 0, 0);
    if (Window* again = windowOf(h))
        freeWindow(again);
}

// A window that failed during creation goes without the hide and the
// parent notification.
void abandon(Window* w, bool sendNcDestroy) {
    forgetWindowInput(w);
    if (sendNcDestroy) {
        // The window heard WM_NCCREATE, so it hears WM_NCDESTROY too.
        w->created = true;
        sendNcDestroyAndFree(w);
        return;
    }
    freeWindow(w);
}

MINMAXINFO minMaxInfoFor(Window* w, INT cx, INT cy) {
    MINMAXINFO info = defaultMinMaxInfo(w);
    info.ptReserved = POINT{cx, cy};
    SendMessage(w->handle, WM_GETMINMAXINFO, 0, paramFromPointer(&info));
    return info;
}
} // namespace

Window* createDesktopWindow(WindowClass* wc) {
    auto* w = new Window;
    w->windowClass = wc;
    ++wc->windowCount;
    w->proc = wc->proc;
    w->style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN;
    w->text = "";
    int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    w->windowRect = w->clientRect = RECT{0, 0, INT(sw), INT(sh)};
    if (!allocWindowHandle(w)) {
        delete w;
        return nullptr;
    }
    w->created = true;
    return w;
}

void destroyDesktopWindow(Window* w) {
    while (!w->children.empty())
        sendNcDestroyAndFree(w->children.back());
    freeWindow(w);
}

} // namespace user

using user::Window;

HWND CreateWindow(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, INT x, INT y, INT nWidth, INT nHeight,
                  HWND hwndParent, HMENU hMenu, HINSTANCE hInstance, void* lpvParam) {
    return CreateWindowEx(0, lpszClassName, lpszWindowName, dwStyle, x, y, nWidth, nHeight, hwndParent, hMenu,
                          hInstance, lpvParam);
}

HWND CreateWindowEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, INT x, INT y,
                    INT nWidth, INT nHeight, HWND hwndParent, HMENU hMenu, HINSTANCE hInstance, void* lpvParam) {
    user::WindowClass* wc = user::findClass(lpszClassName, hInstance);
    if (!wc || !user::desktop())
        return 0;
    Window* parent = user::desktop();
    Window* owner = nullptr;
    if (dwStyle & WS_CHILD) {
        parent = user::windowOf(hwndParent);
        if (!parent)
            return 0;
    } else if (hwndParent) {
        Window* o = user::windowOf(hwndParent);
        if (!o)
            return 0;
        // The owner of a popup is always a top-level window.
        owner = user::topLevelOf(o);
    }
    // Overlapped windows always have a caption, and top-level windows clip
    // their siblings.
    if (user::isOverlapped(dwStyle))
        dwStyle |= WS_CAPTION | WS_CLIPSIBLINGS;
    user::applyDefaults(dwStyle, x, y, nWidth, nHeight);

    auto* w = new Window;
    w->windowClass = wc;
    ++wc->windowCount;
    w->proc = wc->proc;
    w->style = dwStyle & ~DWORD(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
    w->exStyle = dwExStyle;
    w->instance = hInstance;
    w->id = (dwStyle & WS_CHILD) ? WORD(hMenu) : 0;
    w->owner = owner;
    w->extraBytes.assign(size_t(wc->windowExtra), 0);
    w->windowRect = RECT{x, y, INT(x + nWidth), INT(y + nHeight)};
    w->clientRect = w->windowRect;
    HWND hwnd = user::allocWindowHandle(w);
    if (!hwnd) {
        --wc->windowCount;
        delete w;
        return 0;
    }
    HWND insertAfter = w->isChild() ? HWND_BOTTOM : HWND_TOP;
    user::linkWindow(w, parent, insertAfter);
    if (!w->isChild())
        w->menu = hMenu;

    CREATESTRUCT cs{lpvParam, hInstance, hMenu,         hwndParent,     nHeight,       nWidth,
                    y,        x,         LONG(dwStyle), lpszWindowName, lpszClassName, dwExStyle};
    if (user::hasHooks(WH_CBT)) {
        CBT_CREATEWND cbt{&cs, insertAfter};
        if (user::callHooks(WH_CBT, HCBT_CREATEWND, hwnd, user::paramFromPointer(&cbt))) {
            if (Window* again = user::windowOf(hwnd))
                user::abandon(again, false);
            return 0;
        }
        if (!(w = user::windowOf(hwnd)))
            return 0;
        if (cbt.hwndInsertAfter != insertAfter)
            user::placeInZOrder(w, cbt.hwndInsertAfter);
        w->windowRect = RECT{cs.x, cs.y, INT(cs.x + cs.cx), INT(cs.y + cs.cy)};
    }

    if ((dwStyle & WS_THICKFRAME) || user::isOverlapped(dwStyle)) {
        MINMAXINFO info = user::minMaxInfoFor(w, cs.cx, cs.cy);
        if (!(w = user::windowOf(hwnd)))
            return 0;
        INT cx = std::clamp(cs.cx, info.ptMinTrackSize.x, std::max(info.ptMinTrackSize.x, info.ptMaxTrackSize.x));
        INT cy = std::clamp(cs.cy, info.ptMinTrackSize.y, std::max(info.ptMinTrackSize.y, info.ptMaxTrackSize.y));
        if (dwStyle & WS_THICKFRAME || !(dwStyle & WS_POPUP)) {
            cs.cx = cx;
            cs.cy = cy;
        }
        w->windowRect.right = INT(w->windowRect.left + cs.cx);
        w->windowRect.bottom = INT(w->windowRect.top + cs.cy);
    }

    if (!SendMessage(hwnd, WM_NCCREATE, 0, user::paramFromPointer(&cs))) {
        if (Window* again = user::windowOf(hwnd))
            user::abandon(again, true);
        return 0;
    }
    if (!(w = user::windowOf(hwnd)))
        return 0;
    w->created = true;

    RECT client = w->windowRect;
    SendMessage(hwnd, WM_NCCALCSIZE, FALSE, user::paramFromPointer(&client));
    if (!(w = user::windowOf(hwnd)))
        return 0;
    w->clientRect = client;

    if (SendMessage(hwnd, WM_CREATE, 0, user::paramFromPointer(&cs)) == -1) {
        DestroyWindow(hwnd);
        return 0;
    }
    if (!(w = user::windowOf(hwnd)))
        return 0;

    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED,
                MAKELPARAM(w->clientRect.right - w->clientRect.left, w->clientRect.bottom - w->clientRect.top));
    if (!(w = user::windowOf(hwnd)))
        return 0;
    SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(w->clientRect.left, w->clientRect.top));
    if (!(w = user::windowOf(hwnd)))
        return 0;

    if (w->isChild())
        user::notifyParents(w, WM_CREATE);
    if (!user::alive(hwnd))
        return 0;

    if (dwStyle & WS_MINIMIZE)
        ShowWindow(hwnd, (dwStyle & WS_VISIBLE) ? SW_SHOWMINIMIZED : SW_MINIMIZE);
    else if (dwStyle & WS_MAXIMIZE)
        ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    if (user::alive(hwnd) && (dwStyle & WS_VISIBLE) && !IsWindowVisible(hwnd))
        ShowWindow(hwnd, SW_SHOW);
    return user::alive(hwnd) ? hwnd : 0;
}

BOOL DestroyWindow(HWND hwnd) {
    Window* w = user::windowOf(hwnd);
    if (!w || w == user::desktop())
        return FALSE;
    if (w->destroying)
        return TRUE;
    if (user::hasHooks(WH_CBT) && user::callHooks(WH_CBT, HCBT_DESTROYWND, hwnd, 0))
        return FALSE;
    if (!(w = user::windowOf(hwnd)))
        return TRUE;
    if (w->isChild())
        user::notifyParents(w, WM_DESTROY);
    if (!(w = user::windowOf(hwnd)))
        return TRUE;
    if (w->isVisibleFlag())
        SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    if (!(w = user::windowOf(hwnd)))
        return TRUE;
    // Owned windows go first, each asked once: a hook may refuse some, and
    // their destruction may destroy others.
    if (!w->isChild()) {
        std::vector<HWND> owned;
        for (Window* other : user::desktop()->children)
            if (other->owner == w && !other->destroying)
                owned.push_back(other->handle);
        for (HWND o : owned) {
            Window* self = user::windowOf(hwnd);
            if (!self)
                break;
            if (Window* other = user::windowOf(o); other && other->owner == self)
                DestroyWindow(o);
        }
    }
    if (!(w = user::windowOf(hwnd)))
        return TRUE;
    user::forEachWindow(w, [](Window* c) { c->destroying = true; });
    user::forgetWindowInput(w);
    if (user::alive(hwnd))
        user::sendDestroy(hwnd);
    if (Window* again = user::windowOf(hwnd))
        user::sendNcDestroyAndFree(again);
    return TRUE;
}
