// Mouse events to mouse messages: the target window (capture, or the window
// under the cursor by WM_NCHITTEST), activation by a click, WM_SETCURSOR,
// double clicks, client and non-client messages.
#include "platform/os/user/input/Input.h"
#include "platform/os/windows.h"

#include "platform/host/Host.h"
#include "platform/os/api/kernel.h"
#include "platform/os/user/desktop/IconTitles.h"
#include "platform/os/user/input/InputState.h"
#include "platform/os/user/mdi/MdiClient.h"
#include "platform/os/user/message/MessageQueue.h"
#include "platform/os/user/startup/UserState.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/user/window/WindowClass.h"

#include <cstdlib>
#include <vector>

namespace user {

namespace {
InputState& input() { return userState().input; }

LPARAM packPoint(int x, int y) { return MAKELPARAM(WORD(INT(x)), WORD(INT(y))); }

bool containsOnScreen(const Window* w, POINT pt) { return windowRectOnScreen(w).contains(pt.x, pt.y); }

// A hit test may create or destroy windows, so the windows are asked from a
// list of handles taken before the first one is.
std::vector<HWND> childHandles(const Window* parent) {
    std::vector<HWND> handles;
    handles.reserve(parent->children.size());
    for (const Window* child : parent->children)
        handles.push_back(child->handle);
    return handles;
}

// The deepest enabled visible child of parent under pt whose hit test does
// not pass through; parent itself when none, nullptr when parent died.
Window* childUnder(Window* parent, POINT pt, INT& hit) {
    if (parent->isMinimized())
        return parent;
    if (!clientRectOnScreen(parent).contains(pt.x, pt.y))
        return parent;
    HWND parentHandle = parent->handle;
    for (HWND h : childHandles(parent)) {
        Window* child = windowOf(h);
        if (!child || child->parent != parent)
            continue;
        if (!child->isVisibleFlag() || child->isDisabledFlag() || !containsOnScreen(child, pt))
            continue;
        INT childHit = hitTest(child, pt);
        if (!alive(parentHandle))
            return nullptr;
        if (!(child = windowOf(h)) || childHit == HTTRANSPARENT)
            continue;
        hit = childHit;
        if (childHit == HTCLIENT)
            return childUnder(child, pt, hit);
        return child;
    }
    return parent;
}

// The window that gets a mouse event at pt, with its hit-test code.
Window* mouseTarget(POINT pt, INT& hit) {
    Window* d = desktop();
    if (!d)
        return nullptr;
    for (HWND h : childHandles(d)) {
        Window* top = windowOf(h);
        if (!top || top->parent != d)
            continue;
        if (!top->isVisibleFlag() || !containsOnScreen(top, pt))
            continue;
        if (top->isDisabledFlag()) {
            hit = HTERROR;
            return top;
        }
        INT topHit = hitTest(top, pt);
        if (!(top = windowOf(h)) || topHit == HTTRANSPARENT)
            continue;
        hit = topHit;
        if (topHit == HTCLIENT)
            return childUnder(top, pt, hit);
        return top;
    }
    // An icon's title, drawn on the desktop, acts as the icon's caption.
    if (Window* icon = iconOfTitleAt(pt)) {
        hit = icon->isDisabledFlag() ? HTERROR : HTCAPTION;
        return icon;
    }
    hit = HTCLIENT;
    return d;
}

UINT clientDownMessage(host::MouseButton b) {
    switch (b) {
    case host::MouseButton::Left:
        return WM_LBUTTONDOWN;
    case host::MouseButton::Right:
        return WM_RBUTTONDOWN;
    default:
        return WM_MBUTTONDOWN;
    }
}

INT buttonKey(host::MouseButton b) {
    switch (b) {
    case host::MouseButton::Left:
        return VK_LBUTTON;
    case host::MouseButton::Right:
        return VK_RBUTTON;
    default:
        return VK_MBUTTON;
    }
}

// Client messages and non-client ones are 0x200 - 0xA0 apart for every button.
UINT nonClientOf(UINT clientMessage) { return UINT(clientMessage - WM_MOUSEMOVE + WM_NCMOUSEMOVE); }

void queueMouse(Window* target, INT hit, UINT clientMessage, bool captured) {
    MSG msg{};
    msg.hwnd = target->handle;
    msg.time = host::current().now();
    POINT cursor = input().cursor;
    msg.pt = cursor;
    if (captured || hit == HTCLIENT) {
        POINT origin = clientOriginOnScreen(target);
        msg.message = clientMessage;
        msg.wParam = mouseKeyFlags();
        msg.lParam = packPoint(cursor.x - origin.x, cursor.y - origin.y);
    } else {
        msg.message = nonClientOf(clientMessage);
        msg.wParam = WPARAM(hit);
        msg.lParam = packPoint(cursor.x, cursor.y);
    }
    queueInput(msg);
}

bool isDoubleClick(Window* target, UINT down, INT hit, uint32_t now, bool captured) {
    bool client = captured || hit == HTCLIENT;
    if (client && !(target->windowClass && (target->windowClass->style & CS_DBLCLKS)))
        return false;
    const LastPress& last = input().lastPress;
    if (!last.valid || last.hwnd != target->handle || last.button != down)
        return false;
    if (now - last.time > GetDoubleClickTime())
        return false;
    POINT cursor = input().cursor;
    int dx = std::abs(cursor.x - last.pt.x), dy = std::abs(cursor.y - last.pt.y);
    return dx <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 && dy <= GetSystemMetrics(SM_CYDOUBLECLK) / 2 &&
           (last.hit == HTCLIENT) == client;
}

// A click on a disabled top-level window: the beep of WM_SETCURSOR's
// default, then the enabled popup that keeps it disabled comes forward.
void clickOnDisabled(Window* top, UINT down) {
    HWND h = top->handle;
    SendMessage(h, WM_SETCURSOR, h, MAKELPARAM(WORD(HTERROR), down));
    if (!alive(h))
        return;
    HWND popup = GetLastActivePopup(h);
    Window* p = windowOf(popup);
    if (p && p != top && p->isVisibleFlag() && !p->isDisabledFlag())
        activateWindow(p, WA_CLICKACTIVE);
}

// Returns false when the click is eaten by WM_MOUSEACTIVATE's answer.
bool activateByClick(Window* target, INT hit, UINT down) {
    Window* top = topLevelOf(target);
    // In an active frame, a press still activates the document window it is in.
    if (!top || (top->handle == GetActiveWindow() && !inactiveMdiChildAt(target->handle)))
        return true;
    HWND h = target->handle;
    LRESULT answer = SendMessage(h, WM_MOUSEACTIVATE, top->handle, MAKELPARAM(WORD(hit), down));
    if (!alive(h))
        return false;
    bool eat = answer == MA_ACTIVATEANDEAT || answer == 4;
    if (answer != MA_NOACTIVATE && answer != 4)
        if (Window* t = windowOf(top->handle))
            activateWindow(t, WA_CLICKACTIVE);
    return !eat && alive(h);
}

void mouseMove() {
    HWND capture = GetCapture();
    if (Window* c = windowOf(capture)) {
        queueMouse(c, HTCLIENT, WM_MOUSEMOVE, true);
        return;
    }
    INT hit = HTNOWHERE;
    Window* target = mouseTarget(input().cursor, hit);
    if (!target)
        return;
    HWND h = target->handle;
    SendMessage(h, WM_SETCURSOR, h, MAKELPARAM(WORD(hit), WM_MOUSEMOVE));
    if (Window* t = windowOf(h); t && hit != HTERROR)
        queueMouse(t, hit, WM_MOUSEMOVE, false);
}

void mouseDown(host::MouseButton button) {
    UINT down = clientDownMessage(button);
    setKeyDown(buttonKey(button), true);
    uint32_t now = host::current().now();
    HWND capture = GetCapture();
    Window* target = windowOf(capture);
    INT hit = HTCLIENT;
    bool captured = target != nullptr;
    if (!captured) {
        target = mouseTarget(input().cursor, hit);
        if (!target)
            return;
        if (hit == HTERROR) {
            clickOnDisabled(target, down);
            return;
        }
        HWND h = target->handle;
        if (!activateByClick(target, hit, down))
            return;
        SendMessage(h, WM_SETCURSOR, h, MAKELPARAM(WORD(hit), down));
        target = windowOf(h);
        if (!target)
            return;
    }
    UINT message = down;
    if (isDoubleClick(target, down, hit, now, captured)) {
        message = UINT(down + 2);
        input().lastPress.valid = false;
    } else {
        input().lastPress = LastPress{target->handle, down, hit, now, input().cursor, true};
    }
    queueMouse(target, hit, message, captured);
}

void mouseUp(host::MouseButton button) {
    setKeyDown(buttonKey(button), false);
    UINT up = UINT(clientDownMessage(button) + 1);
    HWND capture = GetCapture();
    if (Window* c = windowOf(capture)) {
        queueMouse(c, HTCLIENT, up, true);
        return;
    }
    INT hit = HTNOWHERE;
    Window* target = mouseTarget(input().cursor, hit);
    if (target && hit != HTERROR)
        queueMouse(target, hit, up, false);
}
} // namespace

INT hitTest(Window* window, POINT screen) {
    return INT(SendMessage(window->handle, WM_NCHITTEST, 0, packPoint(screen.x, screen.y)));
}

POINT cursorPosition() { return input().cursor; }
void setCursorPosition(POINT pt) {
    input().cursor = pt;
    // The host's pointer goes there too, or its next motion would throw
    // whatever follows the mouse back to where the pointer really is.
    host::current().warpMouse(pt.x, pt.y);
}

void handleMouseEvent(const host::Event& event) {
    input().cursor = POINT{INT(event.x), INT(event.y)};
    switch (event.kind) {
    case host::Event::Kind::MouseMove:
        mouseMove();
        break;
    case host::Event::Kind::MouseDown:
        mouseDown(event.button);
        break;
    case host::Event::Kind::MouseUp:
        mouseUp(event.button);
        break;
    default:
        break;
    }
}

void refreshCursorForPosition() {
    if (GetCapture())
        return;
    INT hit = HTNOWHERE;
    Window* target = mouseTarget(input().cursor, hit);
    if (target)
        SendMessage(target->handle, WM_SETCURSOR, target->handle, MAKELPARAM(WORD(hit), WM_MOUSEMOVE));
}

} // namespace user

HWND WindowFromPoint(POINT pt) {
    user::Window* d = user::desktop();
    if (!d)
        return 0;
    // The platform's rule: hidden and disabled windows are skipped, and so are
    // windows whose area is not under the point; the deepest child wins.
    for (user::Window* top : d->children) {
        if (!top->isVisibleFlag() || !user::windowRectOnScreen(top).contains(pt.x, pt.y))
            continue;
        user::Window* w = top;
        for (bool descended = true; descended;) {
            descended = false;
            if (w->isMinimized() || !user::clientRectOnScreen(w).contains(pt.x, pt.y))
                break;
            for (user::Window* child : w->children) {
                if (child->isVisibleFlag() && !child->isDisabledFlag() &&
                    user::windowRectOnScreen(child).contains(pt.x, pt.y)) {
                    w = child;
                    descended = true;
                    break;
                }
            }
        }
        return w->handle;
    }
    return d->handle;
}

HWND ChildWindowFromPoint(HWND hwndParent, POINT pt) {
    user::Window* parent = user::windowOf(hwndParent);
    if (!parent)
        return 0;
    RECT client = parent->clientRect;
    if (pt.x < 0 || pt.y < 0 || pt.x >= client.right - client.left || pt.y >= client.bottom - client.top)
        return 0;
    // Hidden and disabled children count here, as on the platform.
    for (user::Window* child : parent->children) {
        const RECT& r = child->windowRect;
        if (pt.x >= r.left && pt.x < r.right && pt.y >= r.top && pt.y < r.bottom)
            return child->handle;
    }
    return hwndParent;
}
